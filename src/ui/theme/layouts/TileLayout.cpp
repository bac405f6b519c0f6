/*
 * Gives the first tiles a cell and hides those for which the grid has none. The hidden ones are
 * remembered in overflow_, because the next pass must tell them from tiles that were hidden
 * elsewhere.
 */
#include "ui/theme/layouts/TileLayout.h"

#include "ui/theme/layouts/TileGrid.h"

namespace Korvid {

TileLayout::TileLayout(QQuickItem* parent) : SpacedLayout(parent) {
    connect(this, &TileLayout::isCompactChanged, this, &QQuickItem::polish);
}

void TileLayout::LayOut() {
    // Only the tiles that this layout hid itself come back; one that its own view hides stays hidden.
    auto tiles = Children();
    tiles.removeIf([this](QQuickItem* tile) { return !tile->isVisible() && !overflow_.contains(tile); });
    // The height counts only if it was set from outside. Otherwise height() is the implicit height
    // that the last pass set, and the rows would be fitted to an outdated result.
    const auto grid =
        TileGrid::Compute(ImplicitSizesOf(tiles), {.Width = width(),
                                                   .Height = heightValid() ? std::optional(height()) : std::nullopt,
                                                   .ColumnSpacing = columnSpacing_,
                                                   .RowSpacing = rowSpacing_,
                                                   .IsCompact = isCompact_});
    // Cleared only now, because the filter above still needs the tiles of the last pass.
    overflow_.clear();
    for (qsizetype index = 0; index < tiles.size(); ++index) {
        const bool hasCell = index < grid.Cells.size();
        tiles[index]->setVisible(hasCell);
        if (hasCell)
            Place(*tiles[index], grid.Cells[index]);
        else
            overflow_ += tiles[index];
    }
    setImplicitSize(grid.NaturalSize.width(), grid.NaturalSize.height());
}

} // namespace Korvid
