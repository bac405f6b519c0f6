#pragma once

#include "framework/events/Subscription.h"
#include "ui/shell/links/IApplicationLinkReadiness.h"

#include <memory>

namespace Korvid {

class MainMenu;

/// Ready while the main menu is enabled: the package enables it once its scripts run for a signed-in user, and
/// disables it again at logout. Belongs to the UI thread.
class MainMenuLinkReadiness final : public IApplicationLinkReadiness {
public:
    explicit MainMenuLinkReadiness(std::shared_ptr<MainMenu> menu);

    bool IsReady() const override;

private:
    const std::shared_ptr<MainMenu> menu_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
