#include "ui/elements/data_table/DataTableColumn.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "scripting/objects/IJsObject.h"

#include <cfenv>
#include <cmath>

namespace Korvid {
namespace {

DataTableAlignment AlignmentOf(const QString& text) {
    if (text.isNull() || text == u"left")
        return DataTableAlignment::Left;
    if (text == u"center")
        return DataTableAlignment::Center;
    if (text == u"right")
        return DataTableAlignment::Right;
    throw JsApiInvalidUsageException(u"Not supported column alignment: "_s + Excerpt(text));
}

DataTableColumnSizeMode SizeModeOf(const QString& text) {
    if (text.isNull())
        throw JsApiInvalidUsageException(u"Missing size mode."_s);
    if (text == u"auto")
        return DataTableColumnSizeMode::Auto;
    if (text == u"stretch")
        return DataTableColumnSizeMode::Stretch;
    if (text == u"fixed")
        return DataTableColumnSizeMode::Fixed;
    throw JsApiInvalidUsageException(u"Not supported column size mode: "_s + Excerpt(text));
}

} // namespace

int RoundHalfToEven(double value) {
    // nearbyint follows the rounding mode, which is to nearest with ties to even unless someone changed it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

DataTableColumn DataTableColumn::FromScript(const IJsObject& column) {
    DataTableColumn result;
    QString alignment, titleColorStyle;
    JsObjectPtr size;
    column.GetProperties("id", result.Id, "title", result.Title, "alignment", alignment, "size", size,
                         "titleColorStyle", titleColorStyle);
    result.Alignment = AlignmentOf(alignment);
    result.TitleApplicationStyle = DataTableColorOf(titleColorStyle);
    if (!size)
        return result;
    QString mode;
    std::optional<double> chars;
    size->GetProperties("mode", mode, "chars", chars);
    result.SizeMode = SizeModeOf(mode);
    if (result.SizeMode == DataTableColumnSizeMode::Fixed && !chars)
        throw JsApiInvalidUsageException(u"chars are missing for size mode 'fixed'"_s);
    result.Chars = chars ? RoundHalfToEven(*chars) : 0;
    return result;
}

ApplicationStyle DataTableColorOf(const QString& colorStyle) {
    switch (ParseColorStyle(colorStyle, ColorStyle::General)) {
    case ColorStyle::Primary:
        return ApplicationStyle::Primary_Intensity500;
    case ColorStyle::Accent1:
        return ApplicationStyle::Accent1_Intensity600;
    case ColorStyle::Accent2:
        return ApplicationStyle::Accent2_Intensity400;
    case ColorStyle::Danger:
        return ApplicationStyle::Danger_Intensity400;
    case ColorStyle::Positive:
        return ApplicationStyle::Positive_Intensity500;
    case ColorStyle::Attention:
        return ApplicationStyle::Attention_Intensity500;
    case ColorStyle::Neutral:
        return ApplicationStyle::Neutral_Intensity700;
    case ColorStyle::General:
        return ApplicationStyle::Neutral_Intensity900;
    default:
        throw ArgumentOutOfRangeException(u"style"_s, u"A table has no colour for the style "_s + Excerpt(colorStyle));
    }
}

} // namespace Korvid
