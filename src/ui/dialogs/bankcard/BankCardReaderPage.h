#pragma once

#include "ui/dialogs/bankcard/BankCardReaderViewModel.h"
#include "ui/theme/hosting/PageContext.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

namespace Korvid {

/// The modal page of a bank-card dialog: a header with a close button, the card's picture, what is happening and a
/// Close button. The header's close and the back key ask the view-model first. Belongs to the UI thread.
class BankCardReaderPage : public ObservableObject, public IBankCardReaderView, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(BankCardReaderViewModel, Model)
    /// What the header's close button consults.
    STORED_OBJECT(PageContext, Context)

public:
    BankCardReaderPage();

    /// Makes `model` what the page shows and asks.
    void Bind(std::shared_ptr<BankCardReaderViewModel> model);

    /// Starts the readers as the page is pushed and stops them once it is gone.
    Task<> ShowDialogAsync() override;
    Task<> CloseDialogAsync() override;

    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

private:
    Task<> LeaveAsync();
};

} // namespace Korvid
