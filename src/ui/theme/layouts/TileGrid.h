#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace Korvid {

/// The geometry of equal cells: as many columns as the widest tile allows, stretched to the width.
struct TileGrid {
    struct Constraints {
        qreal Width = 0;
        /// Rows share a given height; without one they are as high as the highest tile.
        std::optional<qreal> Height;
        qreal ColumnSpacing = 0;
        qreal RowSpacing = 0;
        /// One row only.
        bool IsCompact = false;
    };

    /// `tiles` are their natural sizes.
    static TileGrid Compute(const QList<QSizeF>& tiles, const Constraints& constraints);

    /// One for each of the first tiles; a compact grid has none for the rest.
    QList<QRectF> Cells;
    /// Of one column, and of rows that are not stretched.
    QSizeF NaturalSize{0, 0};
};

} // namespace Korvid
