#pragma once

#include "foundation/lifecycle/ILoadOnStartUp.h"
#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Korvid {

class CustomizationPackageManager;
class ISyncAuthentication;
class MainViewModel;

/// Tells the shell when a package has started for the signed-in user, or failed to, and when the user is gone, so that
/// it enables its menu and clears its pages. Lives as long as the application. UI thread.
class ShellConnections final : public ILoadOnStartUp {
public:
    ShellConnections(std::shared_ptr<CustomizationPackageManager> packages,
                     std::shared_ptr<ISyncAuthentication> authentication, std::shared_ptr<MainViewModel> shell);

private:
    Subscriptions subscriptions_;
};

} // namespace Korvid
