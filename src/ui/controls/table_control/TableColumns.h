#pragma once

#include <QList>

namespace Korvid::TableColumns {

/// Between two shown columns.
inline constexpr double Spacing = 6;
/// Kept free of columns at the end of the table.
inline constexpr double Reserve = 16;

/// The widths of a table's columns in `width`. The shown columns are those from the first on that fit their requested
/// widths into the width less the reserve; the first always shows. They share the width in proportion to their
/// requests, and the others get 0, as does every column after one that requests nothing.
QList<double> Widths(const QList<double>& requested, double width);

/// Where each column starts.
QList<double> Starts(const QList<double>& widths);

/// Narrower than any glyph of the body text, or the ellipsis that a cut text ends with: a label there shows nothing.
inline constexpr double MinimumShownWidth = 3;

/// The columns whose labels can show anything.
QList<int> Visible(const QList<double>& widths);

/// From the first column's start to the end of the last one that has a width.
double Extent(const QList<double>& widths);

} // namespace Korvid::TableColumns
