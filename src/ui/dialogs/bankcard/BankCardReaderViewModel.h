#pragma once

#include "framework/commands/Commands.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "platform/bankcard/EcCardReader.h"
#include "ui/dialogs/bankcard/IBankCardReaderView.h"
#include "ui/theme/application/QmlEnum.h"

#include <qqmlregistration.h>

#include <chrono>
#include <map>

namespace Korvid {

class IViewServices;

enum class BankCardReaderStatus {
    /// Waiting for a card, or reading one.
    Ready,
    /// A card was read; the dialog closes soon.
    Success,
    /// The readers could not be started, or the last read failed.
    Error,
};
QML_ENUM(BankCardReaderStatus, Ready, Success, Error)

/// The state of a bank-card dialog: it starts the readers when shown, reads each card put in while nothing has been
/// read yet, and closes once, by the Close button or 2 seconds after a read (both keep the card read) or by the
/// header's close or the back key (which return nothing). Belongs to the UI thread; the card events are handed over to
/// it.
class BankCardReaderViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(Korvid::BankCardReaderStatus, BankCardReaderStatus, Korvid::BankCardReaderStatus::Ready)
    COMMAND(CloseCommand, CloseAsync())

public:
    BankCardReaderViewModel(std::shared_ptr<IViewServices> viewServices, std::shared_ptr<EcCardReader> ecCardReader);
    ~BankCardReaderViewModel() override;

    /// Empty unless a card was read and the header did not close the dialog.
    const std::optional<CardInfo>& Result() const { return result_; }
    void SetView(std::weak_ptr<IBankCardReaderView> view) { view_ = std::move(view); }
    void SetCloseOnSuccessTime(std::chrono::milliseconds time) { closeOnSuccessTime_ = time; }

    /// The close guard of the header and the back key: yes once, and the dialog then returns nothing.
    std::function<Task<bool>()> ActionBeforeClose();
    Task<> CloseAsync();

    /// Failures are logged and shown as the error state.
    Task<> OnAppearingHandlerAsync();
    /// Failures are logged.
    Task<> OnDisappearingHandlerAsync();

private:
    /// Logs each status shown, so that support can follow a reading.
    void ShowStatus(Korvid::BankCardReaderStatus status);
    void ConnectToEvents();
    void OnCardInserted(uint8_t cardReaderTargetId);
    void OnCardRemoved(uint8_t cardReaderTargetId);
    void OnReadersWatched(bool watched);
    Task<> ReadEcCardInfoAsync(uint8_t cardReaderTargetId);
    /// Reads once more when the reader had a card come while it was read.
    void OnReadEnded(uint8_t cardReaderTargetId);
    /// Whether the read that ends now may show its outcome: the dialog is open and shows no card read, and the card
    /// has stayed in its reader.
    bool ReadMayShow(uint8_t cardReaderTargetId) const;
    bool HeaderBeforeClose();
    void CloseDialogueOnlyOnce();

    const std::shared_ptr<IViewServices> viewServices_;
    const std::shared_ptr<EcCardReader> ecCardReader_;
    std::weak_ptr<IBankCardReaderView> view_;
    std::chrono::milliseconds closeOnSuccessTime_{2000};
    std::optional<CardInfo> result_;
    std::vector<Subscription> subscriptions_;
    struct RunningRead {
        /// The card left its reader, so what its read finds is no longer what lies there.
        bool CardLeft = false;
        /// A card came into the reader anew, to be read once this read ends.
        bool CardCameAgain = false;
    };
    std::map<uint8_t, RunningRead> readsRunning_;
    /// The dialog has begun to close.
    bool uiWasClosed_ = false;
};

} // namespace Korvid
