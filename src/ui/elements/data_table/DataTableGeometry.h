#pragma once

#include "ui/theme/text/DataTableUtils.h"

#include <QList>

namespace Korvid::DataTableGeometry {

/// What a column asks for: a fixed column its width, the others the width of their widest text.
struct ColumnRequest {
    DataTableColumnSizeMode Mode = DataTableColumnSizeMode::Auto;
    double Width = 0;
};

/// The left and right padding of a text in its cell, which a fixed column adds to its characters' width.
inline constexpr double CellPadding = 32;

/// Fixed and auto columns take what they ask for; stretch columns share what `available` leaves, each at least as
/// wide as its text. A table wider than `available` scrolls sideways.
QList<double> Widths(const QList<ColumnRequest>& columns, double available);

/// Where each column begins.
QList<double> Starts(const QList<double>& widths);

/// The horizontal scroll position that brings a cell starting at `left` to the left edge of a viewport of `viewport`
/// units, as far as the table's `total` width allows.
double ScrollPositionFor(double left, double viewport, double total);

} // namespace Korvid::DataTableGeometry
