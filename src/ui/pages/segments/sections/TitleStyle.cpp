/*
 * Maps a script's title size name to its enum value by exact comparison, so "Small" or an empty
 * name gives nullopt.
 */
#include "ui/pages/segments/sections/TitleStyle.h"

namespace Korvid {

std::optional<TitleStyle> ParseTitleStyle(QStringView name) {
    if (name == u"small")
        return TitleStyle::Small;
    if (name == u"medium")
        return TitleStyle::Medium;
    if (name == u"large")
        return TitleStyle::Large;
    return std::nullopt;
}

} // namespace Korvid
