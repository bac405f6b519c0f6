/*
 * Reads a script's table description into a Data value and publishes it as one change. Update
 * takes the columns first, since the rows are padded to their count, and the helpers throw on
 * input they can't accept. The new table is built in a local variable and set only after the last
 * check, so a throw halfway leaves the earlier columns and rows in place.
 */
#include "ui/controls/table_control/TableControlModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

#include <cmath>

namespace Korvid {
namespace {

QList<JsObjectPtr> EntriesOf(const IJsObject& props, const char* name) {
    const JsObjectPtr array = AsJsObject(props.GetProperty(name));
    if (!array || !array->IsArray())
        throw JsApiInvalidUsageException(QString("The table's '%1' is no array.").arg(name));
    QList<JsObjectPtr> entries;
    for (const Value& entry : array->ToArray()) {
        // The entry is appended before it is tested; a null one is discarded with the list by the
        // throw.
        if (!(entries += AsJsObject(entry)).back())
            throw JsApiInvalidUsageException(QString("An entry of the table's '%1' is no object.").arg(name));
    }
    return entries;
}

// A missing width means 0, while one that is no number throws; 0.4 rounds to 0 as well.
int WidthOf(const IJsObject& column) {
    const Value width = column.GetProperty("width");
    if (width.IsNullOrUndefined())
        return 0;
    const double number = width.DoubleOr(std::nan(""));
    // Halves go to the even neighbour.
    const double rounded = std::nearbyint(number);
    // Tested after rounding, because the cast below is undefined outside int's range: 2147483647.4
    // rounds down and passes, 2147483647.5 rounds up and is refused. A NaN stays NaN through the
    // rounding and fails here too.
    if (!std::isfinite(rounded) || rounded < INT32_MIN || rounded > INT32_MAX)
        throw JsApiInvalidUsageException("A column's width is no number that fits: " + Excerpt(width));
    return int(rounded);
}

int AlignmentOf(const QString& name) {
    // As the script writes it: "Right" is left.
    return name == u"right" ? Qt::AlignRight : name == u"center" ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

void TableControlModel::Update(const IJsObject& props) {
    SetId(props.GetOr("id", QString()));
    Data data;
    for (const JsObjectPtr& column : EntriesOf(props, "columns")) {
        data.Columns += {.Header = column->GetOr("caption", QString()),
                         .Width = WidthOf(*column),
                         .TextAlignment = AlignmentOf(column->GetOr("textAlignment", QString()))};
    }
    // The columns share the width in proportion to their widths from the first on: a first column that asks for none
    // would leave the whole table blank.
    if (!data.Columns.isEmpty() && data.Columns.front().Width < 1)
        throw JsApiInvalidUsageException("The first column needs a width of at least 1.");
    for (const JsObjectPtr& row : EntriesOf(props, "rows")) {
        const JsObjectPtr values = AsJsObject(row->GetProperty("values"));
        if (!values || !values->IsArray())
            throw JsApiInvalidUsageException("A row of the table has no array of 'values'.");
        Row line{.Color = row->GetOr("colorStyle", QString())};
        for (const Value& value : values->ToArray())
            line.Values += value.IsNullOrUndefined() ? QString() : value.ToString();
        // ColumnCells indexes the values by column without a check and relies on this padding:
        // with three columns, a row of one value gains two null strings. Surplus values stay but
        // belong to no column.
        while (line.Values.size() < data.Columns.size())
            line.Values += QString();
        data.Rows += std::move(line);
    }
    // Every update is announced, also one that changed nothing.
    if (!SetTableData(std::move(data)))
        TableData_.ReportChange();
}

} // namespace Korvid
