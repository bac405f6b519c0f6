/*
 * Registers both notification models with one view-model and one view, and works out the card's
 * shades. Border, foreground and background go the same way: ColorUtils picks an intensity for the
 * model's colour style, and the style manager turns the pair into an application style.
 */
#include "ui/elements/notification/NotificationElementViewModel.h"

#include "foundation/colors/ColorUtils.h"
#include "foundation/services/Service.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {

REGISTER_ELEMENT("notificationElement", NotificationElementModel, NotificationElementViewModel, "Tambrel.Elements",
                 "NotificationView");
// Takes no keyword, since client code makes this model itself.
REGISTER_ELEMENT_VIEW_MODEL(NotificationGeneralElementModel, NotificationElementViewModel, "Tambrel.Elements",
                            "NotificationView");

NotificationElementViewModel::NotificationElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<NotificationModelBase> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

ApplicationStyle NotificationElementViewModel::ChosenBorderColorStyle() {
    const Korvid::ColorStyle style = model_->ColorStyle();
    return Service::ApplicationStyleManager->GetApplicationStyle(
        style, ColorUtils::GetBorderColorIntensity(style, model_->FullColor()));
}

// Passes true instead of FullColor() because the description and chevron colours call it only in
// full colour; otherwise they use neutral styles.
ApplicationStyle NotificationElementViewModel::Foreground() const {
    const Korvid::ColorStyle style = model_->ColorStyle();
    return Service::ApplicationStyleManager->GetApplicationStyle(style,
                                                                 ColorUtils::GetForegroundColorIntensity(style, true));
}

ApplicationStyle NotificationElementViewModel::Background() const {
    const Korvid::ColorStyle style = model_->ColorStyle();
    return Service::ApplicationStyleManager->GetApplicationStyle(
        style, ColorUtils::GetBackgroundColorIntensity(style, model_->FullColor()));
}

} // namespace Korvid
