#include "foundation/device/DisplayInfo.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(DisplayInfo, ClassesTheSideWithTheLowerBoundInItsClass) {
    const struct {
        double Side;
        ScreenSize Expected;
    } cases[] = {
        {599.99, ScreenSize::ExtraSmall}, {600, ScreenSize::Small},       {904.9, ScreenSize::Small},
        {905, ScreenSize::Medium},        {1239.9, ScreenSize::Medium},   {1240, ScreenSize::Large},
        {1439.9, ScreenSize::Large},      {1440, ScreenSize::ExtraLarge},
    };
    for (const auto& [side, expected] : cases) {
        // A display twice as high as wide, at a density of 2: its shorter side is `side` units, its longer twice that.
        const DisplayInfo display{side * 2, side * 4, 2};
        EXPECT_EQ(display.GetScreenSizeType(false), expected) << side;
        EXPECT_EQ((DisplayInfo{side * 4, side * 2, 2}.GetScreenSizeType(false)), expected) << side;
    }
    const DisplayInfo wide{1920, 1080, 1.5};
    EXPECT_EQ(wide.GetShorterSide(), 720);
    EXPECT_EQ(wide.GetLongerSide(), 1280);
    EXPECT_EQ(wide.GetScreenSizeType(false), ScreenSize::Small);
    EXPECT_EQ(wide.GetScreenSizeType(true), ScreenSize::Large);
}

} // namespace
} // namespace Korvid
