/*
 * Checks the layout of a collapsing header, first as plain arithmetic and then through the QML
 * view. LayOut places children in a grid for one state and yields column widths, row heights and a
 * frame per child; Interpolate blends an expanded and a collapsed layout for a given height. The
 * grade tells how far the height lies between the two, 0 being collapsed and 1 expanded. Header()
 * supplies the pair of states that several geometry tests share, and the view test repeats the
 * halfway case with real labels, whose measured sizes depend on the font.
 */
#include "support/core/Printers.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/DynamicCollapseGeometry.h"
#include "ui/pages/frame/views/DynamicLayout.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace DynamicCollapseGeometry;
using testing::ElementsAre;

Child Sized(qreal width, qreal height, Placement place) {
    return {.Size = {width, height}, .Place = place};
}

TEST(DynamicCollapseGeometryTest, AFillColumnTakesTheRestWhileOtherwiseAllColumnsAreScaled) {
    // The natural widths add up to 200, so a layout 300 wide has 100 to give away.
    const QList<Child> children{Sized(40, 10, {.Column = 0}), Sized(100, 20, {.Column = 1}),
                                Sized(60, 30, {.Column = 2})};
    // Columns 0 and 2 keep 40 and 60, and the fill column gets 300 - 40 - 60 = 200.
    EXPECT_THAT(LayOut(children, {.Rows = 1, .Columns = 3, .FillColumn = 1}, 300).ColumnWidths,
                ElementsAre(40, 200, 60));
    // Without a fill column the widths are multiplied by 300 / 200 = 1.5.
    EXPECT_THAT(LayOut(children, {.Rows = 1, .Columns = 3}, 300).ColumnWidths, ElementsAre(60, 150, 90));
    // A fill column that the grid lacks counts as none.
    EXPECT_THAT(LayOut(children, {.Rows = 1, .Columns = 3, .FillColumn = 7}, 300).ColumnWidths,
                ElementsAre(60, 150, 90));
    // With no width given nothing is stretched: the size is the sum of the columns by the tallest
    // child.
    const auto natural = LayOut(children, {.Rows = 1, .Columns = 3});
    EXPECT_THAT(natural.ColumnWidths, ElementsAre(40, 100, 60));
    EXPECT_EQ(natural.Size, QSizeF(200, 30));
}

TEST(DynamicCollapseGeometryTest, ChildrenSitInTheirCellsByAlignmentAndMargin) {
    // QMarginsF takes left, top, right, bottom, so this adds 10 to the width and 10 to the height
    // a child needs.
    const QMarginsF margin(4, 2, 6, 8);
    const QList<Child> children{
        Sized(100, 40, {.Row = 0, .Column = 0}),
        Sized(20, 10, {.Row = 1, .Column = 0, .Margin = margin, .Horizontal = Alignment::Center}),
        Sized(20, 10, {.Row = 1, .Column = 1, .Horizontal = Alignment::End, .Vertical = Alignment::Center}),
        Sized(500, 10, {.Row = 1, .Column = 0, .ColumnSpan = 5, .Vertical = Alignment::Start}),
        Sized(20, 300, {.Row = 0, .Column = 1, .RowSpan = 2, .Opacity = 0}),
    };
    const auto layout = LayOut(children, {.Rows = 2, .Columns = 2, .FillColumn = 1}, 150);
    // The spanning child sizes nothing, the invisible one neither: rows 40 and 10 + 2 + 8.
    EXPECT_THAT(layout.RowHeights, ElementsAre(40, 20));
    // Column 0 is as wide as its widest child that counts, 100. The fill column takes the
    // remaining 50, although its own child needs just 20.
    EXPECT_THAT(layout.ColumnWidths, ElementsAre(100 + 0, 50));
    EXPECT_EQ(layout.Frames[0].Rectangle, QRectF(0, 0, 100, 40));
    // The cell is 100 wide and starts at y = 40. Margins of 4 and 6 leave 90, so centring a width
    // of 20 adds 35 after the left margin, and the top margin gives y = 42.
    EXPECT_EQ(layout.Frames[1].Rectangle, QRectF(4 + 35, 42, 20, 10));
    // Column 1 runs from 100 to 150, so End puts the child at 150 - 20 = 130. Centring 10 in the
    // row of 20 adds 5 to y = 40.
    EXPECT_EQ(layout.Frames[2].Rectangle, QRectF(130, 45, 20, 10));
    // A span past the edge is cut there; an over-wide child gets the cell.
    EXPECT_EQ(layout.Frames[3].Rectangle, QRectF(0, 40, 150, 10));
    // A child with opacity 0 still gets a frame. It fills both rows of column 1, and its height of
    // 300 is cut to their 60.
    EXPECT_EQ(layout.Frames[4].Rectangle, QRectF(100, 0, 50, 60));
    EXPECT_EQ(layout.Size, QSizeF(150, 60));
}

TEST(DynamicCollapseGeometryTest, AnInvisibleChildSizesNothingButStillHasItsCell) {
    const QList<Child> children{Sized(80, 20, {.Column = 0}),
                                {.Size = {0, 0}, .Place = {.Column = 1}, .IsVisible = false}};
    const auto layout = LayOut(children, {.Rows = 1, .Columns = 2});
    EXPECT_THAT(layout.ColumnWidths, ElementsAre(80, 0));
    // The hidden child's column has no width, but its frame still starts after column 0 and has
    // the height of the row.
    EXPECT_EQ(layout.Frames[1].Rectangle, QRectF(80, 0, 0, 20));
}

/// A title that moves from the second row in 28 to the first row's second column in 14, and a subtitle that fades.
struct TwoStates {
    // Both layouts must list the same children in the same order, because frames are matched by
    // index.
    StateLayout Expanded, Collapsed;
};

// Frame 1 is the title and frame 2 the subtitle. Expanded, the rows are 40 and 34 + 8 + 8 = 50,
// which makes 90. The title spans both columns and so sizes no column, but it does size its row.
TwoStates Header() {
    const Grid grid{.Rows = 2, .Columns = 2, .FillColumn = 1};
    const Placement expandedTitle{.Row = 1,
                                  .Column = 0,
                                  .ColumnSpan = 2,
                                  .FontSize = 28,
                                  .Margin = {16, 8, 16, 8},
                                  .Horizontal = Alignment::Start};
    const Placement collapsedTitle{
        .Row = 0, .Column = 1, .FontSize = 14, .Horizontal = Alignment::Start, .Vertical = Alignment::Center};
    const Placement back{.Row = 0, .Column = 0};
    return {
        LayOut({Sized(40, 40, back), Sized(200, 34, expandedTitle), Sized(10, 10, {.Row = 1, .Column = 1})}, grid, 400),
        LayOut(
            {Sized(40, 40, back), Sized(100, 17, collapsedTitle), Sized(10, 10, {.Row = 1, .Column = 1, .Opacity = 0})},
            grid, 400)};
}

TEST(DynamicCollapseGeometryTest, HalfwayAFontIsTheCollapsedOneScaledAndTheRestLiesBetween) {
    const auto [expanded, collapsed] = Header();
    ASSERT_EQ(expanded.Size.height(), 90);
    // The faded subtitle leaves the second row empty.
    ASSERT_EQ(collapsed.Size.height(), 40);

    // The heights are 40 and 90, so 65 gives a grade of (65 - 40) / 50 = 0.5.
    const auto half = Interpolate(expanded, collapsed, 65);
    EXPECT_EQ(half.Grade, 0.5);
    const CurrentFrame& title = half.Frames[1];
    // Halfway between 14 and 28 is 21, expressed as the collapsed size 14 times a scale of 1.5. A
    // caller that uses the font size without the scale shows the text too small.
    EXPECT_EQ(title.FontSize, 14);
    EXPECT_EQ(title.Scale, 1.5);
    EXPECT_EQ(title.Margin, QMarginsF(8, 4, 8, 4));
    // Its visible top left lies halfway between (40, 11.5) and (16, 48).
    const QRectF visible(title.Rectangle.center() - QPointF(title.Rectangle.width(), title.Rectangle.height()) * 0.75,
                         title.Rectangle.size() * 1.5);
    // The frame's rectangle is unscaled and the scale works about its centre. The visible corner
    // therefore lies 1.5 / 2 = 0.75 of the size away from the centre.
    EXPECT_DOUBLE_EQ(visible.left(), 28);
    EXPECT_DOUBLE_EQ(visible.top(), 29.75);
    EXPECT_EQ(half.Frames[2].Opacity, 0.5);
    EXPECT_EQ(half.Size.height(), 65);
    // The expanded size stays available at other heights, for parts that must not shrink with the
    // header.
    EXPECT_EQ(half.ExpandedSize, QSizeF(400, 90));

    // At the expanded end the frame switches to the real font size of 28 with scale 1, instead of
    // 14 scaled by 2.
    const auto full = Interpolate(expanded, collapsed, 90);
    EXPECT_EQ(full.Frames[1].FontSize, 28);
    EXPECT_EQ(full.Frames[1].Scale, 1);
    EXPECT_EQ(full.Frames[1].Rectangle, expanded.Frames[1].Rectangle);
    EXPECT_EQ(full.Frames[2].Opacity, 1);
    EXPECT_EQ(Interpolate(expanded, collapsed, 40).Frames[1].Rectangle, collapsed.Frames[1].Rectangle);
}

TEST(DynamicCollapseGeometryTest, BeyondTheExpandedHeightPlacesMoveOnWhileSizesStay) {
    const auto [expanded, collapsed] = Header();
    // (115 - 40) / 50 = 1.5, so the grade isn't capped at 1 when the header is pulled taller.
    const auto taller = Interpolate(expanded, collapsed, 115);
    EXPECT_EQ(taller.Grade, 1.5);
    EXPECT_EQ(taller.Frames[1].Rectangle.size(), expanded.Frames[1].Rectangle.size());
    EXPECT_GT(taller.Frames[1].Rectangle.y(), expanded.Frames[1].Rectangle.y());
    // The margin goes from 0 to 16 and carries on at the same rate: 16 * 1.5 = 24.
    EXPECT_EQ(taller.Frames[1].Margin.left(), 16 + 8);
}

TEST(DynamicCollapseGeometryTest, EqualHeightsShowTheExpandedStateAndEasingsShapeFontAndOpacity) {
    const QList<Child> same{Sized(30, 20, {.FontSize = 12, .Margin = {1, 1, 1, 1}})};
    const auto layout = LayOut(same, {});
    auto collapsedPlace = same;
    // Just the left and right margins change, so both states stay 20 + 1 + 1 = 22 high and there
    // is no height range to divide by.
    collapsedPlace[0].Place.Margin = {5, 1, 5, 1};
    // The height of 0 lies below both layouts, yet the grade is 1 and the expanded margins are
    // used.
    const auto current = Interpolate(layout, LayOut(collapsedPlace, {}), 0);
    EXPECT_EQ(current.Grade, 1);
    EXPECT_EQ(current.Frames[0].Margin, QMarginsF(1, 1, 1, 1));

    const auto [expanded, collapsed] = Header();
    Easing quad;
    quad.FontSize = QEasingCurve(QEasingCurve::InQuad);
    quad.Opacity = QEasingCurve(QEasingCurve::InQuad);
    // Easings go by child index, and the first child gets the default. InQuad turns 0.5 into 0.25,
    // so the font is 14 + 0.25 * 14 = 17.5, a scale of 1.25.
    const auto eased = Interpolate(expanded, collapsed, 65, {{}, quad, quad});
    EXPECT_EQ(eased.Frames[1].Scale, 1.25);
    EXPECT_EQ(eased.Frames[2].Opacity, 0.25);
}

TEST(DynamicCollapseGeometryTest, LayoutOptionsReadTheirNamesAndNothingForNoText) {
    EXPECT_EQ(LayoutOptionsOrNull(""), std::nullopt);
    // Names are matched without regard to case, an AndExpand ending is dropped, and an unknown
    // name throws.
    EXPECT_EQ(LayoutOptionsOrNull("Center"), Alignment::Center);
    EXPECT_EQ(LayoutOptionsOrNull("EndAndExpand"), Alignment::End);
    EXPECT_EQ(LayoutOptionsOrNull("fill"), Alignment::Fill);
    EXPECT_THROW(LayoutOptionsOrNull("Middle"), FormatException);
}

// The back rectangle gives an expanded layout alone and keeps its place when collapsed, where its
// 40 decides the height. The subtitle is the one child with an easing, so the title moves
// linearly.
constexpr char HeaderQml[] = R"(import Tambrel.Pages
Rectangle {
    color: Theme.General_IntensityWhiteX1
    property alias header: header
    DynamicCollapseView {
        id: header
        objectName: "header"; width: 400
        rows: 2; columns: 2; fillColumn: 1
        headerBackgroundControl: Rectangle { objectName: "background"; color: Theme.Primary_Intensity100 }
        Rectangle {
            objectName: "back"; implicitWidth: 40; implicitHeight: 40; color: Theme.Primary_Intensity500
            DynamicCollapseView.expandedLayout: DynamicLayout {}
        }
        AppLabel {
            objectName: "title"; text: "Pump station 7"; color: Theme.Neutral_Intensity900
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; columnSpan: 2; fontSize: 28; margins: 16; horizontalOptions: "Start"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                column: 1; fontSize: 14; leftMargin: 8; horizontalOptions: "Start"; verticalOptions: "Center"
            }
        }
        AppLabel {
            objectName: "subtitle"; text: "Inspection due"; color: Theme.Neutral_Intensity600
            DynamicCollapseView.expandedLayout: DynamicLayout { column: 1; leftMargin: 8; verticalOptions: "Center" }
            DynamicCollapseView.collapsedLayout: DynamicLayout { column: 1; opacity: 0; verticalOptions: "Center" }
            DynamicCollapseView.easing: DynamicEasing { opacity.type: Easing.InQuad }
        }
    }
})";

TEST(DynamicCollapseViewTest, AskForBothHeightsAndPlaceItsChildrenForTheHeightItIsGiven) {
    for (const bool dark : {false, true}) {
        TestWindow window;
        if (dark)
            window.Device().SetTheme(Theme::Dark);
        window.ShowQml(HeaderQml);
        QQuickItem* header = window.Find("header");
        const qreal expanded = header->property("expandedHeight").toReal();
        const qreal collapsed = header->property("collapsedHeight").toReal();
        // Unless told otherwise the view asks for its expanded height. Both heights can be read
        // before a height is set.
        EXPECT_EQ(header->implicitHeight(), expanded);
        EXPECT_EQ(collapsed, 40);
        EXPECT_GT(expanded, 40 + 28);
        EXPECT_EQ(window.Property("title", "font.pixelSize"), 28);
        // x is the margin of 16, and y is the first row of 40 plus the same margin.
        EXPECT_EQ(window.BoundsOf("title").topLeft(), QPointF(16, 56));
        EXPECT_EQ(window.Property("subtitle", "opacity"), 1);

        // The midpoint is computed from the measured heights, so the grade is exactly 0.5 whatever
        // the font makes of the title.
        header->setHeight((expanded + collapsed) / 2);
        window.Settle();
        EXPECT_EQ(header->property("grade"), 0.5);
        EXPECT_EQ(window.Property("title", "font.pixelSize"), 14);
        EXPECT_EQ(window.Property("title", "scale"), 1.5);
        // InQuad applied to 0.5 gives 0.25, while the title above, without an easing, is at the
        // linear 1.5.
        EXPECT_EQ(window.Property("subtitle", "opacity"), 0.25);
        // The background keeps its expanded size, anchored to the bottom.
        EXPECT_EQ(window.BoundsOf("background"), QRectF(0, header->height() - expanded, 400, expanded));
        window.SaveScreenshot(dark ? "pages/dynamic_collapse_half_dark" : "pages/dynamic_collapse_half");

        header->setHeight(collapsed);
        window.Settle();
        EXPECT_EQ(window.Property("title", "scale"), 1);
        // The first column of 40 plus the collapsed left margin of 8.
        EXPECT_EQ(window.BoundsOf("title").left(), 48);
        EXPECT_EQ(window.Property("subtitle", "opacity"), 0);
        if (!dark)
            window.SaveScreenshot("pages/dynamic_collapse_collapsed");

        // A longer title is measured again in both states.
        window.Find("title")->setProperty("text", "Pump station 7 in the northern quarter");
        header->setHeight(expanded);
        window.Settle();
        EXPECT_EQ(window.Property("title", "font.pixelSize"), 28);
        // The margins leave 400 - 2 * 16 = 368. The title is aligned to Start and so takes its
        // text's width up to that limit; the 1 is tolerance for measured text.
        EXPECT_GT(window.BoundsOf("title").width(), 400 - 32 - 1);
    }
}

} // namespace
} // namespace Korvid
