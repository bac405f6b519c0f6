#include "support/ui/TestWindow.h"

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

class InputBlockerAreaTest : public testing::TestWithParam<BusyPage> {
protected:
    InputBlockerAreaTest() {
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

} // namespace
} // namespace Korvid
