/*
 * Checks where the assistant's popup grows from, how it closes and how its background is shaped.
 * AssistantButton items in a QML scene make themselves known to the AssistantProvider that is
 * registered as the service, and the provider places a new view model at the newest one. Two tests
 * drive the popup by clicks and a drag and wait for its progress to reach 1 before they measure or
 * tap. The last one computes the background without any button.
 */
#include "support/core/Await.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/shell/assistant/AssistantProvider.h"
#include "ui/shell/assistant/AssistantViewModel.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Two headers' emblems, the second of which the test may remove.
class AssistantTest : public testing::Test {
protected:
    AssistantTest() {
        // The second emblem sits in a Loader so that it can come and go. Its padding of 8 is added
        // to the position on both axes, which puts the content, not the button, at 100 and 20 from
        // the edges.
        window.ShowQml(R"(import Tambrel.Controls
            Rectangle {
                color: Theme.General_IntensityWhiteX1
                property bool secondShown
                AssistantButton { objectName: "first"; x: 20; y: 300 }
                Loader {
                    active: parent.secondShown
                    // The content of the emblem is 100 from the right edge and 20 from the top.
                    x: 800 - 100 - width + 8; y: 20 - 8
                    sourceComponent: AssistantButton { objectName: "second"; padding: 8 }
                }
            })");
        ShowSecond(true);
    }

    /// Made after the first, as a header that opens later.
    void ShowSecond(bool shown) {
        window.Window().contentItem()->childItems().first()->setProperty("secondShown", shown);
        window.Settle();
    }

    // Declared before the window, so that the service is there when the buttons are created and
    // still there when they are destroyed with the window.
    std::shared_ptr<AssistantProvider> assistant = std::make_shared<AssistantProvider>();
    ScopedService assistantService{Service::Assistant, assistant};
    TestWindow window;
};

TEST_F(AssistantTest, GrowsOutOfTheNewestEmblemAndClosesOverIt) {
    EXPECT_EQ(assistant->GetTopButton(), window.Find("second"));
    const auto placed = assistant->CreateAssistantViewModel();
    // The popup's icon keeps a padding of its own, so its margin is 15 less than the emblem's
    // distance: 100 - 15 = 85 and 20 - 15 = 5.
    EXPECT_EQ(placed->IconMargin().Right, 85);
    EXPECT_EQ(placed->IconMargin().Top, 5);
    EXPECT_EQ(placed->IconSize(), QSizeF(24, 24));
    EXPECT_EQ(placed->IconSvgPadding(), Thickness(4));

    // A click on the older emblem also opens the popup at the newest one, as the position of the
    // close icon shows.
    window.Click("first");
    QQuickItem* popup = window.Find("assistant.popup");
    WaitUntil([&] { return popup->property("progress").toDouble() == 1; });
    EXPECT_TRUE(window.TextOf("label1").startsWith(u"Hello, I am Orbek,"_s));
    const QRectF closeIcon =
        window.Find("closeIcon")->mapRectToScene(QRectF(QPointF(), window.Find("closeIcon")->size()));
    EXPECT_EQ(closeIcon.right(), 800 - 85);
    EXPECT_EQ(closeIcon.top(), 5);
    const auto sceneRect = [&](const char* name) {
        return window.Find(name)->mapRectToScene(QRectF(QPointF(), window.Find(name)->size()));
    };
    for (const char* centred : {"closeButton", "label1"})
        EXPECT_NEAR(sceneRect(centred).center().x(), 400, 1) << centred;
    window.SaveScreenshot("shellframes/assistant");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("shellframes/assistant-dark");

    window.Click("closeButton");
    window.WaitUntilGone("assistant.popup");
}

TEST_F(AssistantTest, ATapOnItsTextClosesItAndADragScrollsIt) {
    // The text is taller than the window here, so that it scrolls.
    window.Resize({800, 300});
    window.Click("second");
    QQuickItem* popup = window.Find("assistant.popup");
    WaitUntil([&] { return popup->property("progress").toDouble() == 1; });

    QQuickItem* text = window.Find("label1");
    const qreal top = window.BoundsOf(text).top();
    // Moves up by 100 in 20 steps. The check asks for just 30, as part of a drag can pass before
    // scrolling starts.
    window.Drag({400, 150}, {400, 50}, 20);
    WaitUntil([&] { return window.BoundsOf(text).top() < top - 30; });
    EXPECT_TRUE(window.IsShown("assistant.popup")) << "a drag only scrolls";

    window.Click("label2");
    window.WaitUntilGone("assistant.popup");
}

TEST_F(AssistantTest, AnchorsAtAnOlderEmblemOnceTheNewestHasGoneAndAtTheCornerWithoutAny) {
    ShowSecond(false);
    EXPECT_EQ(assistant->GetTopButton(), window.Find("first"));

    // No button has registered with this provider, so it falls back to the corner: a margin of 16
    // - 15 = 1.
    AssistantProvider none;
    const auto popup = none.CreateAssistantViewModel();
    EXPECT_EQ(popup->IconMargin(), Thickness(1));
    EXPECT_EQ(popup->IconSvgPadding(), Thickness(16));
    EXPECT_EQ(popup->IconSize(), QSizeF(24, 24));
}

TEST(AssistantBackgroundTest, GrowsACircleThatTurnsIntoAnEllipseHalfWay) {
    TestWindow window;
    const auto popup = Make<AssistantViewModel>();
    popup->PlaceAt(nullptr);
    const QSizeF canvas(800, 600);
    // The emblem's centre: 16 - 15 from the top and right edges, plus half its size.
    popup->SetAnimationState(0.49);
    const AssistantBackground circle = popup->Background(canvas, 1);
    EXPECT_EQ(circle.CenterX, 800 - 13);
    EXPECT_EQ(circle.CenterY, 13);
    EXPECT_DOUBLE_EQ(circle.A, (600 - 13 - 25) * 0.49);
    EXPECT_EQ(circle.B, circle.A);

    // The final ellipse is centred on the emblem, with a as its vertical half axis. r is the
    // horizontal one that makes it pass through the window's left edge, 787 away, at 85 above the
    // bottom: 787² / r² + b² / a² = 1. With a = 562 and b = 502, r is about 1750.
    const double a = 600 - 13 - 25;
    const double b = 600 - 13 - 85;
    const double r = std::sqrt(a * a * 787 * 787 / (a * a - b * b));
    popup->SetAnimationState(0.5);
    // At 0.5 the width is half the way from a / 2 = 281 to r, about 1016; at 1 it is r itself.
    EXPECT_DOUBLE_EQ(popup->Background(canvas, 1).B, a / 2 + (r - a / 2) / 2);
    popup->SetAnimationState(1);
    EXPECT_DOUBLE_EQ(popup->Background(canvas, 1).B, r);
    // The second argument scales the emblem's offset from 13 to 26, but not the canvas.
    EXPECT_DOUBLE_EQ(popup->Background(canvas, 2).CenterX, 800 - 26);

    EXPECT_EQ(AssistantViewModel::BackgroundColorAt(0).alpha(), 0);
    EXPECT_EQ(AssistantViewModel::BackgroundColorAt(1), QColor::fromRgbF(0, 0, 0, 0.5));
}

} // namespace
} // namespace Korvid
