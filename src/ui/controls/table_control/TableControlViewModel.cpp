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

QList<TableCell> TableControlViewModel::GetTableData(const TableControlModel::Data& data) {
    const int columns = int(data.Columns.size());
    QList<TableCell> cells;
    for (int column = 0; column < columns; ++column) {
        cells.append(TableCell{.Row = 0,
                               .Column = column,
                               .Id = "caption" + QString::number(column),
                               .Value = data.Columns[column].Header.isNull() ? u""_s : data.Columns[column].Header,
                               .TextColor = ApplicationStyle::Neutral_Intensity600,
                               .TextAlignment = data.Columns[column].TextAlignment});
    }
    cells.append(TableCell{.Row = 1, .Column = 0, .Span = columns, .IsSeparator = true});
    const int lines = int(std::min<qsizetype>(data.Rows.size(), EntriesLimit));
    for (int line = 0; line < lines; ++line) {
        const auto& row = data.Rows[line];
        const ApplicationStyle color = LineColorOf(row.Color);
        for (int column = 0; column < columns; ++column) {
            cells.append(TableCell{.Row = line + 2,
                                   .Column = column,
                                   .Id = u"c%1r%2"_s.arg(column).arg(line),
                                   .Value = row.Values[column],
                                   .TextColor = color,
                                   .TextAlignment = data.Columns[column].TextAlignment});
        }
    }
    if (data.Rows.size() > EntriesLimit)
        cells.append(TableCell{
            .Row = EntriesLimit + 2, .Column = 0, .Span = columns, .Id = u"additionalRow"_s, .Value = u"..."_s});
    return cells;
}

QList<double> TableControlViewModel::RequestedWidths() const {
    const double unit = Service::DeviceConfiguration->Body1() * 0.5;
    QList<double> widths;
    for (const auto& column : model_->TableData().Columns)
        widths += column.Width * unit;
    return widths;
}

QVariantList TableControlViewModel::LinesOf(const QList<TableCell>& cells) {
    QVariantList lines;
    int row = -1;
    for (const TableCell& cell : cells) {
        if (cell.Row != row) {
            row = cell.Row;
            lines += QVariantMap{{"isSeparator", cell.IsSeparator}, {"cells", QVariantList()}};
        }
        auto line = lines.back().toMap();
        auto lineCells = line["cells"].toList();
        lineCells += QVariantMap{{"column", cell.Column},
                                 {"span", cell.Span},
                                 {"id", cell.Id},
                                 {"value", cell.Value},
                                 {"textColor", int(cell.TextColor)},
                                 {"textAlignment", cell.TextAlignment}};
        line["cells"] = lineCells;
        lines.back() = line;
    }
    return lines;
}

} // namespace Korvid
