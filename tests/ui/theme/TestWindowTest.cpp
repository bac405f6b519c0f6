#include "support/ui/TestWindow.h"

#include "framework/errors/Exception.h"
#include "support/core/ExpectThrows.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace Korvid {
namespace {

TEST(TestWindow, ClicksAndTypesThroughRealEvents) {
    TestWindow window;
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
    EXPECT_EQ(window.BoundsOf("button").bottom(), 600);
}

TEST(TestWindow, ShowsAViewAtItsOwnHeightOrFillingTheWindow) {
    TestWindow window;
    EXPECT_EQ(window.BoundsOf(window.ShowView("Tambrel.Theme", "AppIcon", nullptr)), QRectF(16, 16, 768, 24));
    QQuickItem* page = window.ShowPage("Tambrel.Theme", "AppIcon", nullptr);
    window.Resize({500, 400});
    EXPECT_EQ(window.BoundsOf(page), QRectF(0, 0, 500, 400));
}

TEST(TestWindow, FailsTheTestOnAnyWarning) {
    EXPECT_NONFATAL_FAILURE(TestWindow().ShowQml("AppLabel { text: missing.name }"), "missing is not defined");
    EXPECT_NONFATAL_FAILURE(TestWindow().ShowQml("AppIcon { source: 'Korvid.svg.No.svg' }"), "could not be loaded");
    EXPECT_THROWS(TestWindow().ShowQml("AppLabel { colour: 'red' }"), InvalidOperationException, "colour");
}

} // namespace
} // namespace Korvid
