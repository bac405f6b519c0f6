/*
 * Checks how tiles, wrapping rows, an info bar and an action bar share out a given width. TileGrid
 * and InfoBarGeometry are tested on plain sizes; the QML layouts are shown in a TestWindow, found
 * by objectName and measured again after a width, a property, the model or a child has changed.
 * The expected rectangles follow from sizes and gaps, so a changed gap shifts several of them at
 * once.
 */
#include "support/core/Printers.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/layouts/InfoBarGeometry.h"
#include "ui/theme/layouts/TileGrid.h"
#include "ui/theme/samples/NoteViewModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

TEST(LayoutsTest, TilesShareTheWidthInAsManyColumnsAsFit) {
    const QList<QSizeF> tiles = QList<QSizeF>(6, {60, 80}) << QSizeF(100, 20);
    TileGrid::Constraints constraints{.Width = 340, .ColumnSpacing = 5, .RowSpacing = 10};
    // The widest tile decides: three columns of 100 with gaps of 5 need 310 of the 340, four would
    // need 415. Each column then gets (340 - 2 * 5) / 3 = 110. The rows are as high as the tallest
    // tile, so the last one gets 80 although it asks for 20.
    const auto grid = TileGrid::Compute(tiles, constraints);
    EXPECT_EQ(grid.Cells[2], QRectF(230, 0, 110, 80));
    EXPECT_EQ(grid.Cells[6], QRectF(0, 180, 110, 80));
    EXPECT_EQ(grid.NaturalSize, QSizeF(100, 260));

    constraints.Height = 320;
    EXPECT_EQ(TileGrid::Compute(tiles, constraints).Cells[6], QRectF(0, 220, 110, 100));
    constraints.Width = 50;
    constraints.IsCompact = true;
    // Compact keeps the first row alone, at its own 80 rather than the 320 on offer. A tile wider
    // than the room still gets one column, cut to 50.
    EXPECT_THAT(TileGrid::Compute(tiles, constraints).Cells, ElementsAre(QRectF(0, 0, 50, 80)));
    EXPECT_EQ(TileGrid::Compute({}, constraints).NaturalSize, QSizeF(0, 0));
}

TEST(LayoutsTest, ACompactTileLayoutHidesLaterRowsUntilThereIsRoom) {
    TestWindow window;
    window.ShowQml(R"(Item { TileLayout {
        objectName: "tiles"; width: 330; isCompact: true
        Item { objectName: "tile"; visible: false }
        Repeater { model: 7; Item { objectName: "tile"; implicitWidth: 100; implicitHeight: 80 } }
    } })");
    // The hidden tile takes no cell, or only two of the three places in the first row would show a
    // tile.
    EXPECT_EQ(window.FindAll("tile").size(), 3);
    EXPECT_EQ(window.BoundsOf("tiles").height(), 80);
    window.Find("tiles")->setWidth(520);
    EXPECT_EQ(window.FindAll("tile").size(), 5);
    window.Find("tiles")->setProperty("isCompact", false);
    EXPECT_EQ(window.FindAll("tile").size(), 7);
    EXPECT_EQ(window.BoundsOf("tiles").height(), 165);
}

TEST(LayoutsTest, AFlexLayoutFollowsItsChildrenAlsoWhenTheyChangePlaces) {
    const auto list = Make<NoteViewModel>("list");
    const auto a = Make<NoteViewModel>("a", "120"), b = Make<NoteViewModel>("b", "90"),
               c = Make<NoteViewModel>("c", "60");
    list->SetSources({a, b, c});
    TestWindow window;
    QQuickItem* root = window.ShowQml(R"(Item { id: root; property var list; KorvidFlexLayout {
        objectName: "flex"; width: 200
        Repeater { model: root.list.Replies; Item {
            required property var viewModel
            objectName: viewModel.Id; visible: viewModel.IsVisible
            implicitWidth: Number(viewModel.Text); implicitHeight: 30
        } }
    } })",
                                      {{"list", QVariant::fromValue(list.get())}});
    // 120 + 5 + 90 is more than 200, so b starts a second row and c follows it at 90 + 5.
    EXPECT_EQ(window.BoundsOf("c"), QRectF(95, 35, 60, 30));
    EXPECT_EQ(window.BoundsOf("flex").height(), 65);

    list->SetSources({c, a, b});
    EXPECT_EQ(window.BoundsOf("a"), QRectF(65, 0, 120, 30));
    c->SetText("500");
    EXPECT_EQ(window.BoundsOf("c").width(), 200);

    root->setVisible(false);
    // c is hidden while its ancestors are, so its effective visibility does not change at this
    // moment; the layout still has to leave it out once the root is back.
    c->SetIsVisible(false);
    window.Settle();
    root->setVisible(true);
    EXPECT_EQ(window.BoundsOf("a").topLeft(), QPointF(0, 0));
    list->SetSources({});
    EXPECT_EQ(window.BoundsOf("flex").height(), 0);
}

TEST(LayoutsTest, AnInfoBarGoesFromOneLineToTwoColumnsToTwoHalves) {
    const InfoBarGeometry::Parts<qreal> widths{40, 100, 30, 60};
    const auto at = [&](qreal width) {
        return InfoBarGeometry::Compute(
            widths, [&](int part, qreal given) { return (part % 2 ? 20 : 10) * std::ceil(widths[part] / given); },
            width);
    };
    // 262 is the least width for one line: 40 + 8 + 100, a gap of 16, then 30 + 8 + 60.
    EXPECT_THAT(at(262).Bounds, ElementsAre(QRectF(0, 0, 40, 20), QRectF(48, 0, 100, 20), QRectF(164, 0, 30, 20),
                                            QRectF(202, 0, 60, 20)));
    // One less puts each label above its value, in columns as wide as their wider part: 100, then
    // 60 from 100 + 16 on.
    EXPECT_THAT(at(261).Bounds, ElementsAre(QRectF(0, 0, 40, 10), QRectF(0, 10, 100, 20), QRectF(116, 0, 30, 10),
                                            QRectF(116, 10, 60, 20)));
    // Those columns need 176, so 156 is halved instead: (156 - 16) / 2 = 70, where the value of
    // 100 takes two lines of 20.
    EXPECT_THAT(at(156).Bounds, ElementsAre(QRectF(0, 0, 40, 10), QRectF(0, 10, 70, 40), QRectF(86, 0, 30, 10),
                                            QRectF(86, 10, 60, 20)));
    EXPECT_EQ(at(156).Height, 50);
}

TEST(LayoutsTest, AnInfoBarWrapsRealLabelsAndNeedsFourOfThem) {
    TestWindow window;
    window.ShowQml(R"(Rectangle { InfoBarLayout {
        objectName: "bar"; width: 700
        FullTextLabel { text: "Customer" } FullTextLabel { objectName: "value"; text: "North Gate Water Works" }
        FullTextLabel { text: "Due" } FullTextLabel { text: "Tomorrow" }
    } })");
    const qreal line = window.BoundsOf("bar").height();
    window.Find("bar")->setWidth(200);
    // One line for the label and at least two for the wrapped value; the 1 leaves room for
    // rounding.
    EXPECT_GE(window.BoundsOf("bar").height(), 3 * line - 1);
    window.Find("bar")->setWidth(700);
    EXPECT_EQ(window.BoundsOf("bar").height(), line);

    delete window.Find("value");
    window.Settle();
    EXPECT_TRUE(window.TakeWarnings().join(u' ').contains("exactly four children"));
}

TEST(LayoutsTest, AMaximizedQuickActionBarLeavesThePageItsRoom) {
    TestWindow window({.Size = {1000, 600}});
    window.ShowQml(R"(Item { QuickActionBarLayout { objectName: "bar" } })");
    EXPECT_EQ(window.BoundsOf("bar").width(), 56);
    window.Find("bar")->setProperty("isMaximized", true);
    EXPECT_EQ(window.BoundsOf("bar").width(), 256);
    window.Resize({600, 600});
    // The window's width counts too: the bar gets 180 instead of 256 and leaves 420.
    EXPECT_EQ(window.BoundsOf("bar").width(), 180);
}

} // namespace
} // namespace Korvid
