/*
 * Holds a menu's first level and fills, replaces and shows the second level beside it.
 */
#include "ui/menus/views/PopupMenuContextViewModel.h"

#include "framework/observables/ChangeBatch.h"

namespace Korvid {

PopupMenuContextViewModel::PopupMenuContextViewModel(QString automationId, MenuItemViewModels items,
                                                     QList<MenuPositioning> positionings, MenuAnchor anchor)
    : PopupMenuViewModelBase(std::move(automationId), std::move(items)),
      positionings_(std::move(positionings)),
      anchor_(std::move(anchor)) {}

QVariantList PopupMenuContextViewModel::PreferredPositionings() const {
    QVariantList positionings;
    // Passed on as plain ints, in the order given.
    for (const MenuPositioning positioning : positionings_)
        positionings += int(positioning);
    return positionings;
}

void PopupMenuContextViewModel::OpenSubMenu(MenuItemViewModels items, MenuAnchor anchor, const MenuItemPtr& opener) {
    // Lives to the end of the method, so it spans all the setters below.
    const ChangeBatch batch;
    // By the entry itself: most of a script's entries have no id, and the two levels may share one.
    const bool isSecondLevelRow =
        opener && IsSubMenuVisible() &&
        std::ranges::any_of(SecondMenuItemList(), [&](const auto& row) { return row->Model() == opener; });
    // A null opener, a hidden second level or a first-level row takes the new anchor's bounds.
    // This must come before the rows searched above are replaced and the anchor is moved from.
    if (!isSecondLevelRow)
        SetSecondAnchorBounds(anchor.Bounds);
    SetSecondMenuItemList(std::move(items));
    SetSecondAnchor(std::move(anchor));
    SetIsSubMenuVisible(true);
}

} // namespace Korvid
