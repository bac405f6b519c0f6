/*
 * Turns a navigation entry into a menu row: the constructor takes over its number and texts, and a
 * static helper builds the coloured icon from a style and an icon name. The class is registered
 * for two views, the second with the key `context`.
 */
#include "ui/menus/item_views/NavigationMenuItemViewModel.h"

#include "foundation/services/Service.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

REGISTER_VIEW(NavigationMenuItemViewModel, "Tambrel.Menus", "NavigationMenuItem");
REGISTER_VIEW(NavigationMenuItemViewModel, "Tambrel.Menus", "NavigationContextMenuItem", "context");

// The base gets a copy of the pointer before `navigation_` takes it by move. `model` is null from
// then on, so `index_`, declared after `navigation_`, reads from that member.
NavigationMenuItemViewModel::NavigationMenuItemViewModel(std::shared_ptr<NavigationMenuItemModel> model,
                                                         bool hasDivider, std::shared_ptr<ICommand> command)
    : PopupMenuItemViewModelBase(model, hasDivider, std::move(command)),
      navigation_(std::move(model)),
      index_(QString::number(navigation_->Index())) {
    SetCaption(Make<LabelViewModel>(navigation_->Caption()));
    SetDetails(Make<LabelViewModel>(navigation_->Details()));
}

std::shared_ptr<ImageExViewModel> NavigationMenuItemViewModel::IsBrandColorStyle_ForIconRight(ColorStyle style,
                                                                                              const QString& iconName) {
    // An empty name skips the icon lookup and is passed on as it is.
    auto icon = Make<ImageExViewModel>(iconName.isEmpty() ? iconName : IconUtils::GetIcon(iconName));
    // Primary has a menu style of its own; other styles are resolved by the style manager at
    // intensity 400.
    icon->SetApplicationStyle(style == ColorStyle::Primary ? ApplicationStyle::ContextMenu_BrandItemTextPrimary
                                                           : Service::ApplicationStyleManager->GetApplicationStyle(
                                                                 style, ColorIntensity::Intensity400));
    return icon;
}

} // namespace Korvid
