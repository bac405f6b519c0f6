/*
 * Maps optional column settings to Qt alignment flags and font families, after checking the
 * argument.
 */
#include "ui/theme/text/DataTableUtils.h"

#include "framework/contracts/DbC.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid::DataTableUtils {

Qt::AlignmentFlag GetAlignment(std::optional<DataTableAlignment> alignment) {
    using enum DataTableAlignment;
    // An empty optional equals none of the three, so a missing value fails here instead of falling
    // through to right alignment.
    DbC::AssureArgumentInRange("alignment", alignment == Left || alignment == Center || alignment == Right);
    return alignment == Left ? Qt::AlignLeft : alignment == Center ? Qt::AlignHCenter : Qt::AlignRight;
}

QString GetTextFontFamily(std::optional<TextFormatting> formatting) {
    DbC::AssureArgumentInRange("formatting", formatting == TextFormatting::None || formatting == TextFormatting::Bold);
    return formatting == TextFormatting::Bold ? Fonts::Bold : Fonts::Medium;
}

} // namespace Korvid::DataTableUtils
