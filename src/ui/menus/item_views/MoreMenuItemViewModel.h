#pragma once

#include "ui/menus/item_views/PopupMenuItemViewModel.h"

namespace Korvid {

/// A row of the application's more menu, which has a look of its own: light text on the dark panel, always an icon,
/// never a chevron.
class MoreMenuItemViewModel : public PopupMenuItemViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    MoreMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider, std::shared_ptr<ICommand> command)
        : PopupMenuItemViewModel(std::move(model), hasDivider, std::move(command), MoreMenuLook()) {}

    double DividerOpacity() const override { return 0.35; }
    ApplicationStyle MenuItemDividerColor() const override { return ApplicationStyle::Neutral_Intensity600; }
};

} // namespace Korvid
