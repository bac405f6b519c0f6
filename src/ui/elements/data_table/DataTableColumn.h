#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/theme/text/DataTableUtils.h"

#include <QString>

#include <optional>

namespace Korvid {

class IJsObject;

/// One column of a data table as the script declares it: `{id, title, alignment, size: {mode, chars},
/// titleColorStyle}`. The column's `format` is applied by the script runtime before the model sees the rows.
struct DataTableColumn {
    QString Id;
    QString Title;
    DataTableAlignment Alignment = DataTableAlignment::Left;
    DataTableColumnSizeMode SizeMode = DataTableColumnSizeMode::Auto;
    ApplicationStyle TitleApplicationStyle = ApplicationStyle::Neutral_Intensity900;
    /// None without `size`; 0 for a size without `chars`.
    std::optional<int> Chars;

    /// The title's colour takes no part: a table whose columns compare equal keeps its columns and their views.
    bool operator==(const DataTableColumn& other) const {
        return Id == other.Id && Title == other.Title && Alignment == other.Alignment && SizeMode == other.SizeMode &&
               Chars == other.Chars;
    }

    /// Throws JsApiInvalidUsageException for an alignment or size that is not one of the known ones.
    static DataTableColumn FromScript(const IJsObject& column);
};

/// The colour of a column title or a formatted cell from the script's colour style; an absent or unknown name is
/// `General`. Throws ArgumentOutOfRangeException for a colour style that tables have no colour for.
ApplicationStyle DataTableColorOf(const QString& colorStyle);

/// Rounded to the nearest integer, halves to even, as the script's numbers are read everywhere in the table.
int RoundHalfToEven(double value);

} // namespace Korvid
