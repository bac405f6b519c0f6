/*
 * Translates between the colour enumerations and their names, and finds the theme colour for a
 * style and an intensity. The name tables expand from the same lists as the enumerations, so an
 * enumerator's value is its index in the table. The combined lookup rests on a map made by
 * splitting each combined name at its underscore and looking up both halves.
 */
#include "foundation/colors/ColorStyle.h"

#include <map>
#include <span>

namespace Korvid {
namespace {

#define KORVID_NAME(Name) QLatin1StringView(#Name),
constexpr QLatin1StringView StyleNames[] = {KORVID_COLOR_STYLES(KORVID_NAME)};
constexpr QLatin1StringView IntensityNames[] = {KORVID_COLOR_INTENSITIES(KORVID_NAME)};
constexpr QLatin1StringView ApplicationStyleNames[] = {KORVID_APPLICATION_STYLES(KORVID_NAME)};
#undef KORVID_NAME

QString NameAt(std::span<const QLatin1StringView> names, int index) {
    // A value outside the table, as from a cast, comes back as its number in text.
    return index >= 0 && index < std::ssize(names) ? names[index] : QString::number(index);
}

template <class Enum>
std::optional<Enum> Find(std::span<const QLatin1StringView> names, QStringView name) {
    for (int index = 0; index < std::ssize(names); ++index) {
        if (name.compare(names[index], Qt::CaseInsensitive) == 0)
            return Enum(index);
    }
    return {};
}

using StyleAndIntensity = std::pair<ColorStyle, ColorIntensity>;

std::map<StyleAndIntensity, ApplicationStyle> SplitApplicationStyles() {
    std::map<StyleAndIntensity, ApplicationStyle> styles;
    // Transparent has no underscore to split at, so the loop starts after it and no pair leads to
    // it.
    for (int index = int(ApplicationStyle::Transparent) + 1; index < ApplicationStyleCount; ++index) {
        const QStringList halves = NameOf(ApplicationStyle(index)).split(u'_');
        // value() throws if a half is in neither list, so a misspelt entry shows up when the map
        // is built, not at compile time.
        styles[{FindColorStyle(halves[0]).value(), FindColorIntensity(halves[1]).value()}] = ApplicationStyle(index);
    }
    return styles;
}

} // namespace

QString NameOf(ColorStyle style) {
    return NameAt(StyleNames, int(style));
}

QString NameOf(ColorIntensity intensity) {
    return NameAt(IntensityNames, int(intensity));
}

QString NameOf(ApplicationStyle style) {
    return NameAt(ApplicationStyleNames, int(style));
}

std::optional<ColorStyle> FindColorStyle(QStringView name) {
    return Find<ColorStyle>(StyleNames, name);
}

std::optional<ColorIntensity> FindColorIntensity(QStringView name) {
    return Find<ColorIntensity>(IntensityNames, name);
}

std::optional<ApplicationStyle> FindApplicationStyle(ColorStyle style, ColorIntensity intensity) {
    // Built on the first call and then shared; initialization of a local static is thread-safe.
    static const auto styles = SplitApplicationStyles();
    const auto found = styles.find({style, intensity});
    return found != styles.end() ? std::optional(found->second) : std::nullopt;
}

ColorStyle ParseColorStyle(QStringView name, ColorStyle fallback) {
    if (name.compare(u"brand", Qt::CaseInsensitive) == 0)
        return ColorStyle::Primary;
    return FindColorStyle(name).value_or(fallback);
}

} // namespace Korvid
