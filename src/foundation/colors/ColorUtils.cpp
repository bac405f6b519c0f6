#include "foundation/colors/ColorUtils.h"

#include "foundation/errors/JsApiInvalidUsageException.h"

namespace Korvid::ColorUtils {

namespace {

struct Shades {
    ColorIntensity Light;
    ColorIntensity Strong;
    ColorIntensity LightBorder;
};

Shades ShadesOf(ColorStyle style) {
    using enum ColorIntensity;
    switch (style) {
    case ColorStyle::Primary:
        return {IntensityX10, IntensityX500, Intensity100};
    case ColorStyle::Accent1:
        return {IntensityX10, IntensityX700, Intensity200};
    case ColorStyle::Accent2:
    case ColorStyle::Danger:
        return {IntensityX10, IntensityX400, Intensity100};
    case ColorStyle::Positive:
    case ColorStyle::Attention:
        return {IntensityX10, IntensityX600, Intensity100};
    case ColorStyle::Neutral:
        return {IntensityX100, IntensityX700, Intensity300};
    default:
        throw JsApiInvalidUsageException(NameOf(style) + u" is not a valid color style."_s);
    }
}

} // namespace

ColorIntensity GetForegroundColorIntensity(ColorStyle style, bool fullColor) {
    return fullColor ? ShadesOf(style).Light : ShadesOf(style).Strong;
}

ColorIntensity GetBackgroundColorIntensity(ColorStyle style, bool fullColor) {
    return GetForegroundColorIntensity(style, !fullColor);
}

ColorIntensity GetBorderColorIntensity(ColorStyle style, bool fullColor) {
    return fullColor ? ShadesOf(style).Strong : ShadesOf(style).LightBorder;
}

ApplicationStyle GetForegroundApplicationStyle(ColorStyle style) {
    return FindApplicationStyle(style, ShadesOf(style).Strong).value();
}

} // namespace Korvid::ColorUtils
