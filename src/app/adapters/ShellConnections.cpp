/*
 * Forwards two events to the shell: the end of a package's injection, with its success or failure,
 * and the loss of the sign-in. The handlers share ownership of the shell, so it outlives neither
 * subscription's need of it.
 */
#include "app/adapters/ShellConnections.h"

#include "auth/facades/ISyncAuthentication.h"
#include "packages/CustomizationPackageManager.h"
#include "ui/shell/spine/MainViewModel.h"

namespace Korvid {

ShellConnections::ShellConnections(std::shared_ptr<CustomizationPackageManager> packages,
                                   std::shared_ptr<ISyncAuthentication> authentication,
                                   std::shared_ptr<MainViewModel> shell) {
    subscriptions_ += packages->CustomizingInjectionFinished.Subscribe(
        [shell](bool injected) { shell->OnCustomizingInjectionFinished(injected); });
    subscriptions_ += authentication->Unauthenticated.Subscribe([shell] { shell->OnUnauthenticated(); });
}

} // namespace Korvid
