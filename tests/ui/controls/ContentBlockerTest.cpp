/*
 * Shows a blocker over a page that counts its clicks, then dismisses it once with a click and once
 * with Escape. The steps build on each other: the second show only proves something because the
 * first popup is gone by then.
 */
#include "ui/controls/content_blocker/ContentBlocker.h"

#include "foundation/services/Service.h"
#include "ui/controls/ControlsTest.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {
namespace {

using ContentBlockerTest = ControlsTest;

TEST_F(ContentBlockerTest, CoversTheWindowOnceUntilAClickOrTheBackButton) {
    QQuickItem* page = Show(R"(Rectangle {
        property int clicks
        color: Theme.General_IntensityWhiteX1
        MouseArea { anchors.fill: parent; onClicked: ++parent.clicks }
        AppLabel { x: 20; y: 20; text: "Order 4711" }
    })");
    const auto blocker = Make<ContentBlocker>("Synchronizing, please wait.");
    Await(blocker->ShowAsync());
    EXPECT_EQ(window.TextOf("contentBlocker.text"), "Synchronizing, please wait.");
    EXPECT_EQ(window.BoundsOf("contentBlocker.popup"), QRectF(0, 0, 800, 600));
    // Showing it again while it is up must complete and add nothing, so one popup is still found.
    Await(blocker->ShowAsync());
    EXPECT_EQ(window.FindAll("contentBlocker.popup").size(), 1);
    EXPECT_EQ(Service::NavigationHelper->CurrentPopup(), blocker);
    SaveInBothThemes("content-blocker");

    window.ClickAt({100, 500});
    window.WaitUntilGone("contentBlocker.popup");
    // The clicked point lies on the page's MouseArea, so a count of 0 means the dismissing click
    // was swallowed.
    EXPECT_EQ(page->property("clicks"), 0);

    Await(blocker->ShowAsync());
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone("contentBlocker.popup");
    EXPECT_FALSE(blocker->IsShown());
}

} // namespace
} // namespace Korvid
