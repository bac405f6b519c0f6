#include "framework/commands/Commands.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/title_bar/TitleBarToggleButton.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

TEST(TitleBarButton, FollowsItsCommandStateAndBadge) {
    Observable<bool> isOn;
    Observable<std::optional<int>> count;
    const auto button = Make<TitleBarToggleButton>(
        "on", "off", MakeCommand([] {}, [&] { return isOn.Get(); }), [&] { return isOn.Get(); },
        [&] { return count.Get(); });
    EXPECT_FALSE(button->CanExecute());
    EXPECT_TRUE(button->InactiveIconVisible());
    EXPECT_FALSE(button->BadgeVisible());

    isOn.Set(true);
    count.Set(0);

    EXPECT_TRUE(button->CanExecute());
    EXPECT_TRUE(button->IconVisible());
    EXPECT_FALSE(button->InactiveIconVisible());
    EXPECT_TRUE(button->BadgeVisible());
}

// Where the window system does not move the window, as on this platform, the window follows the pointer itself.
TEST(WindowTitleArea, ADragMovesTheWindowAndAClickLeavesItWhereItIs) {
    TestWindow window({.Size = {400, 300}});
    window.ShowQml(R"(Item { Rectangle {
        width: 400; height: 32
        WindowTitleArea { objectName: "titleArea" }
    } })");
    const QPoint start = window.Window().position();
    const QPointF press(100, 16);
    window.ClickAt(press);
    EXPECT_EQ(window.Window().position(), start);

    // The pointer as the desktop reports it: in the window, which has moved meanwhile.
    const QPointF distance(60, 24);
    window.PressAt(press);
    for (int step = 1; step <= 10; ++step)
        window.MoveTo(start + press + distance * step / 10 - window.Window().position());
    window.ReleaseAt(start + press + distance - window.Window().position());
    EXPECT_EQ(window.Window().position(), start + distance.toPoint());
}

} // namespace
} // namespace Korvid
