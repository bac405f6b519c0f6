#pragma once

#include "foundation/colors/ColorStyle.h"

/// The shades that a notification in a colour style is drawn with; `fullColor` is light text on a coloured ground.
/// Only the styles from Primary to Neutral have them: any other throws JsApiInvalidUsageException.
namespace Korvid::ColorUtils {

ColorIntensity GetForegroundColorIntensity(ColorStyle style, bool fullColor);
ColorIntensity GetBackgroundColorIntensity(ColorStyle style, bool fullColor);
ColorIntensity GetBorderColorIntensity(ColorStyle style, bool fullColor);
/// The style's text colour on a light ground.
ApplicationStyle GetForegroundApplicationStyle(ColorStyle style);

} // namespace Korvid::ColorUtils
