/*
 * Finds the status-bar text colour for the frame, from its top page with white as the fallback,
 * and for views, from an item and without a fallback.
 */
#include "ui/shell/spine/StatusBarTextColorConverter.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/pages/frame/views/StatusBar.h"
#include "ui/shell/containers/stack/ShellPage.h"

namespace Korvid {

StatusBarTextColor StatusBarTextColorConverter::Convert(const ShellPage* page) {
    if (!page || Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop())
        return StatusBarTextColor::White;
    return page->EffectiveStatusBarTextColor().value_or(StatusBarTextColor::White);
}

int StatusBarTextColorConverter::TextColorOfImpl(const QQuickItem* view) {
    const std::optional<StatusBarTextColor> color = StatusBar::EffectiveTextColor(view);
    // A plain int cannot be empty as the optional can, so -1 tells "nothing asked for" from a
    // colour.
    return color ? int(*color) : -1;
}

} // namespace Korvid
