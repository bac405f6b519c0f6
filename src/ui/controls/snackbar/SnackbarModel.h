#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/controls/snackbar/ISnackbarMessage.h"
#include "ui/controls/snackbar/SnackbarMessageMode.h"
#include "ui/controls/text_buttons/TextButtonModel.h"

#include <chrono>
#include <optional>

namespace Korvid {

/// The state of one snackbar: its message, and when that is hidden again. There is no queue: a newer message
/// replaces the one on display. Belongs to the UI thread, so a hide takes effect at once (with the timer stopped)
/// rather than being posted, and ShowMessage needs no hop through another thread.
///
/// A button's action hides only its own message: one that replaced it while the action ran stays its full time.
///
/// To show a message on a page, give a new view-model to the page's ISnackbarContainerView and show it there:
///
///     const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
///     container.PrepareSnackbar(snackbar);
///     co_await snackbar->ShowMessageAsync(u"Saved."_s, false);
class SnackbarModel : public ObservableObject, public ISnackbarMessage {
    STORED_VALUE(QString, Text)
    STORED_VALUE(bool, IsVisible)
    STORED_VALUE(bool, SmallSize)
    /// Stays when a single message follows a pair message; that layout does not show it.
    STORED_VALUE(std::shared_ptr<TextButtonModel>, Action)
    STORED_VALUE(SnackbarMessageMode, Mode, SnackbarMessageMode::SingleMessage)

public:
    /// Ends after the time, or cancelled when the token is.
    using Waiting = std::function<Task<>(std::chrono::milliseconds, CancellationToken)>;

    SnackbarModel();
    explicit SnackbarModel(Waiting waiting);
    /// The message on display leaves with the bar: its timer stops, and its task completes.
    ~SnackbarModel() override;

    Task<> ShowMessageAsync(QString message, bool smallSize) override;
    Task<> ShowMessageAsync(QString message, std::shared_ptr<TextButtonModel> action) override;
    void ShowMessage(QString message, bool smallSize) override;
    void ShowMessage(QString message, std::shared_ptr<TextButtonModel> action) override;
    void HideMessage() override;

    /// One millisecond per character of the text, within 4 and 10 seconds.
    std::chrono::milliseconds TimeVisible() const;

    /// Without it, a message stays until it is hidden or replaced.
    bool AutoHide() const { return autoHide_; }
    void SetAutoHide(bool autoHide) { autoHide_ = autoHide; }
    /// Whether the snackbars made from now on hide their messages by themselves, as they do unless told otherwise.
    /// Off for a test that looks at a message and then presses its action, which a busy machine may not do within the
    /// message's time.
    static void SetAutoHideByDefault(bool autoHide);

private:
    Task<> DisplayAsync(QString message);
    Task<> HideAfterVisibleTimeAsync(CancellationToken token);
    void StopTimer();
    /// Completes the task of the message on display.
    void EndDisplay();

    Waiting waiting_;
    bool autoHide_;
    std::optional<TaskCompletionSource<>> display_;
    std::optional<CancellationSource> timer_;
    CancellationRegistration timerLog_;
    Subscription actionPerformed_;
};

} // namespace Korvid
