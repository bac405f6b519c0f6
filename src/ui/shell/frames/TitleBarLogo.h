#pragma once

#include "framework/events/Subscription.h"
#include "ui/theme/colors/LogoConfig.h"
#include "ui/theme/headers/LogoConfigContainer.h"

#include <memory>

namespace Korvid {

class IApplicationStyleManager;
class IDeviceConfiguration;

/// The logo that the large root frame shows in its title bar, and the height of that bar: a package's logo where its
/// theme defines one for the frame, else the product's. Belongs to the UI thread.
namespace TitleBarLogo {

/// The title bar for a logo of `logoHeight` with its margins: 32 to 64 high where the logo and its vertical margins fit
/// into 64; otherwise the margins go, and a logo taller than 64 is cut down to it.
struct TitleBar {
    /// As high as the logo with its margins, unrounded; only the margins are whole numbers.
    double Height = 0;
    int LogoHeight = 0;
    int Top = 0;
    int Bottom = 0;

    bool operator==(const TitleBar&) const = default;
};
TitleBar ComputeTitleBarHeightAndVerticalMargin(int logoHeight, const Thickness& margins);

/// Fills `container` from the theme's configuration and returns the title bar's height. A right-aligned logo is
/// logged and centred.
double SetCustomLogoProperties(LogoConfigContainer& container, const LogoConfig& config);

/// Shows the package's logo if there is one, and sets the device's title-bar height to fit.
void Update(LogoConfigContainer& container, IDeviceConfiguration& device, const std::optional<LogoConfig>& config);

/// Updates `container` now and whenever the theme changes, for as long as the result is held.
Subscription Follow(std::shared_ptr<LogoConfigContainer> container, std::shared_ptr<IApplicationStyleManager> styles,
                    std::shared_ptr<IDeviceConfiguration> device);

/// The margin of the product's emblem at the foot of the menu bar.
Thickness EmblemOffset(const IDeviceConfiguration& device);

} // namespace TitleBarLogo
} // namespace Korvid
