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
    for (const MenuPositioning positioning : positionings_)
        positionings += int(positioning);
    return positionings;
}

void PopupMenuContextViewModel::OpenSubMenu(MenuItemViewModels items, MenuAnchor anchor) {
    const ChangeBatch batch;
    const bool isSecondLevelRow = IsSubMenuVisible() && std::ranges::any_of(SecondMenuItemList(), [&](const auto& row) {
                                      return row->Id() == anchor.Id;
                                  });
    if (!isSecondLevelRow)
        SetSecondAnchorBounds(anchor.Bounds);
    SetSecondMenuItemList(std::move(items));
    SetSecondAnchor(std::move(anchor));
    SetIsSubMenuVisible(true);
}

} // namespace Korvid
