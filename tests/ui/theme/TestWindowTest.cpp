/*
 * Tests the window that the other UI tests rely on: that a click finds its target after scrolling
 * or during an animation, that views and pages get their sizes, and that QML warnings fail a test.
 * The QML counts its own clicks, so a click that misses shows as a wrong count.
 */
#include "support/ui/TestWindow.h"

#include "framework/errors/Exception.h"
#include "support/core/ExpectThrows.h"
#include "ui/theme/overlays/OverlayView.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <thread>

namespace Korvid {
namespace {

TEST(TestWindow, ClicksAndTypesThroughRealEvents) {
    TestWindow window;
    // Two items are called "button". The first is invisible, and the second lies below 2000 pixels
    // of filler, so the click has to choose the visible one and scroll to it.
    QQuickItem* root = window.ShowQml(R"(Flickable {
        id: root
        property int clicks
        contentHeight: column.height
        Column {
            id: column
            TextInput { objectName: "input"; width: 200; height: 30; text: "old" }
            Item { objectName: "button"; visible: false }
            Item { width: 1; height: 2000 }
            MouseArea { objectName: "button"; width: 50; height: 50; onClicked: root.clicks++ }
        }
    })");

    window.ReplaceText("input", "Grüße 1");
    window.Click("button");

    EXPECT_EQ(window.TextOf("input"), "Grüße 1");
    EXPECT_EQ(root->property("clicks"), 1);
    // The content is 30 + 2000 + 50 = 2080 high and was scrolled by 1480, which puts the button's
    // lower edge at 600.
    EXPECT_EQ(window.BoundsOf("button").bottom(), 600);
}

TEST(TestWindow, ClicksAButtonOfARisingPageWhereItComesToRest) {
    TestWindow window;
    // The button rises by 200 pixels in 400 ms. At an even speed the stall of 150 ms is worth 75
    // pixels, far more than its height of 20, so a position read before the stall would miss.
    auto* overlay = qobject_cast<OverlayView*>(window.ShowQml(R"(OverlayView {
        id: root
        property int clicks
        enterDuration: 400
        MouseArea { objectName: "button"; y: 200 * (1 - root.progress); width: 50; height: 20; onClicked: root.clicks++ }
    })"));
    // As on a busy machine, the thread stalls once the pointer has come to the button, and the next frame moves the
    // button further than its height.
    struct Stall : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove)
                std::this_thread::sleep_for(150ms);
            // The event still goes on to the window; it only arrives late.
            return false;
        }
    } stall;
    window.Window().installEventFilter(&stall);
    const Task<> entered = overlay->EnterAsync(true);

    window.Click("button");

    EXPECT_EQ(overlay->property("clicks"), 1);
}

TEST(TestWindow, ShowsAViewAtItsOwnHeightOrFillingTheWindow) {
    TestWindow window;
    // A view keeps a margin of 16 on each side, and its height of 24 is the icon's own.
    EXPECT_EQ(window.BoundsOf(window.ShowView("Tambrel.Theme", "AppIcon", nullptr)), QRectF(16, 16, 768, 24));
    QQuickItem* page = window.ShowPage("Tambrel.Theme", "AppIcon", nullptr);
    window.Resize({500, 400});
    // The page was shown before the resize and has to follow it.
    EXPECT_EQ(window.BoundsOf(page), QRectF(0, 0, 500, 400));
}

TEST(TestWindow, FailsTheTestOnAnyWarning) {
    // The window is a temporary that dies within the statement, so a failure raised as late as in
    // its destructor is caught too.
    EXPECT_NONFATAL_FAILURE(TestWindow().ShowQml("AppLabel { text: missing.name }"), "missing is not defined");
    EXPECT_NONFATAL_FAILURE(TestWindow().ShowQml("AppIcon { source: 'Korvid.svg.No.svg' }"), "could not be loaded");
    // An unknown property keeps the QML from loading at all, which is an exception and not a
    // warning.
    EXPECT_THROWS(TestWindow().ShowQml("AppLabel { colour: 'red' }"), InvalidOperationException, "colour");
}

} // namespace
} // namespace Korvid
