/*
 * Tests a strip of tabs that scrolls the selected one towards the middle and draws a line under
 * it. The first tests check the arithmetic in TabStripGeometry without a window. The others show a
 * control 200 wide at (20, 20), drive it by mouse, wheel, touch, keys or properties, and compare
 * the strip's offset with the same arithmetic. Offsets are zero or negative, and window positions
 * add the control's 20 to them.
 */
#include "support/ui/AccessibleStates.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/tab_control/TabStripGeometry.h"

#include <QAccessible>
#include <QTest>

namespace Korvid {
namespace {

using namespace TabStripGeometry;

TEST(TabStripGeometry, CentresTheSelectedTabWithinTheEndsOfTheStrip) {
    const QList<qreal> widths{120, 80, 150};
    // The third tab starts at 200 and has its middle at 275, so centring it in 200 would need 100
    // - 275 = -175. The strip's end stops it at 200 - 350 = -150. A padding of 8 moves the line to
    // 208 and narrows it to 150 - 16 = 134.
    EXPECT_EQ(Centred(widths, 2, 200, 8), (Position{.Offset = -150, .SelectorOffset = 208, .SelectorWidth = 134}));
    EXPECT_EQ(Centred(widths, 1, 200, 0), (Position{.Offset = -60, .SelectorOffset = 120, .SelectorWidth = 80}));
    EXPECT_EQ(Centred(widths, 0, 200, 0), (Position{.Offset = 0, .SelectorOffset = 0, .SelectorWidth = 120}));
    EXPECT_EQ(Centred({50, 60}, 1, 200, 0)->Offset, 0);
    for (const int index : {-1, 3})
        EXPECT_EQ(Centred(widths, index, 200, 0), std::nullopt) << index;
    EXPECT_EQ(Centred(widths, 0, 1, 0), std::nullopt);
    EXPECT_EQ(TabWidths({260, 40}), (QList<qreal>{200, 40}));
    EXPECT_EQ(TabBoxes({120, 80}, -30, 40), (QList<QRectF>{{-30, 0, 120, 40}, {90, 0, 80, 40}}));
}

TEST(TabStripGeometry, AMoveTakesLongerTheFurtherItGoes) {
    // The expected times fit about 1.414 ms per unit, rounded and capped at 300: 150 gives 212 and
    // 0.5 gives 1, while 300 would give 424 and is cut. A change in the line's width counts like a
    // change in offset.
    const struct {
        qreal Distance;
        int Milliseconds;
    } cases[] = {{150, 212}, {5, 7}, {0.5, 1}, {300, 300}, {900, 300}, {0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(MoveDuration({}, {.Offset = -each.Distance}), each.Milliseconds) << each.Distance;
        EXPECT_EQ(MoveDuration({}, {.SelectorWidth = each.Distance}), each.Milliseconds) << each.Distance;
    }
}

class TabControlTest : public ControlsTest {
protected:
    // The model is the list of widths itself, so each tab's modelData is its width. The settings
    // are pasted into the TabControl as QML, and must be valid there.
    QQuickItem* ShowTabs(const QVariantList& widths, const QByteArray& settings = {}) {
        window.Window().setColor(Color(ApplicationStyle::General_IntensityWhiteX1));
        return Show(R"(Item {
            id: root
            property var widths
            TabControl {
                objectName: "tabs"
                x: 20; y: 20; width: 200
                model: root.widths
                selectionColor: Theme.Primary_Intensity500
                )" + settings +
                        R"(
                delegate: Rectangle {
                    id: tab
                    required property int index
                    required property real modelData
                    objectName: "tab" + index
                    implicitWidth: modelData
                    implicitHeight: 40
                    color: Theme.Neutral_Intensity100
                    border.color: Theme.General_IntensityWhiteX1
                    AppLabel { id: caption; anchors.centerIn: parent; text: "Tab " + (tab.index + 1) }
                    states: State {
                        name: "Selected"
                        PropertyChanges { target: caption; color: Theme.Primary_Intensity500 }
                    }
                }
            }
        })",
                    {{"widths", widths}});
    }

    QQuickItem* Strip() { return window.Find("tabs")->property("strip").value<QQuickItem*>(); }

    // The default argument is evaluated where the method is called, so a wait that fails can name
    // the test's line. The comparison is exact, so the wait ends when the strip has reached its
    // target.
    void WaitForOffset(qreal offset, std::source_location where = std::source_location::current()) {
        WaitUntil([&] { return Strip()->property("offset") == offset; }, TestPatience, where);
    }
};

TEST_F(TabControlTest, SelectingATabScrollsItIntoViewWithTheLineUnderIt) {
    ShowTabs({120, 80, 150});
    EXPECT_EQ(window.BoundsOf("tabs"), QRectF(20, 20, 200, 40));
    EXPECT_EQ(Strip()->property("implicitWidth"), 350);
    EXPECT_EQ(window.BoundsOf("Selector"), QRectF(20, 58, 120, 2));

    // The third tab starts where the control ends, so it is dragged into reach first.
    window.Drag({200, 40}, {100, 40});
    WaitForOffset(-100);
    // At an offset of -100 this tab spans 120 to 270 in the window, so its middle at 195 lies
    // before the control's end at 220.
    window.Click("tab2");
    WaitForOffset(-150);
    EXPECT_EQ(window.Find("tabs")->property("selectedIndex"), 2);
    EXPECT_EQ(window.BoundsOf("tab2"), QRectF(70, 20, 150, 40));
    EXPECT_EQ(window.BoundsOf("Selector"), QRectF(70, 58, 150, 2));
    EXPECT_EQ(window.Find("tab2")->state(), "Selected");
    EXPECT_EQ(window.Find("tab0")->state(), "Deselected");
    SaveInBothThemes("tab-control");

    // A notch towards the user brings back the tabs on the left.
    window.Wheel("tabs", 1);
    // One notch moves the strip by 120, from -150 to -30.
    WaitForOffset(-30);
    window.Click("tab0");
    WaitForOffset(0);
    EXPECT_EQ(window.BoundsOf("Selector"), QRectF(20, 58, 120, 2));
}

TEST_F(TabControlTest, AFingerPansTheStripWithoutSelecting) {
    ShowTabs({120, 80, 150});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A touch sequence is sent when its temporary is destroyed at the end of the statement, so the
    // press, each move and the release arrive as separate events.
    QTest::touchEvent(&window.Window(), screen.get()).press(0, {200, 40});
    for (int x = 190; x >= 100; x -= 10)
        QTest::touchEvent(&window.Window(), screen.get()).move(0, {x, 40});
    QTest::touchEvent(&window.Window(), screen.get()).release(0, {100, 40});
    WaitForOffset(-100);
    EXPECT_EQ(window.Find("tabs")->property("selectedIndex"), 0);

    QTest::touchEvent(&window.Window(), screen.get()).press(0, {150, 40});
    QTest::touchEvent(&window.Window(), screen.get()).release(0, {150, 40});
    WaitForOffset(-150);
    EXPECT_EQ(window.Find("tabs")->property("selectedIndex"), 2);
}

TEST_F(TabControlTest, AScreenReaderHearsWhichTabIsSelectedAndEachMoveOfTheArrows) {
    ShowTabs({120, 80, 150});
    // Collects every selected tab, not just the first, so comparing with a list of one also proves
    // that the others are deselected.
    const auto selected = [&] {
        QStringList tabs;
        for (const char* id : {"tab0", "tab1", "tab2"})
            if (QAccessible::queryAccessibleInterface(window.Find(id))->state().selected)
                tabs << id;
        return tabs;
    };
    EXPECT_EQ(selected(), QStringList{"tab0"});
    // The accessible state's own change, which a listening screen reader is sent.
    const auto left = SpyOnAccessibleState(window.Find("tab0"), "selected");
    const auto reached = SpyOnAccessibleState(window.Find("tab1"), "selected");
    ASSERT_TRUE(left && reached);
    window.Find("tabs")->forceActiveFocus(Qt::TabFocusReason);
    window.PressKey(Qt::Key_Right);
    EXPECT_EQ(selected(), QStringList{"tab1"});
    EXPECT_EQ(left->size(), 1);
    EXPECT_EQ(reached->size(), 1);
    window.PressKey(Qt::Key_Right);
    window.PressKey(Qt::Key_Right);
    EXPECT_EQ(selected(), QStringList{"tab2"}) << "the last tab stays selected";
}

TEST_F(TabControlTest, AnIndexThatIsNoTabsMovesNothing) {
    ShowTabs({120, 80, 150, 260}, "isTabBrandHeader: true; linePadding: 8; selectedIndex: 1");
    WaitForOffset(-60);
    // A tab of 260 is cut to 200. For the second tab, the line starts at 20 + 120 + 8 - 60 = 88
    // and is 80 - 16 = 64 wide.
    EXPECT_EQ(window.BoundsOf("tab3").width(), 200);
    EXPECT_EQ(Strip()->property("childrenWidths").value<QList<qreal>>(), (QList<qreal>{120, 80, 150, 200}));
    EXPECT_EQ(window.BoundsOf("Selector"), QRectF(88, 58, 64, 2));
    EXPECT_EQ(window.Find("tab1")->state(), "BrandSelected");
    EXPECT_EQ(window.Find("tab0")->state(), "BrandDeselected");

    for (const int index : {-1, 4, 9}) {
        window.Find("tabs")->setProperty("selectedIndex", index);
        window.Settle();
        EXPECT_EQ(Strip()->property("offset"), -60) << index;
        EXPECT_EQ(window.Find("tab1")->state(), "BrandDeselected") << index;
    }

    // The index is made valid first, since 1 also names a tab in the new model of two. Their 130
    // fit into 200, so the offset returns to 0. The line starts at 20 + 60 + 8 = 88 as before, so
    // only its width, 70 - 16 = 54, shows that it was updated.
    window.Find("tabs")->setProperty("selectedIndex", 1);
    window.Find("tabs")->setProperty("model", QVariantList{60, 70});
    WaitForOffset(0);
    EXPECT_EQ(Strip()->property("childrenWidths").value<QList<qreal>>(), (QList<qreal>{60, 70}));
    EXPECT_EQ(window.BoundsOf("Selector"), QRectF(88, 58, 54, 2));
    EXPECT_EQ(window.Find("tab1")->state(), "BrandSelected");
}

} // namespace
} // namespace Korvid
