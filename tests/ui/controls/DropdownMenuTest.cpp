/*
 * Opens a dropdown beneath a field of a small page and checks who gets a press, on the panel or
 * beside it, and how the menu ends. The fixture plays the part of the shell: its handler for
 * OverlayChanged puts the announced view into the root's overlay property, and a ViewHost across
 * the whole page shows it. The root's clicks and frameHits record what got past the menu.
 */
#include "support/navigation/FakeNavigation.h"
#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/theme/samples/NoteViewModel.h"

namespace Korvid {
namespace {

class DropdownMenuTest : public ControlsTest {
protected:
    DropdownMenuTest() {
        page = Show(R"(Item {
            id: root
            property QtObject overlay
            property int clicks
            property int frameHits
            MouseArea { anchors.fill: parent; onClicked: ++root.clicks }
            Rectangle { objectName: "field"; x: 50; y: 50; width: 200; height: 40; color: Theme.Neutral_Intensity200 }
            // As an edit's frame beneath the panel, which asks for the keys on a tap, in a view that pans.
            Item {
                y: 90
                width: 400
                height: 400
                TapHandler { onTapped: ++root.frameHits }
                DragHandler { target: null; onGrabChanged: ++root.frameHits }
            }
            ViewHost { anchors.fill: parent; viewModel: root.overlay }
        })");
        shell_ = navigation->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            page->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
    }

    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    // Has to follow navigation, which it registers. Both are ready before the constructor's body
    // shows the page and subscribes.
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<NoteViewModel> options = Make<NoteViewModel>("options", "North gate\nSouth gate\nBoiler room");
    DropdownMenuProvider provider;
    QQuickItem* page;

private:
    // Declared last, so it is destroyed before the page pointer and the navigation that its
    // handler depends on.
    Subscription shell_;
};

TEST_F(DropdownMenuTest, APressBesideItOnlyCallsBackAndReachesThePage) {
    QList<QPointF> presses;
    const auto menu =
        Await(provider.ShowMenuItemsAsync(options, window.Find("field"), [&](QPointF at) { presses += at; }));
    const QRectF panel = window.BoundsOf("dropdownPanel");
    EXPECT_EQ(panel.left(), 50);
    EXPECT_EQ(panel.width(), 200);
    // The field ends at y 50 + 40 = 90, so the panel covers none of it.
    EXPECT_GE(panel.top(), 90);
    EXPECT_GT(panel.height(), 40);
    SaveInBothThemes("dropdown");

    window.Click("dropdownPanel");
    // At x 500 the press is to the right of the 400 wide frame and lands on the root's MouseArea.
    // The click on the panel just before must show up neither in presses nor in clicks.
    window.ClickAt({500, 400});
    EXPECT_EQ(presses, QList{QPointF(500, 400)});
    EXPECT_EQ(page->property("clicks"), 1);
    EXPECT_TRUE(window.IsShown("dropdownMenu"));

    Await(menu->CloseAsync());
    window.WaitUntilGone("dropdownMenu");
}

TEST_F(DropdownMenuTest, ATapOnARowOfThePanelReachesNothingBeneathIt) {
    const auto rows = Make<ListNoteViewModel>("rows");
    int besides = 0;
    const auto menu = Await(provider.ShowMenuItemsAsync(rows, window.Find("field"), [&](QPointF) { ++besides; }));
    window.Click("rows 1");
    EXPECT_EQ(window.Property("rows", "taps").toInt(), 1);
    EXPECT_EQ(page->property("frameHits").toInt(), 0) << "nothing beneath the panel takes a tap meant for a row";
    EXPECT_EQ(besides, 0);

    Await(menu->CloseAsync());
    window.WaitUntilGone("dropdownMenu");
    // This point is inside the frame, which spans y 90 to 490. frameHits counts grab changes as
    // well as taps, so only more than 0 can be expected, not an exact number.
    window.ClickAt({200, 300});
    EXPECT_GT(page->property("frameHits").toInt(), 0) << "without the panel, the frame takes a tap";
}

TEST_F(DropdownMenuTest, ClosesFromItsCallbackOrWhenANavigationStarts) {
    std::shared_ptr<IDropdownMenu> menu;
    // The exchange empties menu before the close begins, so the variable no longer holds a menu
    // that is closing.
    menu = provider.ShowMenuItems(options, window.Find("field"),
                                  [&](QPointF) { Detach(std::exchange(menu, {})->CloseAsync()); });
    window.Find("dropdownPanel");
    window.Click("field");
    window.WaitUntilGone("dropdownMenu");

    // Its owner hears of either way, once.
    const auto shown = provider.ShowMenuItems(options, window.Find("field"), {});
    int closed = 0;
    const Subscription closing = shown->Closed.Subscribe([&] { ++closed; });
    window.Find("dropdownPanel");
    navigation->NavigationStarted.Raise();
    window.WaitUntilGone("dropdownMenu");
    // The navigation has closed the menu already. Closing it again must still complete, and
    // without a second Closed.
    Await(shown->CloseAsync());
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace Korvid
