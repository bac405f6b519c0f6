/*
 * Shares a table's width among its columns, and derives from the result where each starts, which
 * are wide enough to show and how far they reach. A width of 0 marks a column left out, to which
 * `Starts` and `Extent` give neither room nor spacing.
 */
#include "ui/controls/table_control/TableColumns.h"

#include <numeric>

namespace Korvid::TableColumns {

QList<double> Widths(const QList<double>& requested, double width) {
    QList<double> weights(requested.size(), 0.0);
    double remaining = width - Reserve;
    qsizetype shown = 0;
    for (; shown < requested.size(); ++shown) {
        const double wanted = requested[shown];
        // The first column is taken even when it does not fit. After it, the first one that does
        // not fit or asks for nothing ends the row, and narrower ones behind it are left out too.
        if (shown > 0 && (remaining - wanted < 0 || wanted <= 0))
            break;
        weights[shown] = std::max(wanted, 0.0);
        remaining -= wanted;
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // From here on the requests count only as weights: 100 and 300 sharing an available 800 get
    // 200 and 600.
    const double available = std::max(width - Spacing * double(shown - 1), 0.0);
    QList<double> widths;
    for (const double weight : weights)
        widths += total > 0 ? available * weight / total : 0;
    return widths;
}

QList<double> Starts(const QList<double>& widths) {
    QList<double> starts;
    double x = 0;
    for (const double width : widths) {
        // A column left out gets the start of the next one: widths of 100, 0 and 50 give 0 and
        // then twice 100 + `Spacing`.
        starts += x;
        if (width > 0)
            x += width + Spacing;
    }
    return starts;
}

QList<int> Visible(const QList<double>& widths) {
    QList<int> columns;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        if (widths[column] >= MinimumShownWidth)
            columns += int(column);
    }
    return columns;
}

double Extent(const QList<double>& widths) {
    double extent = 0;
    for (const double width : widths) {
        if (width > 0)
            extent += (extent > 0 ? Spacing : 0) + width;
    }
    return extent;
}

} // namespace Korvid::TableColumns
