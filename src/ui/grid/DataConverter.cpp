/*
 * Turns the positions that scripts gave one section's cards into a start column, a span and a rank
 * for each width class. Each class runs the same steps on its own: gaps are filled, the columns of
 * M and L are renumbered from 1, the cards are sorted, and Rank writes the outcome back in input
 * order. The Handle functions differ in how a column becomes a start and a span. Card indexes tie
 * the steps together, so cards, layouts and results must stay parallel.
 */
#include "ui/grid/DataConverter.h"

#include "framework/errors/KeyNotFoundException.h"

#include <QSet>

#include <algorithm>

namespace Korvid {
namespace {

constexpr int NoColumn = -1;

// A position without a column, such as {-1, 2}, is not undefined here and starts no completion by
// itself. Once another card starts one, it is placed anew too.
bool IsUndefined(const LayoutPosition& position) {
    return position.Column == NoColumn && position.Position == -1.0;
}

const LayoutPosition& PositionIn(const Layout& layout, WidthSizeType widthSizeType) {
    switch (widthSizeType) {
    case WidthSizeType::S:
        return layout.WidthS;
    case WidthSizeType::M:
        return layout.WidthM;
    case WidthSizeType::L:
        return layout.WidthL;
    }
    throw ArgumentOutOfRangeException("widthSizeType", "Unknown WidthSizeType!");
}

Layout WithPosition(const Layout& layout, WidthSizeType widthSizeType, LayoutPosition position) {
    switch (widthSizeType) {
    case WidthSizeType::S:
        return layout.WithWidthS(position);
    case WidthSizeType::M:
        return layout.WithWidthM(position);
    case WidthSizeType::L:
        return layout.WithWidthL(position);
    }
    throw ArgumentOutOfRangeException("widthSizeType", "Unknown WidthSizeType!");
}

/// Fills the positions of one width class that the script left out, in place. Runs only when some card is wholly
/// undefined in that class.
class Completion {
public:
    // Both lists are kept by reference and must outlive the object. `cards` gives the running
    // number for the layout at the same index.
    Completion(QList<Layout>& layouts, std::span<const LayoutCard> cards, WidthSizeType widthSizeType)
        : layouts_(layouts), cards_(cards), class_(widthSizeType) {}

    void Run() {
        if (std::ranges::none_of(layouts_, [&](const Layout& layout) { return IsUndefined(At(layout)); }))
            return;
        // Filled-in positions count from the largest scripted one, over all columns, but at least
        // from 1. With scripted positions 0 and 4, a card with SortOrder 2 lands at 6.
        start_ = 1.0;
        for (const Layout& layout : layouts_)
            start_ = std::max(start_, At(layout).Position);

        // The column alone decides here: a card that gave a position but no column is placed as
        // well, and loses that position.
        QList<qsizetype> unplaced;
        QList<int> placedColumns;
        for (qsizetype card = 0; card < layouts_.size(); ++card) {
            const int column = At(layouts_[card]).Column;
            if (column == NoColumn)
                unplaced += card;
            else if (!placedColumns.contains(column))
                placedColumns += column;
        }
        if (class_ == WidthSizeType::S || placedColumns.size() <= 1) {
            // S has a single column; in M and L one placed column, or none, takes every unplaced card.
            const int column = class_ == WidthSizeType::S || placedColumns.isEmpty() ? 1 : placedColumns.first();
            for (const qsizetype card : unplaced)
                Place(card, column);
            return;
        }
        if (class_ == WidthSizeType::M) {
            DistributeOver({1, 2}, unplaced);
        } else if (placedColumns.size() == 2) {
            DistributeOver({std::max(1, placedColumns[0]), std::max(2, placedColumns[1])}, unplaced);
        } else if (placedColumns.size() == 3) {
            // Over the configured columns, whatever their numbers: 1, 2 and 5 must not gain a fourth column.
            std::ranges::sort(placedColumns);
            DistributeOver(placedColumns, unplaced);
        }
        // With four or more L columns nothing is completed; the conversion refuses such a section.
    }

private:
    const LayoutPosition& At(const Layout& layout) const { return PositionIn(layout, class_); }

    void Place(qsizetype card, int column) {
        layouts_[card] = WithPosition(layouts_[card], class_, {column, cards_[card].SortOrder + start_});
    }

    /// Each card goes to the emptiest column, counted over all cards; ties go to the first such column in `columns`,
    /// scanning from the last: this is how the two- and three-column rules break ties.
    void DistributeOver(const QList<int>& columns, const QList<qsizetype>& unplaced) {
        QList<int> counts;
        // Unplaced cards still carry NoColumn and count nowhere until they are placed.
        for (const int column : columns)
            counts += static_cast<int>(
                std::ranges::count_if(layouts_, [&](const Layout& layout) { return At(layout).Column == column; }));
        for (const qsizetype card : unplaced) {
            // The first column takes the card unless a later one holds fewer than its left
            // neighbour. With three columns holding 2, 1 and 1 cards, the next three cards go to
            // the second, the third and then the first.
            qsizetype chosen = 0;
            for (qsizetype index = columns.size() - 1; index > 0; --index) {
                if (counts[index] < counts[index - 1]) {
                    chosen = index;
                    break;
                }
            }
            Place(card, columns[chosen]);
            ++counts[chosen];
        }
    }

    QList<Layout>& layouts_;
    std::span<const LayoutCard> cards_;
    WidthSizeType class_;
    double start_ = 1.0;
};

// Numbers the distinct columns from 1 in ascending order: from 2, 5 and 5, column 2 becomes 1 and
// column 5 becomes 2.
DataConverter::ColumnMappings CompactColumns(const QList<Layout>& layouts, WidthSizeType widthSizeType) {
    QList<int> columns;
    for (const Layout& layout : layouts)
        columns += PositionIn(layout, widthSizeType).Column;
    std::ranges::sort(columns);
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    DataConverter::ColumnMappings mappings;
    for (qsizetype index = 0; index < columns.size(); ++index)
        mappings.insert(columns[index], {columns[index], static_cast<int>(index) + 1});
    return mappings;
}

using Positionings = QList<ElementPositioning>;

/// Applies `positioning(column)` to the sorted cards, ranking them from `sortingIndex` on.
template <class Positioning>
Positionings Rank(qsizetype count, const QList<DataConverter::SortedCard>& sorted, int sortingIndex,
                  const Positioning& positioning) {
    // Sized up front because cards are written by input index, not in sorted order. Sorted cards
    // 2, 0, 1 with a first rank of 5 leave the ranks 6, 7, 5 in the result.
    Positionings result(count);
    for (const auto& [card, position] : sorted) {
        const auto [columnIndex, columnSpan] = positioning(position.Column);
        result[card] = {columnIndex, columnSpan, sortingIndex++};
    }
    return result;
}

// The column plays no part in the placing, since each card covers all four columns, but it still
// comes first in the sort: cards of column 1 stand above those of column 2.
Positionings HandleSLayout(std::span<const LayoutCard> cards, int sortingIndex) {
    const auto sorted = DataConverter::CreateSortedCustomElements(cards, WidthSizeType::S);
    return Rank(cards.size(), sorted, sortingIndex, [](int) { return std::pair(0, 4); });
}

Positionings HandleMLayout(std::span<const LayoutCard> cards, int sortingIndex) {
    const auto sorted = DataConverter::CreateSortedCustomElements(cards, WidthSizeType::M);
    QSet<int> columns;
    for (const auto& card : sorted)
        columns.insert(card.Position.Column);
    // Halves only for exactly two columns. Otherwise every card is full width, also those beyond column 1, which
    // would otherwise start in the middle and reach past the grid.
    const bool onlySingleColumnUsed = cards.size() == 1 || columns.size() != 2;
    // Compaction has turned the two columns into 1 and 2, so scripted columns 2 and 7 also become
    // the left and the right half.
    return Rank(cards.size(), sorted, sortingIndex,
                [&](int column) { return onlySingleColumnUsed ? std::pair(0, 8) : std::pair(column == 1 ? 0 : 4, 4); });
}

Positionings HandleLLayout(std::span<const LayoutCard> cards, int sortingIndex) {
    const auto sorted = DataConverter::CreateSortedCustomElements(cards, WidthSizeType::L);
    // After compaction the largest number is the count of distinct columns. Starting from 1 keeps
    // the division below valid for an empty section.
    int numberOfColumns = 1;
    for (const auto& card : sorted)
        numberOfColumns = std::max(numberOfColumns, card.Position.Column);
    if (numberOfColumns > 3) {
        // The cards that stand beyond the third column are the ones to move.
        QStringList beyond;
        // These are compacted numbers: of the scripted columns 1, 2, 5 and 9, only the cards in 9
        // are named.
        for (const auto& card : sorted)
            if (card.Position.Column > 3)
                beyond += cards[card.Card].Id.isEmpty() ? Format("card {}", card.Card + 1)
                                                        : Format("\"{}\"", cards[card.Card].Id);
        throw ArgumentException(Format("A section's cards can share at most 3 columns in the widest layout, not {}: "
                                       "{} stand beyond the third.",
                                       numberOfColumns, beyond.join(u", "_s)));
    }
    // One column gets a span of 12, two get 6 and three get 4; with three, column 3 starts at 8.
    const int span = 12 / numberOfColumns;
    return Rank(cards.size(), sorted, sortingIndex,
                [&](int column) { return std::pair(std::min(column - 1, numberOfColumns - 1) * span, span); });
}

} // namespace

// The classes are sorted independently, so a card can rank differently in each. Three cards with a
// `sectionSortOrder` of 10 use the ranks 10 to 12, and a next section that starts below 13 would
// mix with them.
QList<ResponsiveGridLayoutData> DataConverter::GetLayoutForCustomElementModels(std::span<const LayoutCard> cards,
                                                                               int sectionSortOrder) {
    const auto s = HandleSLayout(cards, sectionSortOrder);
    const auto m = HandleMLayout(cards, sectionSortOrder);
    const auto l = HandleLLayout(cards, sectionSortOrder);
    QList<ResponsiveGridLayoutData> result;
    result.reserve(static_cast<qsizetype>(cards.size()));
    for (qsizetype card = 0; card < static_cast<qsizetype>(cards.size()); ++card)
        result += ResponsiveGridLayoutData::Get(s[card], m[card], l[card]);
    return result;
}

// GridGeometry::SortChildren settles the tie with the first card by child order, so the header
// must come before its cards among the grid's children.
ResponsiveGridLayoutData DataConverter::GetLayoutForSection(int sectionSortOrder) {
    return ResponsiveGridLayoutData::Get({0, 4, sectionSortOrder}, {0, 8, sectionSortOrder}, {0, 12, sectionSortOrder});
}

QList<DataConverter::SortedCard> DataConverter::CreateSortedCustomElements(std::span<const LayoutCard> cards,
                                                                           WidthSizeType widthSizeType) {
    if (cards.empty())
        return {};
    if (widthSizeType != WidthSizeType::S && widthSizeType != WidthSizeType::M && widthSizeType != WidthSizeType::L)
        throw Exception(Format("Unknown WidthSizeType: {}", static_cast<int>(widthSizeType)));
    QList<Layout> layouts;
    for (const LayoutCard& card : cards)
        layouts += card.Layout;
    // Must come before the compaction, or NoColumn would be numbered as a column of its own: -1
    // and 1 would become 1 and 2.
    Completion(layouts, cards, widthSizeType).Run();

    std::optional<ColumnMappings> mappings;
    if (widthSizeType != WidthSizeType::S)
        mappings = CompactColumns(layouts, widthSizeType);
    QList<SortedCard> sorted;
    for (qsizetype card = 0; card < layouts.size(); ++card)
        sorted += SortedCard{card, GetLayoutPosition(layouts[card], widthSizeType, mappings)};
    // Ties keep input order.
    std::ranges::sort(sorted, {}, [](const SortedCard& card) {
        // The sort is not stable, so the input index serves as the last key.
        return std::tuple(card.Position.Column, card.Position.Position, card.Card);
    });
    return sorted;
}

// Only the column is renumbered: with 5 mapped to 2, {5, 2.5} becomes {2, 2.5}.
LayoutPosition DataConverter::GetLayoutPosition(const Layout& layout, WidthSizeType widthSizeType,
                                                const std::optional<ColumnMappings>& columnMappings) {
    LayoutPosition position = PositionIn(layout, widthSizeType);
    if (widthSizeType == WidthSizeType::S || !columnMappings)
        return position;
    // Mappings made from the same completed layouts hold every column; others can lack one, and
    // that throws.
    const auto mapping = columnMappings->constFind(position.Column);
    if (mapping == columnMappings->cend())
        throw KeyNotFoundException(Format("Column {} has no mapping.", position.Column));
    position.Column = mapping->NewColumn;
    return position;
}

} // namespace Korvid
