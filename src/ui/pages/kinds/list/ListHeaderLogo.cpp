/*
 * Picks the theme key of the list header's logo by screen size, and turns a logo configuration
 * into container values that fit the header. Height and margins are settled first, then the
 * alignments, and the container is written at the end.
 */
#include "ui/pages/kinds/list/ListHeaderLogo.h"

#include "foundation/logging/Log.h"

#include <cmath>

namespace Korvid::ListHeaderLogo {

namespace Limits = LogoConfigConstants::ListHeader;

QString KeyFor(bool isLargeScreen) {
    return isLargeScreen ? QString(Limits::SpaciousKey) : QString(Limits::CompactKey);
}

void Apply(LogoConfigContainer& container, const LogoConfig& config) {
    int height = config.LogoHeight.value_or(Limits::DefaultHeight);
    Thickness margins = config.ParsedMargins;
    const auto whole = [](double value) { return int(std::nearbyint(value)); }; // halves to the even neighbour
    // With 56 as the limit, height 40 and margins of 10 and 10 make 60: all four margins go, the
    // sides too, and 40 stays. Height 70 becomes 56. A sum of exactly 56 keeps its margins, which
    // are passed on unrounded.
    if (height + whole(margins.Top) + whole(margins.Bottom) > Limits::MaximumLogoAreaHeight) {
        margins = Thickness();
        height = std::min(height, Limits::MaximumLogoAreaHeight);
    }
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (config.HorizontalAlignment == HorizontalLogoAlignment::Right)
        Log::LogError("Right horizontal alignment is not supported for the ListPageHeader. Fallback to default value "
                      "(center).");
    else if (config.HorizontalAlignment == HorizontalLogoAlignment::Left)
        horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (config.VerticalAlignment == VerticalLogoAlignment::Top)
        vertical = Qt::AlignTop;
    else if (config.VerticalAlignment == VerticalLogoAlignment::Bottom)
        vertical = Qt::AlignBottom;

    container.SetLogoSource(config.Logo);
    container.SetLogoHeight(height);
    container.SetMargins(margins);
    container.SetHorizontalAlignment(horizontal);
    container.SetVerticalAlignment(vertical);
    // Set last, so that code reacting to the flag finds the new values.
    container.SetIsLogoConfigDefined(true);
}

} // namespace Korvid::ListHeaderLogo
