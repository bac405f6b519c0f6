/*
 * Raises the navigation's start and end again as events of its own, and answers from the current
 * page at each call.
 */
#include "app/adapters/NavigationForSync.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/uris/NavigationUri.h"

namespace Korvid {

NavigationForSync::NavigationForSync() : navigation_(Service::Navigation.Get()) {
    subscriptions_ += navigation_->NavigationStarted.Subscribe([this] { NavigationStarted.Raise(); });
    subscriptions_ += navigation_->NavigationFinished.Subscribe([this] { NavigationFinished.Raise(); });
}

bool NavigationForSync::IsSearchPageShown() const {
    // Without a current page the answer is false, as for any other page.
    const auto current = navigation_->GetCurrentNavigationUri();
    return current && current->Action() == NavigationPageType::SearchPage;
}

} // namespace Korvid
