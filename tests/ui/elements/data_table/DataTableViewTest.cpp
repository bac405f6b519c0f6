#include "support/ui/ColorContrast.h"
#include "ui/elements/data_table/DataTableTest.h"

#include <QElapsedTimer>
#include <QTest>

namespace Korvid {
namespace {

class DataTableViewTest : public DataTableTest, public testing::WithParamInterface<WindowForm> {
protected:
    DataTableViewTest() : DataTableTest(GetParam().Window) {}

    bool IsPhone() const { return GetParam().Window.Idiom == FormFactor::Phone; }
};

TEST_P(DataTableViewTest, PagesWithItsButtonsAndScrollsSidewaysToACell) {
    // The second part's name cannot be formatted.
    TableSlot(uR"({ columns: columns.map((column, index) => index ? column : { ...column,
        format: part => { if (part.qty === 2) throw new Error("no name"); return part.name; } }) })"_s);
    ShowElements({ViewModel()});
    QQuickItem* const table = window.Find("dataTableElement:parts");
    EXPECT_EQ(window.TextOf("rowsCaption"), "1-5 of 12");
    // The table keeps 20 units under its last row, and the paging bar its own 5 below that.
    EXPECT_NEAR(window.BoundsOf("pageBack").top() - window.BoundsOf("row.p5").bottom(), 25, 0.5);
    EXPECT_FALSE(window.Property("pageBack", "isActive").toBool());
    EXPECT_EQ(window.Property("pageBack", "fillColor"),
              window.Styles().Colors()[ApplicationStyle::Neutral_Intensity300]);
    EXPECT_EQ(window.PressTaker("pageBack"), window.Find("pageBack")) << "nothing under it gets the tap";
    EXPECT_EQ(window.TextOf("rowsCaption"), "1-5 of 12");
    EXPECT_EQ(window.TextOf(window.Find("c_kind_r_p1")), "Filter");
    EXPECT_EQ(window.TextsIn(window.Find("row.p2")).count("Error"), 1);
    EXPECT_EQ(window.TextsIn(table).count("Error"), 1);
    // The error cell's mark and text start at its left padding.
    const QRectF failed = window.BoundsOf("c_name_r_p2");
    EXPECT_NEAR(window.BoundsOf(window.Find("title", window.Find("c_name_r_p2"))).left(), failed.left() + 5 + 24 + 8,
                0.5);
    // Right-aligned quantities end where their column does, less the padding.
    const QRectF quantity = window.BoundsOf(window.Find("text", window.Find("c_qty_r_p1")));
    EXPECT_NEAR(window.BoundsOf("c_qty_r_p1").right(), quantity.right(), 1);
    // The column titles stay readable on what lies behind them in either theme.
    for (const Theme theme : {Theme::Dark, Theme::Light}) {
        window.Device().SetTheme(theme);
        window.Settle();
        const QRectF title = window.BoundsOf("header.name");
        EXPECT_GE(ColorContrast(window.Property("header.name", "color").value<QColor>(),
                                window.ColorAt({title.left() + 4, title.center().y()})),
                  4.5)
            << (theme == Theme::Dark ? "dark" : "light");
    }
    SaveInBothThemes(u"data-table-"_s + GetParam().Name);

    window.Click("pageForward");
    EXPECT_EQ(window.TextOf("rowsCaption"), "6-10 of 12");
    window.Click("pageForward");
    EXPECT_EQ(window.TextOf("rowsCaption"), "11-12 of 12");
    EXPECT_TRUE(window.IsShown("row.p12"));
    EXPECT_FALSE(window.IsShown("row.p1")) << "only the current page has views";
    EXPECT_FALSE(window.Property("pageForward", "isActive").toBool());
    EXPECT_EQ(window.PressTaker("pageForward"), window.Find("pageForward"));
    EXPECT_EQ(window.TextOf("rowsCaption"), "11-12 of 12");
    // The two buttons stand close together: a tap at the edge of one is its own, not its neighbour's.
    const QRectF back = window.BoundsOf("pageBack");
    window.ClickAt({back.right() - 3, back.center().y()});
    EXPECT_EQ(window.TextOf("rowsCaption"), "6-10 of 12");
    window.Click("pageForward");

    // The table is wider than a phone: its end fades out, the fade reaching 16 into the table, also once scrolled
    // there.
    QQuickItem* const grid = window.Find("TableGrid");
    EXPECT_EQ(window.IsShown("fadingEdge", table), IsPhone());
    if (IsPhone())
        EXPECT_EQ(window.BoundsOf("fadingEdge").left(), window.BoundsOf(grid).right() - 16);
    EXPECT_EQ(window.Property(grid, "contentX").toDouble(), 0);
    ViewModel()->OnScrollTheElementEvent(u"c_serial_r_p11"_s);
    // Read before the event loop runs again: a busy machine may give the glide its first frames at any later read.
    EXPECT_TRUE(grid->property("gliding").toBool());
    EXPECT_EQ(grid->property("contentX").toDouble(), 0) << "it glides there, not in one jump";
    WaitUntil([&] { return !window.Property(grid, "gliding").toBool(); });
    window.Settle();
    const QRectF shown = window.BoundsOf(grid);
    const QRectF serial = window.BoundsOf("c_serial_r_p11");
    EXPECT_GE(serial.left(), shown.left() - 0.5);
    EXPECT_LE(serial.right(), shown.right() + 0.5);
    EXPECT_EQ(window.Property(grid, "contentX").toDouble() > 0, IsPhone());
    EXPECT_EQ(window.IsShown("fadingEdge", table), IsPhone()) << "scrolled to its end";
    if (IsPhone())
        SaveInBothThemes(u"data-table-scrolled-phone"_s);
    // A cell in view goes to the left edge too, as far as the table reaches.
    grid->setProperty("contentX", 0);
    ViewModel()->OnScrollTheElementEvent(u"c_kind_r_p11"_s);
    WaitUntil([&] { return !window.Property(grid, "gliding").toBool(); });
    window.Settle();
    EXPECT_EQ(std::abs(window.BoundsOf("c_kind_r_p11").left() - shown.left()) < 0.5, IsPhone());
}

// What meets a scroll to a cell on its way: it returns the column that the table should end at.
struct GlideMeeting {
    const char* Name;
    std::function<int(DataTableElementModel&, DataTableElementViewModel&)> Meet;
};

class DataTableGlideTest : public DataTableTest, public testing::WithParamInterface<GlideMeeting> {
protected:
    DataTableGlideTest() : DataTableTest({.Size = {400, 760}, .Idiom = FormFactor::Phone}) {}
};

// Each meeting comes before the event loop runs again, so that it meets the glide however busy the machine is: the
// glide ends where the last request puts the column as the table lies now.
TEST_P(DataTableGlideTest, AScrollToACellEndsAtTheColumnOfTheLastRequestAsTheTableLiesNow) {
    TableSlot();
    ShowElements({ViewModel()});
    QQuickItem* const grid = window.Find("TableGrid");
    ViewModel()->OnScrollTheElementEvent(u"c_serial_r_p1"_s);
    ASSERT_TRUE(grid->property("gliding").toBool());
    const int column = GetParam().Meet(*Model(), *ViewModel());
    WaitUntil([&] { return !window.Property(grid, "gliding").toBool(); });
    window.Settle();
    const double end = window.Property(grid, "contentWidth").toDouble() - window.Property(grid, "width").toDouble();
    EXPECT_GT(end, 0) << "the table is wider than its room";
    EXPECT_EQ(window.Property(grid, "contentX").toDouble(), ViewModel()->ScrollPositionForColumnImpl(column, -1));
    EXPECT_LE(window.Property(grid, "contentX").toDouble(), end);
    const QRectF shown = window.BoundsOf(grid);
    const QString cell =
        u"c_"_s + ViewModel()->Columns()[column]->Id() + u"_r_"_s + ViewModel()->CurrentRows()[0]->Id();
    EXPECT_GE(window.BoundsOf(cell).left(), shown.left() - 0.5);
    EXPECT_LE(window.BoundsOf(cell).right(), shown.right() + 0.5);
}

INSTANTIATE_TEST_SUITE_P(, DataTableGlideTest,
                         testing::Values(GlideMeeting{"AnotherRequest",
                                                      [](DataTableElementModel&, DataTableElementViewModel& viewModel) {
                                                          viewModel.OnScrollTheElementEvent(u"c_kind_r_p1"_s);
                                                          return 1;
                                                      }},
                                         // The serial number's column grows, and with it the way to the table's end.
                                         GlideMeeting{"AnUpdateThatWidensAColumn",
                                                      [](DataTableElementModel& model, DataTableElementViewModel&) {
                                                          auto columns = model.Columns();
                                                          columns[3].Chars = 24;
                                                          model.SetColumns(columns);
                                                          return 3;
                                                      }},
                                         GlideMeeting{"APageTurn",
                                                      [](DataTableElementModel&, DataTableElementViewModel& viewModel) {
                                                          viewModel.Forward()->ExecuteImpl();
                                                          return 3;
                                                      }}),
                         [](const testing::TestParamInfo<GlideMeeting>& info) { return info.param.Name; });

TEST_P(DataTableViewTest, RowsUpdatedToOtherDataOrAwayLeaveNoCellBehind) {
    TableSlot(u"{ rows: parts(3) }"_s);
    ShowElements({ViewModel()});
    EXPECT_EQ(window.TextOf(window.Find("c_kind_r_p1")), "Filter");
    for (const QString& rows : {u"[{ id: 'p1', data: [] }, ...parts(3).slice(1)]"_s, u"parts(1)"_s, u"[]"_s,
                                u"parts(2)"_s, u"[{ id: 'p1', data: [] }]"_s}) {
        SCOPED_TRACE(rows.toStdString());
        Redefine(u"{ rows: "_s + rows + u" }"_s);
        window.Settle();
        EXPECT_EQ(window.TakeWarnings(), QStringList());
    }
    EXPECT_TRUE(window.IsShown("row.p1"));
    EXPECT_FALSE(window.IsShown("row.p2"));
    // With nothing to show, the table keeps no room below it either.
    Redefine(u"{ columns: [], rows: [] }"_s);
    window.Settle();
    EXPECT_EQ(window.Property("TableGrid", "height").toDouble(), 0);
}

TEST_P(DataTableViewTest, AButtonCellDrawsItsButtonsAtTheColumnsEndAndATapRunsTheAction) {
    TableSlot(uR"({ columns: [columns[0], { id: "more", title: "", alignment: "right", size: { mode: "auto" },
        format: part => ({ type: "buttonCell", props: { actions: [{ type: "action", id: "order", icon: "stock-Part",
            caption: "Order", actionAsync: () => { globalThis.ordered = part.name; } }] } }) }] })"_s);
    ShowElements({ViewModel()});
    QQuickItem* const cell = window.Find("c_more_r_p2");
    ASSERT_TRUE(window.IsShown("order", cell));
    QQuickItem* const button = window.Find("order", cell);
    EXPECT_FALSE(window.Property(button, "primaryImageSource").toString().isEmpty());
    const QRectF bounds = window.BoundsOf(button);
    EXPECT_GE(bounds.width(), 24);
    EXPECT_NEAR(window.BoundsOf(cell).right() - 16, bounds.right(), 1) << "right-aligned, less the padding";
    EXPECT_EQ(window.PressTaker(button), button);
    SaveInBothThemes(u"data-table-buttons-"_s + GetParam().Name);

    window.Click(button);
    WaitUntil([&] { return js.Eval("globalThis.ordered") == "Part 2"; });
}

// A cell's round button keeps its icon clear of its disk, at rest, hovered and through the flash of a tap, in either
// theme, also when the theme changes under the pointer.
TEST_P(DataTableViewTest, AButtonCellKeepsItsIconVisibleWhenHoveredOrTappedInBothThemes) {
    TableSlot(uR"({ rows: parts(2), columns: [...columns.slice(0, 2), { id: "more", title: "", alignment: "center",
        format: part => ({ type: "buttonCell", props: { actions: [
            { type: "action", id: "order" + part.qty, icon: "stock-ShoppingCart", actionAsync: () => {} }] } }) }] })"_s);
    window.Device().SetTheme(Theme::Dark);
    ShowElements({ViewModel()});
    QQuickItem* button = window.Find("order1");
    const auto contrast = [&] {
        return ColorContrast(button->property("fillColor").value<QColor>(),
                             button->property("currentBackgroundColor").value<QColor>());
    };
    const auto worstContrast = [&](const std::function<void()>& action) {
        double worst = contrast();
        QElapsedTimer timer;
        timer.start();
        action();
        while (timer.elapsed() < 400) {
            worst = std::min(worst, contrast());
            QTest::qWait(5);
        }
        return worst;
    };
    for (const Theme theme : {Theme::Dark, Theme::Light, Theme::Dark}) {
        SCOPED_TRACE(theme == Theme::Dark ? "dark" : "light");
        EXPECT_GE(worstContrast([&] { window.Device().SetTheme(theme); }), 3);
        EXPECT_GE(worstContrast([&] { window.Hover(button); }), 3);
        EXPECT_EQ(button->property("currentBackgroundColor"), button->property("svgHoverColor"));
        EXPECT_GE(worstContrast([&] { window.Click(button); }), 3);
        window.SaveScreenshot(u"elements/data-table-button-hovered-"_s + GetParam().Name +
                              (theme == Theme::Dark ? u"-dark"_s : u"-light"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(, DataTableViewTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
