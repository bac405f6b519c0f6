/*
 * Does the table's width arithmetic on plain numbers, with no state of its own. Starts and the
 * total for ScrollPositionFor build on what Widths returns.
 */
#include "ui/elements/data_table/DataTableGeometry.h"

#include <algorithm>
#include <numeric>

namespace Korvid::DataTableGeometry {

QList<double> Widths(const QList<ColumnRequest>& columns, double available) {
    QList<double> widths;
    double taken = 0;
    int stretching = 0;
    for (const ColumnRequest& column : columns) {
        widths.append(column.Width);
        if (column.Mode == DataTableColumnSizeMode::Stretch)
            ++stretching;
        else
            taken += column.Width;
    }
    if (stretching == 0)
        return widths;
    // With 600 available and 100 taken, two stretch columns get 250 each. If one has a text 300
    // wide it keeps 300, the other stays at 250, and the table grows to 650.
    const double share = std::max(0.0, available - taken) / stretching;
    for (qsizetype index = 0; index < columns.size(); ++index) {
        if (columns[index].Mode == DataTableColumnSizeMode::Stretch)
            widths[index] = std::max(share, columns[index].Width);
    }
    return widths;
}

QList<double> Starts(const QList<double>& widths) {
    QList<double> starts;
    double start = 0;
    for (const double width : widths) {
        starts.append(start);
        start += width;
    }
    return starts;
}

// A column at 500 in a table 700 wide, seen through 300, scrolls only to 400. The inner max keeps
// the upper bound from falling below 0, which std::clamp requires.
double ScrollPositionFor(double left, double viewport, double total) {
    return std::clamp(left, 0.0, std::max(0.0, total - viewport));
}

} // namespace Korvid::DataTableGeometry
