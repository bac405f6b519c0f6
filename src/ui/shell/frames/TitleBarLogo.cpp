/*
 * Turns a theme's logo configuration into the values of the logo container and the height of the
 * device's title bar. Follow applies the current configuration and then each change through
 * Update, which either resets the bar or has the logo laid out and passes on the resulting height.
 */
#include "ui/shell/frames/TitleBarLogo.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "framework/observables/Observe.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

#include <cmath>

namespace Korvid::TitleBarLogo {
namespace {

namespace Limits = LogoConfigConstants::AppFrameLogo;

/// To the nearest whole number, a half to the even one.
int Rounded(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 becomes 2 and 3.5
    // becomes 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TitleBar ComputeTitleBarHeightAndVerticalMargin(int logoHeight, const Thickness& margins) {
    const double sum = logoHeight + margins.Top + margins.Bottom;
    // A logo of 20 with margins of 4 and 4 sums to 28, and the bar is raised to 32. One of 50 with
    // 10 and 10 sums to 70, so it loses its margins and the bar is 50 high.
    if (sum <= Limits::MaximumTitleBarHeight) {
        return {.Height = std::max(sum, double(Limits::MinimumTitleBarHeight)),
                .LogoHeight = logoHeight,
                .Top = Rounded(margins.Top),
                .Bottom = Rounded(margins.Bottom)};
    }
    const int height = std::min(logoHeight, Limits::MaximumTitleBarHeight);
    return {.Height = double(height), .LogoHeight = height};
}

double SetCustomLogoProperties(LogoConfigContainer& container, const LogoConfig& config) {
    container.SetLogoSource(config.Logo);
    const TitleBar bar =
        ComputeTitleBarHeightAndVerticalMargin(config.LogoHeight.value_or(Limits::DefaultHeight), config.ParsedMargins);
    container.SetLogoHeight(bar.LogoHeight);
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (config.HorizontalAlignment == HorizontalLogoAlignment::Right)
        Log::LogError("Right horizontal alignment is not supported for the AppFrame. Fallback to default value "
                      "(center).");
    else if (config.HorizontalAlignment == HorizontalLogoAlignment::Left)
        horizontal = Qt::AlignLeft;
    container.SetHorizontalAlignment(horizontal);
    const std::optional<VerticalLogoAlignment> vertical = config.VerticalAlignment;
    // An unset alignment equals neither value and so ends up centred.
    container.SetVerticalAlignment(vertical == VerticalLogoAlignment::Top      ? Qt::AlignTop
                                   : vertical == VerticalLogoAlignment::Bottom ? Qt::AlignBottom
                                                                               : Qt::AlignVCenter);
    // Left and right pass through as configured. Top and bottom come from the computed bar, so
    // both are 0 when the logo did not fit with its margins.
    container.SetMargins({config.ParsedMargins.Left, double(bar.Top), config.ParsedMargins.Right, double(bar.Bottom)});
    return bar.Height;
}

void Update(LogoConfigContainer& container, IDeviceConfiguration& device, const std::optional<LogoConfig>& config) {
    if (!config) {
        // Only the flag is cleared; the container keeps the source, height and margins of the last
        // configuration.
        container.SetIsLogoConfigDefined(false);
        device.ResetTitleBarHeight();
        return;
    }
    container.SetIsLogoConfigDefined(true);
    device.SetTitleBarHeight(SetCustomLogoProperties(container, *config));
}

Subscription Follow(std::shared_ptr<LogoConfigContainer> container, std::shared_ptr<IApplicationStyleManager> styles,
                    std::shared_ptr<IDeviceConfiguration> device) {
    const auto apply = [container, device](const std::optional<LogoConfig>& config) {
        Update(*container, *device, config);
    };
    // Applied before observing, so the container and the bar are already set when Follow returns.
    apply(styles->GetLogoConfig(Limits::Key));
    return Observe([styles] { return styles->GetLogoConfig(Limits::Key); }, apply);
}

Thickness EmblemOffset(const IDeviceConfiguration& device) {
    // The bottom grows with the device's safe area: an inset of 34 gives 56.
    return {22, 0, 0, device.SafeInsets().bottom() + 22};
}

} // namespace Korvid::TitleBarLogo
