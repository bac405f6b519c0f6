/*
 * Closes menu views when navigation starts or when a press beside them asks for it; both ways lead
 * through CloseAsync.
 */
#include "ui/menus/views/IPopupMenuView.h"

#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PopupMenuContextView, "Tambrel.Menus", "PopupMenuContextPage");
REGISTER_VIEW(PopupMenuMobileView, "Tambrel.Menus", "PopupMenuMobilePage");
REGISTER_VIEW(MoreMenuSpaciousView, "Tambrel.Menus", "MoreMenuSpaciousPage");

IPopupMenuView::IPopupMenuView()
    : navigationStarted_(Service::Navigation->NavigationStarted.Subscribe([this] { Detach(CloseAsync()); })) {}

Task<> IPopupMenuView::ShowAsync(bool waitForClose, MenuAnchor) {
    return PopupViewModel::ShowAsync(waitForClose);
}

Task<> IPopupMenuView::CloseAsync() {
    // Dropped even when the view is not shown, so a later navigation no longer calls into this
    // view.
    navigationStarted_ = {};
    if (!IsShown())
        return {};
    return PopupViewModel::CloseAsync();
}

void PopupMenuContextView::OnMenuContainerCloseRequestedImpl(bool isFirstLevel, bool isOnFirstLevelMenu) {
    const auto menu = Menu();
    // With both levels open, a press beside the first alone closes nothing; the second level's own
    // request closes the view if the press missed both.
    const bool hasSecondLevel = menu && menu->IsSubMenuVisible();
    if (isFirstLevel ? !hasSecondLevel : !isOnFirstLevelMenu)
        Detach(CloseAsync());
}

} // namespace Korvid
