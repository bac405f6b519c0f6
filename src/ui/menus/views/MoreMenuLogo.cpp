/*
 * Fits a configured logo into the more menu's logo area, for the side panel or the compact form.
 * Apply is the way in: it sends each setting through a helper that replaces missing or unusable
 * values, and stores the results in the container. The heights build on each other, from area to
 * logo to margins, so their order matters. Many replacements are logged, while capping a height is
 * silent.
 */
#include "ui/menus/views/MoreMenuLogo.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "ui/theme/colors/ColorTable.h"

namespace Korvid::MoreMenuLogo {
namespace {

// In the compact form the two defaults are also lower bounds; the side panel accepts smaller
// heights.
struct Limits {
    int MaxAreaHeight;
    int DefaultAreaHeight;
    int DefaultLogoHeight;
};

Limits LimitsOf(Form form) {
    namespace Spacious = LogoConfigConstants::MoreMenuSpacious;
    namespace Compact = LogoConfigConstants::MoreMenuCompact;
    return form == Form::Spacious ? Limits{Spacious::MaxLogoAreaHeight, Spacious::DefaultAndMinLogoAreaHeight,
                                           Spacious::DefaultAndMinLogoHeight}
                                  : Limits{Compact::MaxLogoAreaHeight, Compact::DefaultAndMinLogoAreaHeight,
                                           Compact::DefaultAndMinLogoHeight};
}

// The side panel's line also says what a colour code must look like.
QColor AreaBackground(const QString& configured, Form form) {
    if (configured.isEmpty()) {
        Log::LogError("MenuLogoAreaBackground was null or empty, reverting to Default background color.");
        return Qt::transparent;
    }
    // A text that is no colour code comes back as an invalid colour rather than an exception, so a
    // typing error costs the background and not the menu.
    const QColor color = ParseHexColor(configured);
    if (color.isValid())
        return color;
    Log::LogError("MenuLogoAreaBackground was not a true Hex Color Code : {}, reverting to Default background color. "
                  "Please make sure that the color code was correct{}",
                  Excerpt(configured),
                  form == Form::Spacious ? ", Error : Expected 3, 4, 6 or 8 hexadecimal digits after an optional '#'."
                                         : "");
    return Qt::transparent;
}

Qt::Alignment Horizontal(std::optional<HorizontalLogoAlignment> alignment) {
    if (!alignment) {
        Log::LogError("Horizontal alignment was null, please define it according to the documentation. Reverting to "
                      "Default (Center).");
        return Qt::AlignHCenter;
    }
    switch (*alignment) {
    case HorizontalLogoAlignment::Left:
        return Qt::AlignLeft;
    case HorizontalLogoAlignment::Center:
        return Qt::AlignHCenter;
    case HorizontalLogoAlignment::Right:
        return Qt::AlignRight;
    }
    // Reached only by a number that matches no enumerator, which a cast can produce. An unset
    // alignment was already centred above.
    throw ArgumentOutOfRangeException(u"valueFromConfig"_s, u"No horizontal logo alignment"_s);
}

Qt::Alignment Vertical(std::optional<VerticalLogoAlignment> alignment) {
    if (!alignment) {
        Log::LogError("Vertical Alignment was null, please define it according to the documentation. Reverting to "
                      "Default (Center).");
        return Qt::AlignVCenter;
    }
    switch (*alignment) {
    case VerticalLogoAlignment::Top:
        return Qt::AlignTop;
    case VerticalLogoAlignment::Center:
        return Qt::AlignVCenter;
    case VerticalLogoAlignment::Bottom:
        return Qt::AlignBottom;
    }
    // As for the horizontal alignment, only a value outside the enumeration gets here.
    throw ArgumentOutOfRangeException(u"valueFromConfig"_s, u"No vertical logo alignment"_s);
}

// The side panel's band is not made higher by the bottom inset here: its view adds `LogoAreaHeightPadding` below the
// area on every platform, which shows the same band where the device has an inset.
int AreaHeight(std::optional<int> configured, Form form) {
    const Limits limits = LimitsOf(form);
    // A default goes through the same checks as a configured height.
    const int height = configured.value_or(limits.DefaultAreaHeight);
    if (form == Form::Spacious) {
        // An area of 0 is a valid result for the side panel. LogoHeight then caps the logo at 0
        // too, and Margins keeps only margins whose top and bottom sum to no more than 0.
        if (height <= 0) {
            Log::LogError("LogoAreaHeight {} is not above 0, reverting to 0", height);
            return 0;
        }
    } else if (height <= limits.DefaultAreaHeight) {
        Log::LogError("LogoAreaHeight was not correct, it was defined to be smaller than the minimum value of 16 dp "
                      "for mobile devices. Reverting to Default (16dp)");
        return limits.DefaultAreaHeight;
    }
    // Applies to both forms, and to heights that passed the checks above.
    return std::min(height, limits.MaxAreaHeight);
}

// The spacious logo is at most as high as its area; the compact one fills its area unless it is between 16 and that.
int LogoHeight(std::optional<int> configured, int areaHeight, Form form) {
    const int height = configured.value_or(LimitsOf(form).DefaultLogoHeight);
    if (form == Form::Spacious)
        return std::min(height, areaHeight);
    // With a compact area of 48, a logo of 30 stays 30, while 10 and 60 both become 48. An unset
    // height takes the default, which is not above itself, and so fills the area as well.
    return height < areaHeight && height > LimitsOf(form).DefaultLogoHeight ? height : areaHeight;
}

Thickness Margins(const Thickness& configured, int areaHeight, int logoHeight, Form form) {
    // Only the vertical margins are compared with the room the logo leaves. In an area of 60 with
    // a logo of 40, top 10 and bottom 10 just fit; top 12 and bottom 10 make 22, more than 20, and
    // all four margins are dropped, left and right included.
    if (configured.Top + configured.Bottom <= double(areaHeight - logoHeight))
        return configured;
    if (form == Form::Spacious)
        Log::LogError("Margins were not correctly configured, assigning Defaults.");
    return {};
}

} // namespace

QString KeyOf(Form form) {
    return form == Form::Spacious ? LogoConfigConstants::MoreMenuSpacious::Key
                                  : LogoConfigConstants::MoreMenuCompact::Key;
}

void Apply(LogoConfigContainer& container, const LogoConfig& config, Form form) {
    container.SetLogoSource(config.Logo);
    container.SetLogoAreaBackground(AreaBackground(config.LogoAreaBackground, form));
    container.SetHorizontalAlignment(Horizontal(config.HorizontalAlignment));
    container.SetVerticalAlignment(Vertical(config.VerticalAlignment));
    // The area's height must be set before the two lines below, which read it back from the
    // container. They thus work with the corrected height and not the configured one: an area cut
    // to its maximum also limits the logo and the margins.
    container.SetLogoAreaHeight(AreaHeight(config.LogoAreaHeight, form));
    container.SetLogoHeight(LogoHeight(config.LogoHeight, container.LogoAreaHeight(), form));
    container.SetMargins(Margins(config.ParsedMargins, container.LogoAreaHeight(), container.LogoHeight(), form));
}

} // namespace Korvid::MoreMenuLogo
