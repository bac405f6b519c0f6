/*
 * Derives the columns from the widest tile, the rows from the number of tiles, and then fills the
 * cells row by row from the top left.
 */
#include "ui/theme/layouts/TileGrid.h"

namespace Korvid {

TileGrid TileGrid::Compute(const QList<QSizeF>& tiles, const Constraints& constraints) {
    if (tiles.isEmpty())
        return {};
    QSizeF largest(1, 0);
    for (const QSizeF& tile : tiles)
        largest = largest.expandedTo(tile);

    const auto& [width, height, columnSpacing, rowSpacing, isCompact] = constraints;
    // The extra spacing stands for the missing gap after the last column. Width 110, spacing 5 and
    // a widest tile of 30 give 115 / 35, cut to 3 columns of (110 - 10) / 3 = 33.3 each.
    const qsizetype columns = std::max<qsizetype>(1, (columnSpacing + width) / (columnSpacing + largest.width()));
    const qsizetype rows = isCompact ? 1 : (tiles.size() + columns - 1) / columns;
    const qreal rowGaps = rowSpacing * (rows - 1);
    const QSizeF cell((width - columnSpacing * (columns - 1)) / columns,
                      height && !isCompact ? (*height - rowGaps) / rows : largest.height());

    TileGrid grid{.NaturalSize = {largest.width(), rows * largest.height() + rowGaps}};
    for (qsizetype index = 0; index < std::min(tiles.size(), rows * columns); ++index) {
        const qsizetype row = index / columns;
        const QPointF corner(index % columns * (cell.width() + columnSpacing), row * (cell.height() + rowSpacing));
        grid.Cells += QRectF(corner, cell);
    }
    return grid;
}

} // namespace Korvid
