#pragma once

#include "ui/theme/colors/LogoConfig.h"
#include "ui/theme/headers/LogoConfigContainer.h"

namespace Korvid::ListHeaderLogo {

/// The theme's key for the header of the screen's size.
QString KeyFor(bool isLargeScreen);

/// Fills `container` from `config` so that the logo with its top and bottom margins fits the header's 56: a logo that
/// fits without its margins loses them, a higher one is cut down to 56. A logo on the right is centred, and logged.
void Apply(LogoConfigContainer& container, const LogoConfig& config);

} // namespace Korvid::ListHeaderLogo
