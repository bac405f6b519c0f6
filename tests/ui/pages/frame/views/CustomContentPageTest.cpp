/*
 * Loads one inline QML page into a test window and checks two things about it: how much room the
 * desktop title bar leaves to the content, and which item below the page decides the status bar
 * text colour. The QML nests items that name the next one in a contentItem property, and the
 * colour lookup follows that chain down from the page. The second test sets and clears colours
 * along the chain step by step, so its checks depend on the order of the statements before them.
 */
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/StatusBar.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

// The item named fourth declares no contentItem, so the chain ends there until a test adds one.
constexpr char PageQml[] = R"(import Tambrel.Pages
Item {
    CustomContentPage {
        objectName: "page"
        anchors.fill: parent
        showDesktopTitleBar: true
        Rectangle {
            objectName: "first"; color: Theme.Primary_Intensity100
            property Item contentItem: second
            Item { id: second; objectName: "second"; property Item contentItem: third
                Item { id: third; objectName: "third"; property Item contentItem: fourth
                    Item { id: fourth; objectName: "fourth" } } }
        }
    }
})";

TEST(CustomContentPageTest, ItsContentFillsItBelowTheDesktopTitleBar) {
    for (const bool dark : {false, true}) {
        TestWindow window;
        if (dark)
            window.Device().SetTheme(Theme::Dark);
        window.ShowQml(PageQml);
        const qreal bar = window.BoundsOf("desktopHeaderBar").height();
        EXPECT_GT(bar, 0);
        // The window is 800 by 600, so the content starts at y = bar and loses exactly that
        // height.
        EXPECT_EQ(window.BoundsOf("first"), QRectF(0, bar, 800, 600 - bar));
        window.SaveScreenshot(dark ? "pages/content_page_title_bar_dark" : "pages/content_page_title_bar");
        window.Find("page")->setProperty("showDesktopTitleBar", false);
        EXPECT_EQ(window.BoundsOf("first"), QRectF(0, 0, 800, 600));
    }
}

TEST(CustomContentPageTest, TheStatusBarColourIsLookedForFourViewsDeepBelowThePage) {
    TestWindow window;
    window.ShowQml(PageQml);
    QQuickItem* page = window.Find("page");
    EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(page), std::nullopt);
    StatusBar::SetTextColor(*window.Find("fourth"), StatusBarTextColor::White);
    EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(page), StatusBarTextColor::White);
    // Cleared so that the next check can't be satisfied by this item instead of the deeper one.
    StatusBar::SetTextColor(*window.Find("fourth"), std::nullopt);

    // A fourth content below the page's own is too deep.
    auto* fifth = new QQuickItem(window.Find("fourth"));
    // The QML declares no such property here, so setProperty adds a dynamic one, and the lookup
    // has to be able to read that too.
    window.Find("fourth")->setProperty("contentItem", QVariant::fromValue(fifth));
    StatusBar::SetTextColor(*fifth, StatusBarTextColor::Black);
    EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(page), std::nullopt);
    StatusBar::SetTextColor(*window.Find("second"), StatusBarTextColor::Black);
    EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(page), StatusBarTextColor::Black);
    // The second item is still Black at this point, so White shows that the page's own colour wins
    // over one further down.
    StatusBar::SetTextColor(*page, StatusBarTextColor::White);
    EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(page), StatusBarTextColor::White);
    EXPECT_EQ(StatusBar::EffectiveTextColor(nullptr), std::nullopt);
}

} // namespace
} // namespace Korvid
