/*
 * Works out the colours, cells and widths that a table's view binds to. The requested widths and
 * the width that the view reports give the column widths, from which follow the starts and the
 * choice of columns that get a view model. Line colours are resolved for the table as a whole and
 * shared by its columns.
 */
#include "ui/controls/table_control/TableControlViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {
namespace {

ApplicationStyle LineColorOf(const QString& colorStyle) {
    if (colorStyle.isNull())
        return ApplicationStyle::Neutral_Intensity900;
    const ApplicationStyle style = Service::ApplicationStyleManager->GetApplicationStyle(
        ParseColorStyle(colorStyle, ColorStyle::General), ColorIntensity::Intensity600);
    // A style without that shade has been reported; its black would vanish in a dark theme.
    return style == ApplicationStyle::General_IntensityBlack ? ApplicationStyle::General_IntensityBlackX1 : style;
}

} // namespace

// The column holds its table weakly, so the table may be gone, which gives 0 and 0. `value`
// likewise yields 0 for an index past the list, as when new data has fewer columns.
std::pair<double, double> TableColumnViewModel::Geometry() const {
    const auto table = table_.lock();
    if (!table)
        return {0, 0};
    return {table->ColumnStarts().value(column_), table->ColumnWidths().value(column_)};
}

QVariantMap TableColumnViewModel::CellAt(int line) const {
    if (line < 0 || line >= cells_.size())
        return {};
    const TableCell& cell = cells_[line];
    return {{u"id"_s, cell.Id},
            {u"value"_s, cell.Value},
            {u"textColor"_s, int(cell.TextColor)},
            {u"textAlignment"_s, cell.TextAlignment}};
}

QList<ApplicationStyle> TableControlViewModel::LineColorsOf(const TableControlModel::Data& data) {
    QList<ApplicationStyle> colors;
    // `first` needs a count within the list: 120 rows give 50 colours, 7 rows give 7.
    for (const auto& row : data.Rows.first(std::min<qsizetype>(data.Rows.size(), EntriesLimit)))
        colors += LineColorOf(row.Color);
    return colors;
}

QList<TableCell> TableControlViewModel::ColumnCells(const TableControlModel::Data& data,
                                                    const QList<ApplicationStyle>& lineColors, int column) {
    QList<TableCell> cells;
    if (column < 0 || column >= data.Columns.size())
        return cells;
    const TableControlModel::Column& header = data.Columns[column];
    cells.append(TableCell{.Line = 0,
                           .Column = column,
                           .Id = "caption" + QString::number(column),
                           .Value = header.Header.isNull() ? u""_s : header.Header,
                           .TextColor = ApplicationStyle::Neutral_Intensity600,
                           .TextAlignment = header.TextAlignment});
    // The smallest of the three keeps both lookups in the loop within their lists: 3 colours with
    // 80 rows give 3 lines.
    const int lines = int(std::min(lineColors.size(), std::min<qsizetype>(data.Rows.size(), EntriesLimit)));
    for (int line = 0; line < lines; ++line) {
        const auto& row = data.Rows[line];
        cells.append(TableCell{.Line = line + 1,
                               .Column = column,
                               .Id = u"c%1r%2"_s.arg(column).arg(line),
                               .Value = row.Values[column],
                               .TextColor = lineColors[line],
                               .TextAlignment = header.TextAlignment});
    }
    return cells;
}

QList<double> TableControlViewModel::RequestedWidths() const {
    // With a body size of 14 the unit is 7, and a column of width 10 requests 70.
    const double unit = Service::DeviceConfiguration->Body1() * 0.5;
    QList<double> widths;
    for (const auto& column : model_->TableData().Columns)
        widths += column.Width * unit;
    return widths;
}

} // namespace Korvid
