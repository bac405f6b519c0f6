/*
 * Turns a coloured menu entry into the row that QML draws: a caption, a left icon, a button that
 * carries colours and a chevron. The constructors choose between the look of an ordinary menu and
 * that of the more menu, and isMoreMenu_ carries this choice on to ButtonFor and ChevronFor. For
 * an ordinary row both pass to static helpers that choose by the entry's ColorStyle, with Primary
 * as the special case.
 */
#include "ui/menus/item_views/PopupMenuItemViewModel.h"

#include "foundation/services/Service.h"
#include "ui/menus/item_views/MoreMenuItemViewModel.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

// An ordinary row has two views, the second under the key "context"; the more menu's row shares
// the QML type of the first.
REGISTER_VIEW(PopupMenuItemViewModel, "Tambrel.Menus", "PopupMenuItem");
REGISTER_VIEW(PopupMenuItemViewModel, "Tambrel.Menus", "PopupContextMenuItem", "context");
REGISTER_VIEW(MoreMenuItemViewModel, "Tambrel.Menus", "PopupMenuItem");

namespace {

// The shade that ordinary captions take for every colour, and chevrons for every colour but
// Primary.
ApplicationStyle Shade400(ColorStyle style) {
    return Service::ApplicationStyleManager->GetApplicationStyle(style, ColorIntensity::Intensity400);
}

} // namespace

PopupMenuItemViewModel::PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider, bool hasIcon,
                                               std::shared_ptr<ICommand> command, MenuAnchor anchor)
    : PopupMenuItemViewModelBase(model, hasDivider, std::move(command)), hasIcon_(hasIcon), anchor_(std::move(anchor)) {
    // Still reads `model`, which is why the base is given a copy of the pointer and not a moved
    // one.
    SetCaption(Make<LabelViewModel>(model->Caption(), Shade400(model->ColorStyle())));
}

// The empty MoreMenuLook just picks this overload. hasIcon_ stays true, so MenuButtonSize keeps
// the icon's space, and the anchor stays the default one.
PopupMenuItemViewModel::PopupMenuItemViewModel(std::shared_ptr<PopupMenuItemModel> model, bool hasDivider,
                                               std::shared_ptr<ICommand> command, MoreMenuLook)
    : PopupMenuItemViewModelBase(model, hasDivider, std::move(command)), isMoreMenu_(true) {
    SetCaption(Make<LabelViewModel>(model->Caption(), ApplicationStyle::AppFrame_Accent));
}

QString PopupMenuItemViewModel::IconLeft() const {
    const QString& name = Model()->IconName();
    // An empty name skips the lookup and is returned as it is.
    return name.isEmpty() ? name : IconUtils::GetIcon(name);
}

std::shared_ptr<ImageButtonExViewModel> PopupMenuItemViewModel::ButtonFor(ApplicationStyle textStyle) const {
    if (!isMoreMenu_)
        return IsBrandColorStyle_ForButton(*this, textStyle, Standard().ColorStyle());
    // The more menu's highlight is the same for enabled and disabled entries.
    auto button = Make<ImageButtonExViewModel>();
    button->SetStyleFill(textStyle);
    button->SetStyleMouseover(ApplicationStyle::Neutral_Intensity800);
    return button;
}

std::shared_ptr<ImageButtonExViewModel>
PopupMenuItemViewModel::IsBrandColorStyle_ForButton(const PopupMenuItemViewModel& viewModel,
                                                    ApplicationStyle textColorStyle, ColorStyle colorStyle) {
    auto button = Make<ImageButtonExViewModel>();
    // Primary is tested before the disabled state. The two do not meet, as
    // PopupMenuItemModel::Initialize makes a disabled entry Neutral: a disabled 'danger' entry
    // lands in the else branch and gets Transparent.
    if (colorStyle == ColorStyle::Primary) {
        button->SetStyleFill(ApplicationStyle::ContextMenu_BrandItemTextPrimary);
        button->SetStyleMouseover(ApplicationStyle::ContextMenu_BrandItemMouseover);
    } else {
        button->SetStyleFill(textColorStyle);
        // A disabled entry takes taps, to say why it is disabled, but shows no highlight.
        button->SetStyleMouseover(viewModel.Standard().IsDisabled() ? ApplicationStyle::Transparent
                                                                    : ApplicationStyle::Neutral_Intensity200);
    }
    return button;
}

// The more menu's rows have no chevron, and so ask nothing of the entry's colour, which may have no shade for one.
std::shared_ptr<ImageExViewModel>
PopupMenuItemViewModel::ChevronFor(const std::optional<ValueList>& subMenuItems) const {
    if (isMoreMenu_)
        return Make<ImageExViewModel>(QString());
    return IsBrandColorStyle_ForIconRight(subMenuItems, Standard().ColorStyle());
}

std::shared_ptr<ImageExViewModel>
PopupMenuItemViewModel::IsBrandColorStyle_ForIconRight(const std::optional<ValueList>& subMenuItems,
                                                       ColorStyle colorStyle) {
    // Without a list the image is still made, with an empty name, so the caller never gets null.
    auto chevron = Make<ImageExViewModel>(subMenuItems ? QString(Icon::ChevronRight) : QString());
    chevron->SetApplicationStyle(colorStyle == ColorStyle::Primary ? ApplicationStyle::ContextMenu_BrandItemTextPrimary
                                                                   : Shade400(colorStyle));
    return chevron;
}

} // namespace Korvid
