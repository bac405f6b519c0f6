#pragma once

#include "scripting/objects/Layout.h"
#include "ui/grid/ResponsiveGridLayoutData.h"

#include <QHash>
#include <QList>

#include <optional>
#include <span>

namespace Korvid {

/// One element card of a section as the conversion reads it: the layout its script gave and its running number on
/// the page.
struct LayoutCard {
    Korvid::Layout Layout;
    double SortOrder = 0;
    /// The element's id, which a refusal of the section's layout names.
    QString Id;
};

/// Turns the script layouts of one section's cards into grid positions for each width class. Keeps no state; any
/// thread. Errors go to the caller, and nothing partial is returned.
class DataConverter {
public:
    /// A configured column and the consecutive number, from 1, that it is compacted to.
    struct LayoutColumnMapping {
        int ConfiguredColumn = 0;
        int NewColumn = 0;
    };
    using ColumnMappings = QHash<int, LayoutColumnMapping>;

    /// A card, by its index in the input, and its completed, compacted position in one width class.
    struct SortedCard {
        qsizetype Card = 0;
        LayoutPosition Position;
        friend bool operator==(const SortedCard&, const SortedCard&) = default;
    };

    /// One entry per card, in input order. Sorting indexes run from `sectionSortOrder` on, in each class's own order.
    static QList<ResponsiveGridLayoutData> GetLayoutForCustomElementModels(std::span<const LayoutCard> cards,
                                                                           int sectionSortOrder);
    /// The section header: full width in every class, ranked with the section's first card.
    static ResponsiveGridLayoutData GetLayoutForSection(int sectionSortOrder);

    /// Completes the positions that the script left out, compacts the M and L columns, and orders the cards by
    /// column, then position (ties keep input order).
    static QList<SortedCard> CreateSortedCustomElements(std::span<const LayoutCard> cards, WidthSizeType widthSizeType);
    /// The layout's position in a width class, with its column compacted when mappings are given.
    static LayoutPosition GetLayoutPosition(const Layout& layout, WidthSizeType widthSizeType,
                                            const std::optional<ColumnMappings>& columnMappings = std::nullopt);
};

} // namespace Korvid
