#pragma once

#include "framework/support/Prelude.h"
#include "ui/theme/device/Thickness.h"

#include <QColor>

#include <optional>

namespace Korvid {

class Value;

enum class HorizontalLogoAlignment { Left, Center, Right };
enum class VerticalLogoAlignment { Top, Center, Bottom };

/// A package's logo for one place, and how it is set there. What is absent takes the place's LogoConfigConstants.
struct LogoConfig {
    /// The logo's file, or the product's emblem.
    QString Logo;
    Thickness ParsedMargins;
    std::optional<int> LogoHeight;
    std::optional<int> LogoAreaHeight;
    /// A colour as "#RRGGBB" or "#AARRGGBB", checked where it is shown, which tells a wrong text from a missing one.
    QString LogoAreaBackground;
    std::optional<HorizontalLogoAlignment> HorizontalAlignment;
    std::optional<VerticalLogoAlignment> VerticalAlignment;

    /// Reads a theme's "LogoConfig" object, whose logo lies in `folder`. Throws for a member of the wrong kind.
    static LogoConfig Read(const Value& json, const QString& folder);

    /// Both alignments; one that is absent is the centre.
    Qt::Alignment Alignment() const;

    bool operator==(const LogoConfig&) const = default;
};

/// The places that show a logo, with their keys, defaults and limits. Margins default to 0, the area to transparent.
namespace LogoConfigConstants {

namespace AppFrameLogo {
inline constexpr auto Key = "AppFrameLogoConfig"_L1;
inline constexpr int MaximumTitleBarHeight = 64;
inline constexpr int MinimumTitleBarHeight = 32;
inline constexpr int DefaultHeight = 32;
} // namespace AppFrameLogo

namespace ListHeader {
inline constexpr auto CompactKey = "ListHeaderCompactLogoConfig"_L1;
inline constexpr auto SpaciousKey = "ListHeaderSpaciousLogoConfig"_L1;
inline constexpr int MaximumLogoAreaHeight = 56;
inline constexpr int DefaultHeight = 56;
} // namespace ListHeader

namespace MoreMenuCompact {
inline constexpr auto Key = "MoreMenuCompactLogoConfig"_L1;
inline constexpr int MaxLogoAreaHeight = 128;
inline constexpr int DefaultAndMinLogoAreaHeight = 16;
inline constexpr int DefaultAndMinLogoHeight = 16;
} // namespace MoreMenuCompact

namespace MoreMenuSpacious {
inline constexpr auto Key = "MoreMenuSpaciousLogoConfig"_L1;
inline constexpr int MaxLogoAreaHeight = 160;
inline constexpr int DefaultAndMinLogoAreaHeight = 0;
inline constexpr int DefaultAndMinLogoHeight = 0;
} // namespace MoreMenuSpacious

} // namespace LogoConfigConstants

} // namespace Korvid
