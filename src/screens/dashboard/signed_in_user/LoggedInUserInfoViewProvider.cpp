/*
 * Hands over one group with a single item, a custom view around a newly made view-model of the
 * signed-in user, which shares this provider's authentication manager.
 */
#include "screens/dashboard/signed_in_user/LoggedInUserInfoViewProvider.h"

#include "screens/dashboard/signed_in_user/LoggedInUserViewModel.h"

namespace Korvid {

std::shared_ptr<LoggedInUserViewModel>
LoggedInUserInfoViewProvider::GetView(std::shared_ptr<IAuthenticationManager> authManager) {
    return Make<LoggedInUserViewModel>(std::move(authManager));
}

QList<ApplicationInfoItemGroup> LoggedInUserInfoViewProvider::Groups() const {
    return {ApplicationInfoItemGroup{
        .InfoItems = {std::make_shared<ApplicationInfoCustomViewItem>(GetView(authManager_))}}};
}

} // namespace Korvid
