/*
 * Checks the arithmetic that turns a content width and the layout data of the children into
 * rectangles. The width selects the class and its number of columns, the page layout limits and
 * centres it, and the children are then stacked by rank in the columns that they cover. Heights
 * come from a callback that gets the width of the child, so the tests use fixed numbers and need
 * no real elements.
 */
#include "ui/grid/GridGeometry.h"

#include "framework/errors/Exception.h"
#include "support/core/Printers.h"
#include "ui/grid/DemoChildren.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using P = ElementPositioning;
using testing::ElementsAre;

// Varies the cell in L alone and keeps S and M at full width. The default span of 4 is a third of
// the 12 columns.
ResponsiveGridLayoutData InL(int columnIndex, int span = 4) {
    return ResponsiveGridLayoutData::Get({0, 4, 0}, {0, 8, 0}, {columnIndex, span, 0});
}

// The limits 600 and 1240 belong to the wider class, so each is tested together with a value just
// below it.
TEST(GridGeometryTest, TheContentWidthChoosesTheClass) {
    const struct {
        qreal Width;
        WidthSizeType Class;
        int Columns;
    } cases[]{{599.99, WidthSizeType::S, 4},
              {600, WidthSizeType::M, 8},
              {1239.99, WidthSizeType::M, 8},
              {1240, WidthSizeType::L, 12}};
    for (const auto& [width, widthSizeType, columns] : cases)
        EXPECT_EQ(GridGeometry::GetWidthTypeAndNumberOfColumns({}, width), std::pair(widthSizeType, columns)) << width;
}

// Returns the width to use and the margin on the left. At 2000 a boxed page stops at 1600 and gets
// (2000 - 1600) / 2 = 200 on each side. A stretched one stops at 3120, which leaves 440 at a width
// of 4000. Below the limit the margin is 0.
TEST(GridGeometryTest, WideContentIsBoxedOrStretchedAndCentred) {
    const GridSettings boxed, stretched{.PageLayout = PageLayout::Stretched};
    const QList<ResponsiveGridLayoutData> plain{{}, {}};
    EXPECT_EQ(GridGeometry::ProcessWidth(boxed, plain, 2000), std::pair(1600.0, 200.0));
    EXPECT_EQ(GridGeometry::ProcessWidth(boxed, plain, 1500), std::pair(1500.0, 0.0));
    EXPECT_EQ(GridGeometry::ProcessWidth(stretched, plain, 4000), std::pair(3120.0, 440.0));
    // Cards in three L columns stretch a boxed page, whatever the class.
    const QList<ResponsiveGridLayoutData> thirds{InL(0), InL(4), InL(8)};
    EXPECT_EQ(GridGeometry::ProcessWidth(boxed, thirds, 2000), std::pair(2000.0, 0.0));
    // The same through Compute: the first child starts at the left edge because the three columns
    // have removed the margin.
    const auto data = GridGeometry::Compute(boxed, thirds, 2000, [](qsizetype, qreal) { return 10.0; });
    EXPECT_EQ(data.ChildrenPositions[0].x(), 0);
}

// A child goes below what already stands in its own columns, and a tall neighbour does not push it
// down. The second child starts at 20 + 16 = 36 and the third at 36 + 100 + 16 = 152, though the
// fourth reaches down to 336.
TEST(GridGeometryTest, ChildrenStackInTheirOwnColumns) {
    const GridSettings settings{.ColumnSpacing = 16, .RowSpacing = 16};
    const QList<qreal> heights{20, 100, 50, 300};
    const QList<ResponsiveGridLayoutData> children{
        // Without layout data: full width, ranked first.
        ResponsiveGridLayoutData::Default(),
        ResponsiveGridLayoutData::Get({0, 1, 1}, {}, {}),
        ResponsiveGridLayoutData::Get({0, 1, 2}, {}, {}),
        ResponsiveGridLayoutData::Get({1, 2, 1}, {}, {}),
    };
    // Sized beforehand because the callback writes by index, and the children are measured by
    // rank, which need not be their order in the list.
    QList<qreal> measuredWidths(children.size());
    const auto data = GridGeometry::Compute(settings, children, 568, [&](qsizetype index, qreal width) {
        measuredWidths[index] = width;
        return heights[index];
    });
    EXPECT_EQ(data.WidthSizeType, WidthSizeType::S);
    EXPECT_EQ(data.NumOfColumns, 4);
    // Columns of (568 - 3 * 16) / 4 = 130. The third child goes below the second, not below the tall fourth.
    EXPECT_THAT(data.ChildrenPositions, ElementsAre(QRectF(0, 0, 568, 20), QRectF(0, 36, 130, 100),
                                                    QRectF(0, 152, 130, 50), QRectF(146, 36, 276, 300)));
    // A child that spans two columns also gets the gap between them: 2 * 130 + 16 = 276.
    EXPECT_THAT(measuredWidths, ElementsAre(568, 130, 130, 276));
    // Down to the bottom of the tall card in column 1, not only of the lowest row's cards.
    EXPECT_EQ(data.SizeRequest, QSizeF(568, 336));
    // Without children the callback is not needed and may be empty. The width is kept and the
    // height is 0.
    EXPECT_EQ(GridGeometry::Compute(settings, {}, 568, {}).SizeRequest, QSizeF(568, 0));
}

// Results stay at the index of the child in the input, while the sorting index decides where it is
// placed. A width of 800 falls into M, where the child at index 7 has rank 9 and the one at index
// 8 has rank 8.
TEST(GridGeometryTest, ChildrenArePlacedByRankNotByTheirOrder) {
    // Three sections with one, two and three cards; in M the last two cards are ranked against their order.
    const QList<std::pair<qreal, ResponsiveGridLayoutData>> sample{
        {20, ResponsiveGridLayoutData::Get(P{0, 4, 1}, P{0, 8, 1}, P{2, 8, 1})},
        {50, ResponsiveGridLayoutData::Get(P{0, 4, 2}, P{0, 8, 2}, P{2, 8, 2})},
        {20, ResponsiveGridLayoutData::Get(P{0, 4, 3}, P{0, 8, 3}, P{2, 8, 3})},
        {70, ResponsiveGridLayoutData::Get(P{0, 4, 4}, P{0, 4, 4}, P{2, 4, 4})},
        {100, ResponsiveGridLayoutData::Get(P{0, 4, 5}, P{4, 4, 5}, P{6, 4, 5})},
        {20, ResponsiveGridLayoutData::Get(P{0, 4, 6}, P{0, 8, 6}, P{0, 12, 6})},
        {200, ResponsiveGridLayoutData::Get(P{0, 4, 7}, P{0, 4, 7}, P{0, 4, 7})},
        {90, ResponsiveGridLayoutData::Get(P{0, 4, 8}, P{4, 4, 9}, P{4, 4, 8})},
        {90, ResponsiveGridLayoutData::Get(P{0, 4, 9}, P{4, 4, 8}, P{8, 4, 9})},
    };
    QList<ResponsiveGridLayoutData> children;
    for (const auto& child : sample)
        children += child.second;
    const auto data = GridGeometry::Compute({.ColumnSpacing = 16, .RowSpacing = 16}, children, 800,
                                            [&](qsizetype index, qreal) { return sample[index].first; });
    // Stops here if the class is wrong, because the ranks looked at below are those of M.
    ASSERT_EQ(data.WidthSizeType, WidthSizeType::M);
    const auto &second = data.ChildrenPositions[7], &third = data.ChildrenPositions[8];
    EXPECT_EQ(second.x(), third.x());
    // The last child is 90 high and the row gap is 16, so the one ranked after it starts 106
    // further down.
    EXPECT_EQ(second.y(), third.y() + 90 + 16);
    // The left card is 200 high, the two on the right together 90 + 16 + 90 = 196, so the left one
    // sets the total height.
    EXPECT_EQ(data.SizeRequest.height(), data.ChildrenPositions[6].bottom());
}

// At 400 the four columns are 100 wide and have no gaps. A span of 8 from column 2 is cut to the
// two columns that remain. Column 9 with span 0 becomes the last column with span 1, and that
// child goes below the first, which already covers this column.
TEST(GridGeometryTest, OutOfGridPositionsArePulledIntoIt) {
    const QList<ResponsiveGridLayoutData> children{ResponsiveGridLayoutData::Get({2, 8, 0}, {}, {}),
                                                   ResponsiveGridLayoutData::Get({9, 0, 1}, {}, {})};
    const auto data = GridGeometry::Compute({}, children, 400, [](qsizetype, qreal) { return 10.0; });
    EXPECT_THAT(data.ChildrenPositions, ElementsAre(QRectF(200, 0, 200, 10), QRectF(300, 10, 100, 10)));
}

// Counts the different starting columns and not the spans: in L the children start at 0, 6 and 0,
// which makes 2 although the last one covers the full width. No children count as one column, and
// an unknown class is refused.
TEST(GridGeometryTest, TheNumberOfColumnsCountsTheColumnsInUse) {
    const QList<ResponsiveGridLayoutData> children{ResponsiveGridLayoutData::Get({}, P{0, 4, 0}, P{0, 6, 0}),
                                                   ResponsiveGridLayoutData::Get({}, P{4, 4, 1}, P{6, 6, 1}),
                                                   ResponsiveGridLayoutData::Get({}, P{4, 4, 2}, P{0, 12, 2})};
    EXPECT_EQ(GridGeometry::GetNumberOfColumns(children, WidthSizeType::S), 1);
    EXPECT_EQ(GridGeometry::GetNumberOfColumns(children, WidthSizeType::M), 2);
    EXPECT_EQ(GridGeometry::GetNumberOfColumns(children, WidthSizeType::L), 2);
    EXPECT_EQ(GridGeometry::GetNumberOfColumns({}, WidthSizeType::L), 1);
    EXPECT_THROW(GridGeometry::GetNumberOfColumns(children, static_cast<WidthSizeType>(4)), ArgumentException);
}

// Keeps the built-in sample data in step with the geometry: the same exchange of two ranks as
// above, this time taken from the demo list.
TEST(GridGeometryTest, TheDemoChildrenStackAsTheirSampleSays) {
    const auto& demo = DemoChildren::ChildrenDescription();
    QList<ResponsiveGridLayoutData> children;
    for (const auto& child : demo)
        children += child.LayoutData;
    const GridSettings settings{.ColumnSpacing = 16, .RowSpacing = 16};
    // The heights come from the sample and ignore the width that is offered. A width of 700 lies
    // between 600 and 1240 and gives M.
    const auto data =
        GridGeometry::Compute(settings, children, 700, [&](qsizetype index, qreal) { return demo[index].Height; });
    ASSERT_EQ(data.WidthSizeType, WidthSizeType::M);
    // In M the third card of the last section ranks before the second, in the same four columns right above it.
    const QRectF second = data.ChildrenPositions[7], third = data.ChildrenPositions[8];
    EXPECT_EQ(second.x(), third.x());
    EXPECT_EQ(second.y(), third.y() + 90 + 16);
    EXPECT_EQ(demo[8].Text, "Card 3 Section 3");
    // The list mixes section headers and cards, so the flag tells them apart: index 5 is a header,
    // and index 6 is the first card after it.
    EXPECT_TRUE(demo[5].IsSection);
    EXPECT_FALSE(demo[6].IsSection);

    const auto& sections = DemoChildren::InputData().Sections;
    // An ASSERT because the lines below index into the sections and would read past the end of a
    // shorter list.
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[2].CustomElements.size(), 4);
    EXPECT_EQ(sections[2].CustomElements[3].ToString(), "CustomElement: {Content=Card 4 Section 3 }");
    EXPECT_EQ(sections[1].CustomElements[1].LayoutPositions[1], (LayoutPosition{1, 0}));
}

} // namespace
} // namespace Korvid
