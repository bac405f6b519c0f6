#pragma once

#include "ui/theme/colors/LogoConfig.h"
#include "ui/theme/headers/LogoConfigContainer.h"

namespace Korvid::MoreMenuLogo {

/// The more menu's two forms, each with a logo configuration of its own in the theme.
enum class Form {
    /// The side panel of large screens: the area may be left out, and is at most 160 high.
    Spacious,
    /// The bottom sheet: the area is 16 to 128 high.
    Compact,
};

/// The theme's key for the form.
QString KeyOf(Form form);

/// Fills `container` from `config` within the form's limits. A value that is missing or out of bounds is logged and
/// replaced; none fails.
void Apply(LogoConfigContainer& container, const LogoConfig& config, Form form);

} // namespace Korvid::MoreMenuLogo
