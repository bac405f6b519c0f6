#include "ui/menus/item_views/PopupMenuItemViewModel.h"

#include "foundation/services/Service.h"
#include "ui/menus/item_views/MoreMenuItemViewModel.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

REGISTER_VIEW(PopupMenuItemViewModel, "Tambrel.Menus", "PopupMenuItem");
REGISTER_VIEW(PopupMenuItemViewModel, "Tambrel.Menus", "PopupContextMenuItem", "context");
REGISTER_VIEW(MoreMenuItemViewModel, "Tambrel.Menus", "PopupMenuItem");

namespace {

ApplicationStyle Shade400(ColorStyle style) {
    return Service::ApplicationStyleManager->GetApplicationStyle(style, ColorIntensity::Intensity400);
}

} // namespace

PopupMenuItemViewModel::PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider, bool hasIcon,
                                               std::shared_ptr<ICommand> command, MenuAnchor anchor)
    : PopupMenuItemViewModelBase(model, hasDivider, std::move(command)), hasIcon_(hasIcon), anchor_(std::move(anchor)) {
    SetCaption(Make<LabelViewModel>(model->Caption(), Shade400(model->ColorStyle())));
}

PopupMenuItemViewModel::PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider,
                                               std::shared_ptr<ICommand> command, MoreMenuLook)
    : PopupMenuItemViewModelBase(model, hasDivider, std::move(command)), isMoreMenu_(true) {
    SetCaption(Make<LabelViewModel>(model->Caption(), ApplicationStyle::AppFrame_Accent));
}

QString PopupMenuItemViewModel::IconLeft() const {
    const QString& name = Model()->IconName();
    return name.isEmpty() ? name : IconUtils::GetIcon(name);
}

std::shared_ptr<ImageButtonExViewModel> PopupMenuItemViewModel::ButtonFor(ApplicationStyle textStyle) const {
    auto button = Make<ImageButtonExViewModel>();
    button->SetStyleFill(textStyle);
    if (isMoreMenu_) {
        button->SetStyleMouseover(ApplicationStyle::Neutral_Intensity800);
    } else if (Standard().ColorStyle() == ColorStyle::Primary) {
        button->SetStyleFill(ApplicationStyle::ContextMenu_BrandItemTextPrimary);
        button->SetStyleMouseover(ApplicationStyle::ContextMenu_BrandItemMouseover);
    } else {
        // A disabled entry takes taps, to say why it is disabled, but shows no highlight.
        button->SetStyleMouseover(Standard().IsDisabled() ? ApplicationStyle::Transparent
                                                          : ApplicationStyle::Neutral_Intensity200);
    }
    return button;
}

// An empty `items` array shows the chevron as well. The more menu's rows have none, and so ask nothing of the entry's
// colour, which may have no shade for a chevron.
std::shared_ptr<ImageExViewModel> PopupMenuItemViewModel::Chevron() const {
    if (isMoreMenu_)
        return Make<ImageExViewModel>(QString());
    auto chevron = Make<ImageExViewModel>(SubMenuItems() ? QString(Icon::ChevronRight) : QString());
    const ColorStyle style = Standard().ColorStyle();
    chevron->SetApplicationStyle(style == ColorStyle::Primary ? ApplicationStyle::ContextMenu_BrandItemTextPrimary
                                                              : Shade400(style));
    return chevron;
}

} // namespace Korvid
