#include "framework/commands/Commands.h"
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

} // namespace
} // namespace Korvid
