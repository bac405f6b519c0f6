#include "support/core/Await.h"
#include "support/ui/TestWindow.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// How a person meets a page that is busy for a moment, and what the page does meanwhile.
struct BusyPage {
    const char* Name;
    std::function<void(TestWindow&)> Meet;
    bool HoldsClicks = true;
    /// Whether another page comes over this one before it is no longer busy.
    bool IsCovered = false;
    int Clicks = 0;
    /// Of the checkbox below the button.
    int CheckClicks = 0;
};

void PrintTo(const BusyPage& page, std::ostream* stream) {
    *stream << page.Name;
}

/// A page with a button and a checkbox under an area that keeps them while the page is busy, and a page that can come
/// over it.
class BusyPageFixture : public testing::Test {
protected:
    BusyPageFixture() {
        page = window.ShowQml(R"(
            Item {
                id: page
                property int clicks
                property bool busy: true
                property bool holds: true
                property bool covered
                property int coverClicks
                property int checkClicks
                Item {
                    id: scope
                    anchors.fill: parent
                    MouseArea { objectName: "save"; width: 200; height: 60; onClicked: ++page.clicks }
                    MouseArea { y: 100; width: 200; height: 60; onClicked: ++page.checkClicks }
                    InputBlockerArea {
                        objectName: "blocker"
                        anchors.fill: parent
                        visible: page.busy
                        scope: scope
                        holdsClicks: page.holds
                    }
                }
                Rectangle {
                    anchors.fill: parent; visible: page.covered; color: "white"
                    MouseArea { anchors.fill: parent; onClicked: ++page.coverClicks }
                }
            })");
    }
    int Clicks() const { return page->property("clicks").toInt(); }

    TestWindow window;
    QQuickItem* page = nullptr;
};

class InputBlockerAreaTest : public BusyPageFixture, public testing::WithParamInterface<BusyPage> {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaTest,
    testing::Values(
        BusyPage{"AClick", [](TestWindow& window) { window.ClickAt({100, 30}); }, true, false, 1},
        BusyPage{"TwoClicksInTwoPlaces",
                 [](TestWindow& window) {
                     window.ClickAt({100, 30});
                     window.ClickAt({100, 130});
                 },
                 true, false, 1, 1},
        BusyPage{"ADoubleClick", [](TestWindow& window) { window.DoubleClick("save"); }, true, false, 0},
        BusyPage{"AClickDuringTheApology", [](TestWindow& window) { window.ClickAt({100, 30}); }, false, false, 0},
        BusyPage{"AClickBeforeAnotherPageCame", [](TestWindow& window) { window.ClickAt({100, 30}); }, true, true, 0},
        BusyPage{"APressThatLeavesIt", [](TestWindow& window) { window.Drag({100, 30}, {100, 400}); }, true, false, 0}),
    [](const testing::TestParamInfo<BusyPage>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaTest, AClickWhileThePageIsBusyReachesItAfterwardsUnlessItWouldDoHarm) {
    page->setProperty("holds", GetParam().HoldsClicks);
    GetParam().Meet(window);
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "nothing while busy";

    page->setProperty("covered", GetParam().IsCovered);
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(Clicks(), GetParam().Clicks);
    EXPECT_EQ(page->property("checkClicks").toInt(), GetParam().CheckClicks);
    EXPECT_EQ(page->property("coverClicks").toInt(), 0)
        << "a page that came meanwhile gets no click meant for this one";
}

TEST_F(BusyPageFixture, AClickHeldWhileThePageIsBusyAgainAtOnceReachesItOnceItNoLongerIs) {
    window.ClickAt({100, 30});
    page->setProperty("busy", false);
    page->setProperty("busy", true);
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "nothing while busy";
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(Clicks(), 1);
}

// What the click was meant for may come to its place only with the layout that follows the end of the wait, as the tabs
// of a page that slid in while the machine was too busy to draw it: a column places its children before the next frame.
TEST(InputBlockerAreaLayoutTest, AClickReachesWhatThePageLaysOutUnderItOnceTheAreaHides) {
    TestWindow window;
    QQuickItem* const page = window.ShowQml(R"(
        Item {
            id: page
            property int clicks
            property int missed
            property bool busy: true
            Item {
                id: scope
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: ++page.missed }
                Column {
                    Item { width: 200; height: page.busy ? 0 : 200 }
                    MouseArea { width: 200; height: 60; onClicked: ++page.clicks }
                }
                InputBlockerArea { anchors.fill: parent; visible: page.busy; scope: scope }
            }
        })");
    window.ClickAt({100, 230});
    page->setProperty("busy", false);
    WaitUntil([&] { return page->property("clicks").toInt() + page->property("missed").toInt() > 0; });
    EXPECT_EQ(page->property("clicks").toInt(), 1);
    EXPECT_EQ(page->property("missed").toInt(), 0) << "the click came before the page was laid out";
}

/// A finger that comes down while the page is busy and lifts once it no longer is, as a tap at the first frame of a
/// page that fades in: the click is the finger's, so it comes with the lift, not before.
struct LateLift {
    const char* Name;
    QPointF LiftAt;
    /// The area goes with what hid it, as a leaving overlay's does.
    bool AreaGoes = false;
    bool IsCovered = false;
    int Clicks = 0;
    /// A finger on a touch screen rather than the mouse's button.
    bool ByTouch = false;
};

void PrintTo(const LateLift& lift, std::ostream* stream) {
    *stream << lift.Name;
}

class InputBlockerAreaLateLiftTest : public BusyPageFixture, public testing::WithParamInterface<LateLift> {};

INSTANTIATE_TEST_SUITE_P(, InputBlockerAreaLateLiftTest,
                         testing::Values(LateLift{"InPlace", {102, 31}, false, false, 1},
                                         LateLift{"InPlaceOnceTheAreaHasGone", {102, 31}, true, false, 1},
                                         LateLift{"AfterADrag", {100, 400}, false, false, 0},
                                         LateLift{"OnceAnotherPageCame", {102, 31}, false, true, 0},
                                         LateLift{"ByTouch", {102, 31}, false, false, 1, true},
                                         LateLift{"ByTouchOnceTheAreaHasGone", {102, 31}, true, false, 1, true}),
                         [](const testing::TestParamInfo<LateLift>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaLateLiftTest, APressWhileThePageIsBusyClicksItWhenTheFingerLiftsAfterwards) {
    const LateLift& lift = GetParam();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    if (lift.ByTouch)
        QTest::touchEvent(&window.Window(), screen.get()).press(0, {100, 30});
    else
        window.PressAt({100, 30});
    QPointer<QQuickItem> area = window.FindAll("blocker").value(0);
    ASSERT_TRUE(area);
    page->setProperty("covered", lift.IsCovered);
    page->setProperty("busy", false);
    if (lift.AreaGoes)
        delete area.data();
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "no click while the finger is still down";

    if (lift.ByTouch) {
        QTest::touchEvent(&window.Window(), screen.get()).release(0, lift.LiftAt.toPoint());
        window.Settle();
    } else {
        window.MoveTo(lift.LiftAt);
        window.ReleaseAt(lift.LiftAt);
    }
    EXPECT_EQ(Clicks(), lift.Clicks);
    EXPECT_EQ(page->property("coverClicks").toInt(), 0);

    if (lift.ByTouch) {
        // Later than a double tap would come.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::touchEvent(&window.Window(), screen.get()).press(1, {100, 30});
        QTest::touchEvent(&window.Window(), screen.get()).release(1, {100, 30});
        window.Settle();
    } else {
        window.ClickAt({100, 30});
    }
    EXPECT_EQ(Clicks(), lift.Clicks + (lift.IsCovered ? 0 : 1)) << "the next tap is an ordinary one";
}

} // namespace
} // namespace Korvid

namespace Korvid {
namespace {

/// What a person does while a page with two fields is busy for a moment, and where the text ends up.
struct TypingWhileBusy {
    const char* Name;
    bool Holds;
    bool IsCovered;
    const char* City;
    const char* Street;
};

void PrintTo(const TypingWhileBusy& typing, std::ostream* stream) {
    *stream << typing.Name;
}

class InputBlockerAreaKeysTest : public testing::TestWithParam<TypingWhileBusy> {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaKeysTest,
    testing::Values(TypingWhileBusy{"ReachTheFieldTapped", true, false, "Elm", "wood"},
                    // The click is dropped: the keys go on to the field that has the focus.
                    TypingWhileBusy{"ReachTheFocusedFieldWhenTheClickLandsOnAnotherPage", true, true, "Elmwood", ""},
                    TypingWhileBusy{"ReachTheFocusedFieldWhenNoClickIsHeld", false, false, "Elmwood", ""}));

TEST_P(InputBlockerAreaKeysTest, KeysTypedAfterATapWhileThePageIsBusy) {
    TestWindow window;
    QQuickItem* page = window.ShowQml(R"(
        Item {
            id: page
            property bool busy
            property bool holds
            property bool covered
            Item {
                id: scope
                anchors.fill: parent
                TextInput { objectName: "city"; width: 200; height: 40; focus: true }
                TextInput { objectName: "street"; y: 100; width: 200; height: 40 }
                InputBlockerArea { anchors.fill: parent; visible: page.busy; scope: scope; holdsClicks: page.holds }
            }
            Rectangle {
                anchors.fill: parent; visible: page.covered
                MouseArea { anchors.fill: parent }
            }
        })");
    window.Type("Elm");
    page->setProperty("busy", true);
    page->setProperty("holds", GetParam().Holds);
    window.ClickAt({100, 120});
    window.Type("wood");
    page->setProperty("covered", GetParam().IsCovered);
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(window.Property("city", "text").toString(), GetParam().City);
    EXPECT_EQ(window.Property("street", "text").toString(), GetParam().Street);
    window.Type("s");
    EXPECT_TRUE(window.Property(GetParam().Street[0] ? "street" : "city", "text").toString().endsWith("s"))
        << "keys typed once nothing is held are not held";
}

} // namespace
} // namespace Korvid
