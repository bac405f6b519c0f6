#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/shell/links/IApplicationLinkReadiness.h"

#include <memory>

namespace Korvid {

class MainMenu;

/// Ready while the main menu is enabled and has opened its first page: the package enables it once its scripts run
/// for a signed-in user, and disables it again at logout. A link followed before the first page would lose its page
/// to that page's root navigation. Belongs to the UI thread.
class MainMenuLinkReadiness final : public IApplicationLinkReadiness {
public:
    explicit MainMenuLinkReadiness(std::shared_ptr<MainMenu> menu);

    bool IsReady() const override;

private:
    const std::shared_ptr<MainMenu> menu_;
    Subscriptions subscriptions_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
