/*
 * Forwards each request of the sign-in to the component that serves it and hands the component's
 * task back unchanged, so the caller awaits the real work and sees its outcome.
 */
#include "app/adapters/SignInHost.h"

#include "navigation/IViewServices.h"
#include "screens/signin/container/LoginUiHost.h"
#include "sync/facades/ISynchronizationManager.h"
#include "ui/shell/spine/MainViewModel.h"

namespace Korvid {

// The synchronization and the shell come as deferred values, which the constructor only stores;
// they are first called for when a method needs them.
SignInHost::SignInHost(std::shared_ptr<LoginUiHost> overlay, std::shared_ptr<IViewServices> views,
                       Deferred<ISynchronizationManager> synchronization, Deferred<MainViewModel> shell)
    : overlay_(std::move(overlay)),
      views_(std::move(views)),
      synchronization_(std::move(synchronization)),
      shell_(std::move(shell)) {}

Task<> SignInHost::ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) {
    return overlay_->ShowLoginUiAsync(std::move(content));
}

void SignInHost::HideLoginUi() {
    overlay_->HideLoginUi();
}

void SignInHost::ShowNotice(QString text) {
    // Asks for the shell at this moment, so a notice is what needs it, not the construction of
    // this object.
    shell_()->ShowSignInNotice(std::move(text));
}

Task<std::optional<DialogOption>> SignInHost::ShowSelectionDialogAsync(QString title, QString message,
                                                                       QList<DialogOption> options) {
    return views_->ShowSelectionDialogAsync(std::move(title), std::move(message), std::move(options));
}

Task<> SignInHost::LogOpenModificationsAsync() {
    return synchronization_()->LogOpenModificationsAsync();
}

} // namespace Korvid
