#pragma once

#include "auth/manager/ISignInHost.h"
#include "framework/components/ComponentConstructor.h"

namespace Korvid {

class ISynchronizationManager;
class IViewServices;
class LoginUiHost;
class MainViewModel;

/// What the sign-in needs of the layers above it: the overlay of its screens, the dialogs, and the log of the changes
/// that would be lost. UI thread.
class SignInHost final : public ISignInHost {
public:
    SignInHost(std::shared_ptr<LoginUiHost> overlay, std::shared_ptr<IViewServices> views,
               Deferred<ISynchronizationManager> synchronization, Deferred<MainViewModel> shell);

    Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) override;
    void HideLoginUi() override;
    void ShowNotice(QString text) override;
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override;
    Task<> LogOpenModificationsAsync() override;

private:
    const std::shared_ptr<LoginUiHost> overlay_;
    const std::shared_ptr<IViewServices> views_;
    const Deferred<ISynchronizationManager> synchronization_;
    const Deferred<MainViewModel> shell_;
};

} // namespace Korvid
