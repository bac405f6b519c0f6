#pragma once

#include "framework/events/Subscription.h"
#include "sync/facades/ISyncNavigation.h"

namespace Korvid {

class INavigationManager;

/// What the synchronization needs of the navigation: when it starts and ends, and whether a search page is shown, where
/// a run would slow the search down. UI thread.
class NavigationForSync final : public ISyncNavigation {
public:
    /// Over the navigation of the service locator.
    NavigationForSync();

    bool IsSearchPageShown() const override;

private:
    const std::shared_ptr<INavigationManager> navigation_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
