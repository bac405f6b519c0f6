/*
 * Finds how wide each column wants to be, given the texts it holds. Widths start from the bold
 * titles, each row's cells can only raise them, and a last pass rounds up and adds the padding.
 * The view model feeds the result to DataTableGeometry, which settles the final widths.
 */
#include "ui/elements/data_table/DataTableColumnMeasure.h"

#include "ui/elements/data_table/DataTableGeometry.h"
#include "ui/theme/text/Fonts.h"

#include <QFont>
#include <QFontMetricsF>

namespace Korvid::DataTableColumnMeasure {
namespace {

// As the cell views draw them: round buttons 16 apart, an error's icon 8 before its text, both inside the padding.
constexpr double ButtonSize = 24;
// The gap lies between buttons only, so three buttons take 3 × 24 + 2 × 16 = 104.
constexpr double ButtonSpacing = 16;
constexpr double ErrorIconWidth = 24 + 8;

QFontMetricsF MetricsOf(QLatin1StringView family, double size) {
    QFont font{QString(family)};
    // QFont takes only a pixel size above zero, hence the floor of 1.
    font.setPixelSize(std::max(1, qRound(size)));
    return QFontMetricsF(font);
}

} // namespace

QList<double> NaturalWidths(const QList<DataTableColumn>& columns,
                            const QList<std::shared_ptr<const DataTableRow>>& rows, double body1) {
    const QFontMetricsF regular = MetricsOf(Fonts::Medium, body1);
    const QFontMetricsF bold = MetricsOf(Fonts::Bold, body1);
    QList<double> widths;
    for (const DataTableColumn& column : columns)
        widths.append(bold.horizontalAdvance(column.Title));
    for (const auto& row : rows) {
        // A row may hold fewer cells than there are columns; the smaller count keeps both lists in
        // range.
        for (qsizetype index = 0; index < std::min<qsizetype>(widths.size(), row->Data.size()); ++index) {
            const DataTableCell* cell = row->Data[index].get();
            double width = 0;
            if (const auto* text = dynamic_cast<const PureTextCell*>(cell)) {
                width = regular.horizontalAdvance(text->Text);
            } else if (const auto* formatted = dynamic_cast<const FormattedTextCell*>(cell)) {
                width =
                    (formatted->Formatting == TextFormatting::Bold ? bold : regular).horizontalAdvance(formatted->Text);
            } else if (const auto* buttons = dynamic_cast<const ButtonCell*>(cell)) {
                const auto count = double(buttons->Actions.size());
                // Without the check, an empty cell would come out as -16.
                width = count > 0 ? count * ButtonSize + (count - 1) * ButtonSpacing : 0;
            } else if (const auto* error = dynamic_cast<const ErrorCell*>(cell)) {
                width = ErrorIconWidth + regular.horizontalAdvance(error->Message);
            }
            widths[index] = std::max(widths[index], width);
        }
    }
    // Rounding up keeps a fraction of a unit from cutting the text: 80.2 becomes 81 + 32 = 113.
    for (double& width : widths)
        width = std::ceil(width) + DataTableGeometry::CellPadding;
    return widths;
}

} // namespace Korvid::DataTableColumnMeasure
