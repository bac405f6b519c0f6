/*
 * Makes the entry its own one-item menu and opens its page through the navigation.
 */
#include "screens/PopupPageEntry.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/uris/NavigationUriBuilder.h"

namespace Korvid {

QList<std::shared_ptr<IMainMenuItem>> PopupPageEntry::MenuItems() const {
    // Needs an entry owned by a shared_ptr; in a const method shared_from_this points to const.
    return {std::const_pointer_cast<PopupPageEntry>(shared_from_this())};
}

Task<> PopupPageEntry::ShowDialogAsync() {
    thread_.Check();
    return Service::Navigation->NavigateToAsync(NavigationUriBuilder(page_).Create());
}

} // namespace Korvid
