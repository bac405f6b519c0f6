/*
 * Checks how cards with complete, partial or no positions become cells of the grid in the width
 * classes S, M and L. The cards are first completed, compacted and ordered for one class at a
 * time; the resulting columns and ranks then turn into column index, span and sorting index. The
 * tests follow that path, from the value types over the sorted order to the finished layout data,
 * and end with the input that is refused.
 */
#include "ui/grid/DataConverter.h"

#include "framework/errors/KeyNotFoundException.h"
#include "support/core/Printers.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Not the same as LayoutPosition::Empty(), which is column 1 with position -1 and counts as
// placed. An undefined position is still to be filled in.
constexpr LayoutPosition Undefined = LayoutPosition::Undefined();

/// A card with the same position in every class.
LayoutCard Card(double sortOrder, LayoutPosition position = Undefined) {
    // The three entries stand for S, M and L in this order.
    return {{position, position, position}, sortOrder};
}

// The first value is the index of the card in the input list, so expectations can say which card
// went where. Plain pairs compare and print without further help.
std::pair<qsizetype, LayoutPosition> Pair(const DataConverter::SortedCard& card) {
    return {card.Card, card.Position};
}

// Runs the completion for a single class and keeps the order of its result, which is part of what
// the tests compare.
QList<std::pair<qsizetype, LayoutPosition>> Sorted(const QList<LayoutCard>& cards, WidthSizeType widthSizeType) {
    QList<std::pair<qsizetype, LayoutPosition>> result;
    for (const auto& card : DataConverter::CreateSortedCustomElements(cards, widthSizeType))
        result += Pair(card);
    return result;
}

TEST(DataConverterTest, PositionsPrintAndCompareByValue) {
    const ElementPositioning positioning{1, 2, 3};
    // The exact number is pinned, so a change to how the three values are mixed shows up here.
    EXPECT_EQ(qHash(positioning), 158400u);
    EXPECT_EQ(positioning.ToString(), "ElementPositioning: {ColumnIndex=1, ColumnSpan=2, SortingIndex=3 }");
    // The default is the full width in each class: 4, 8 and 12 columns from column 0.
    EXPECT_EQ(ResponsiveGridLayoutData::Default().ToString(),
              "S:ElementPositioning: {ColumnIndex=0, ColumnSpan=4, SortingIndex=0 },"
              "M:ElementPositioning: {ColumnIndex=0, ColumnSpan=8, SortingIndex=0 },"
              "L:ElementPositioning: {ColumnIndex=0, ColumnSpan=12, SortingIndex=0 }");
    EXPECT_EQ(ResponsiveGridLayoutData::Get({0, 4, 0}, {0, 8, 0}, {0, 12, 0}), ResponsiveGridLayoutData::Default());
    // One differing sorting index in M is enough to make the two unequal.
    EXPECT_NE(ResponsiveGridLayoutData::Get({0, 4, 0}, {0, 8, 1}, {0, 12, 0}), ResponsiveGridLayoutData::Default());

    const Layout empty{LayoutPosition::Empty(), LayoutPosition::Empty(), LayoutPosition::Empty()};
    EXPECT_EQ(empty.ToString(), "S:col:1, pos:-1, M:col:1, pos:-1, L:col:1, pos:-1");
    // Gives a changed copy; the next line checks that the source kept its own M position.
    const Layout moved = empty.WithWidthM({2, 3.5});
    EXPECT_EQ(empty.WidthM, LayoutPosition::Empty());
    EXPECT_EQ(moved, (Layout{LayoutPosition::Empty(), {2, 3.5}, LayoutPosition::Empty()}));
}

// One row of the table below. Expected lists the cards in their final order, each as input index
// and completed position.
struct CompletionCase {
    const char* Name;
    QList<LayoutCard> Cards;
    WidthSizeType Class;
    QList<std::pair<qsizetype, LayoutPosition>> Expected;
};

// An empty input passes even with a class that does not exist, because there is no card to place.
// With one card such a class is refused, as the last test shows.
TEST(DataConverterTest, CompletesCompactsAndOrdersOneClassAtATime) {
    // Short names for the table, where each row is run in one class.
    const auto L = WidthSizeType::L, M = WidthSizeType::M, S = WidthSizeType::S;
    // A filled-in position is the largest given position plus the card's sort order: with 4.0
    // given, sort order 2 becomes 6.0. Where no position is given the sum starts at 1, so sort
    // order 7 becomes 8.0. In the worked example for L, columns 1 and 3 hold a card each. Card 13
    // gets 1 + 13 = 14 and goes to column 1, card 14 gets 15 and goes to the other column, which
    // is then the shorter one. That column 3 is compacted to 2. The result is ordered by column,
    // then by position.
    const QList<CompletionCase> cases{
        {"an empty input, whatever the class", {}, static_cast<WidthSizeType>(7), {}},
        {"one card without configuration", {Card(7)}, M, {{0, {1, 8.0}}}},
        {"unconfigured cards follow their sort order, ties in input order",
         {Card(3), Card(1), Card(3)},
         S,
         {{1, {1, 2.0}}, {0, {1, 4.0}}, {2, {1, 4.0}}}},
        {"the largest position is where completion starts",
         {Card(0, {1, 5.0}), Card(0)},
         S,
         {{0, {1, 5.0}}, {1, {1, 5.0}}}},
        {"a column-less card is completed only beside a wholly undefined one (S)",
         {Card(1, {1, 1.0}), Card(2, {-1, 4.0})},
         S,
         {{1, {-1, 4.0}}, {0, {1, 1.0}}}},
        {"... and in M its column -1 compacts to 1",
         {Card(1, {1, 1.0}), Card(2, {-1, 4.0})},
         M,
         {{1, {1, 4.0}}, {0, {2, 1.0}}}},
        {"... but beside an undefined card it is completed as well",
         {Card(1, {1, 1.0}), Card(2, {-1, 4.0}), Card(3)},
         S,
         {{0, {1, 1.0}}, {1, {1, 6.0}}, {2, {1, 7.0}}}},
        {"M columns 2 and 3: the empty column 1 takes cards until it is ahead",
         {Card(1, {2, 1.0}), Card(2, {3, 1.0}), Card(3), Card(4), Card(5)},
         M,
         {{2, {1, 4.0}}, {3, {1, 5.0}}, {0, {2, 1.0}}, {4, {2, 6.0}}, {1, {3, 1.0}}}},
        {"L columns 1 and 3, the worked example",
         {Card(11, {1, 1.0}), Card(12, {3, 1.0}), Card(13), Card(14)},
         L,
         {{0, {1, 1.0}}, {2, {1, 14.0}}, {1, {2, 1.0}}, {3, {2, 15.0}}}},
        {"L columns 3 and 1: the second column is at least 2",
         {Card(1, {3, 1.0}), Card(2, {1, 1.0}), Card(3)},
         L,
         {{1, {1, 1.0}}, {2, {2, 4.0}}, {0, {3, 1.0}}}},
        {"three L columns that are not 1, 2, 3 take the unplaced cards themselves",
         {Card(1, {1, 1.0}), Card(2, {2, 1.0}), Card(3, {5, 1.0}), Card(4), Card(5)},
         L,
         {{0, {1, 1.0}}, {3, {1, 5.0}}, {1, {2, 1.0}}, {4, {2, 6.0}}, {2, {3, 1.0}}}},
        {"four L columns leave unplaced cards at -1, ahead of all",
         {Card(1, {1, 1.0}), Card(2, {2, 1.0}), Card(3, {3, 1.0}), Card(4, {4, 1.0}), Card(5)},
         L,
         {{4, {1, -1.0}}, {0, {2, 1.0}}, {1, {3, 1.0}}, {2, {4, 1.0}}, {3, {5, 1.0}}}},
        {"an empty position counts as placed and goes first in column 1",
         {Card(1, {1, 2.0}), Card(2, LayoutPosition::Empty())},
         L,
         {{1, {1, -1.0}}, {0, {1, 2.0}}}},
        {"S columns are not compacted", {Card(1, {2, 1.0}), Card(2, {1, 9.0})}, S, {{1, {1, 9.0}}, {0, {2, 1.0}}}},
    };
    // The name of the row is added to a failure, as the loop gives no other hint which case it
    // was.
    for (const auto& [name, cards, widthSizeType, expected] : cases)
        EXPECT_THAT(Sorted(cards, widthSizeType), ElementsAreArray(expected)) << name;
}

// The sorting index is the given start plus the card's rank in the class. In M the third card is
// completed into column 1 and so comes before the second: they get 11 and 12 from a start of 10.
// In S no card has a position, so the sort order alone decides. Two columns in use make cells of 4
// in M and of 6 in L.
TEST(DataConverterTest, GivesEveryCardItsCellInEachClass) {
    const QList<LayoutCard> cards{
        {{Undefined, {1, 1.0}, {1, 1.0}}, 11},
        {{Undefined, {2, 1.0}, {3, 1.0}}, 12},
        Card(13),
        Card(14),
    };
    const auto data = DataConverter::GetLayoutForCustomElementModels(cards, 10);
    using P = ElementPositioning;
    EXPECT_THAT(data, ElementsAre(ResponsiveGridLayoutData::Get(P{0, 4, 10}, P{0, 4, 10}, P{0, 6, 10}),
                                  ResponsiveGridLayoutData::Get(P{0, 4, 11}, P{4, 4, 12}, P{6, 6, 12}),
                                  ResponsiveGridLayoutData::Get(P{0, 4, 12}, P{0, 4, 11}, P{0, 6, 11}),
                                  ResponsiveGridLayoutData::Get(P{0, 4, 13}, P{4, 4, 13}, P{6, 6, 13})));
    // A section takes the full width in each class and uses the given index as it is.
    EXPECT_EQ(DataConverter::GetLayoutForSection(10),
              ResponsiveGridLayoutData::Get(P{0, 4, 10}, P{0, 8, 10}, P{0, 12, 10}));
    EXPECT_TRUE(DataConverter::GetLayoutForCustomElementModels({}, 10).isEmpty());
}

TEST(DataConverterTest, SpansFollowTheNumberOfColumns) {
    // (column index, span) in M and in L, card by card.
    using Cells = QList<std::pair<std::pair<int, int>, std::pair<int, int>>>;
    // The start index is 0 because sorting indexes are left out here; just column and span are
    // compared.
    const auto cells = [](const QList<LayoutCard>& cards) {
        Cells result;
        for (const auto& data : DataConverter::GetLayoutForCustomElementModels(cards, 0))
            result += {{data.WidthSizeTypeM.ColumnIndex, data.WidthSizeTypeM.ColumnSpan},
                       {data.WidthSizeTypeL.ColumnIndex, data.WidthSizeTypeL.ColumnSpan}};
        return result;
    };
    // A single column fills the grid even when it is configured as column 3, since compaction
    // makes it the first.
    EXPECT_THAT(cells({Card(1, {3, 1.0})}), ElementsAre(std::pair(std::pair(0, 8), std::pair(0, 12))));
    // Columns 1 and 5 become 1 and 2, so the cards share the width in halves: 4 of 8 in M and 6 of
    // 12 in L.
    EXPECT_THAT(cells({Card(1, {1, 1.0}), Card(2, {5, 1.0})}),
                ElementsAre(std::pair(std::pair(0, 4), std::pair(0, 6)), std::pair(std::pair(4, 4), std::pair(6, 6))));
    // Three M columns: every card full width, none starting halfway and reaching past the grid.
    EXPECT_THAT(cells({Card(1, {1, 1.0}), Card(2, {2, 1.0}), Card(3, {3, 1.0})}),
                ElementsAre(std::pair(std::pair(0, 8), std::pair(0, 4)), std::pair(std::pair(0, 8), std::pair(4, 4)),
                            std::pair(std::pair(0, 8), std::pair(8, 4))));
    // Columns 1, 2 and 5 with an unplaced card stay three thirds; the card joins the first.
    const QList<LayoutCard> threeAndOne{Card(1, {1, 1.0}), Card(2, {2, 1.0}), Card(3, {5, 1.0}), Card(4)};
    // The third card sits in configured column 5, which becomes the last third, 8 to 12. The card
    // without a position is at index 3 and starts at 0.
    EXPECT_EQ(cells(threeAndOne)[2].second, std::pair(8, 4));
    EXPECT_EQ(cells(threeAndOne)[3].second, std::pair(0, 4));

    // The refusal names the cards beyond the third column, by id or, without one, by place.
    QList<LayoutCard> fourColumns{Card(1, {1, 1.0}), Card(2, {2, 1.0}), Card(3, {3, 1.0}), Card(4, {7, 1.0}),
                                  Card(5, {5, 2.0})};
    // This card gets an id while the last one has none, so the message has to use both ways of
    // naming. The last card is "card 5" because places are counted from 1.
    fourColumns[3].Id = u"meter"_s;
    // Caught by hand because the test compares the message. ADD_FAILURE reports the case in which
    // nothing is thrown.
    try {
        DataConverter::GetLayoutForCustomElementModels(fourColumns, 0);
        ADD_FAILURE() << "five columns were accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "A section's cards can share at most 3 columns in the widest layout, not 5: "
                                   "card 5, \"meter\" stand beyond the third.");
    }
}

TEST(DataConverterTest, RefusesWhatIsNoWidthClassOrHasNoMapping) {
    // The cast makes a value that names no class; the two functions below refuse it with different
    // errors and messages.
    const auto invalid = static_cast<WidthSizeType>(0);
    const Layout layout{{1, 1.0}, {2, 1.0}, {3, 1.0}};
    try {
        DataConverter::GetLayoutPosition(layout, invalid);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ArgumentName(), "widthSizeType");
        EXPECT_EQ(error.Message(), "Unknown WidthSizeType!");
    }
    try {
        // One card is needed here, since an empty list is accepted whatever the class.
        DataConverter::CreateSortedCustomElements(QList{Card(1)}, invalid);
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Unknown WidthSizeType: 0");
    }
    // Has an entry for column 3 alone, which it turns into 1. L stands in column 3 and is mapped
    // while its position stays 1.0. S stands in column 1, which has no entry, and comes back
    // unchanged because S is not compacted. M stands in column 2 and throws for want of an entry.
    const DataConverter::ColumnMappings mappings{{3, {3, 1}}};
    EXPECT_EQ(DataConverter::GetLayoutPosition(layout, WidthSizeType::L, mappings), (LayoutPosition{1, 1.0}));
    EXPECT_EQ(DataConverter::GetLayoutPosition(layout, WidthSizeType::S, mappings), (LayoutPosition{1, 1.0}));
    EXPECT_THROW(DataConverter::GetLayoutPosition(layout, WidthSizeType::M, mappings), KeyNotFoundException);
}

} // namespace
} // namespace Korvid
