/*
 * Checks how a package's logo configuration sets the title bar's height on the device and the
 * logo's size, margins and alignment in its container. The parameterized test runs a table of
 * heights and margins through TitleBarLogo::Update, and the last test covers alignment and the
 * return to the product's logo.
 */
#include "ui/shell/frames/TitleBarLogo.h"

#include "support/logging/LogCapture.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using TitleBarLogo::TitleBar;

// One row of the table: the configured logo height, or none, the vertical margins, and the
// expected bar height, logo height, top and bottom margin in that order.
struct TitleBarCase {
    std::optional<int> LogoHeight;
    double Top;
    double Bottom;
    TitleBar Expected;
};

class TitleBarLogoTest : public testing::TestWithParam<TitleBarCase> {};

TEST_P(TitleBarLogoTest, FitsTheTitleBarToTheLogoAndItsMargins) {
    const TitleBarCase& given = GetParam();
    const auto device = Make<DeviceConfiguration>(DeviceConfiguration::Options{});
    LogoConfigContainer container;
    TitleBarLogo::Update(container, *device,
                         LogoConfig{.Logo = u"logo.svg"_s,
                                    .ParsedMargins = {7, given.Top, 9, given.Bottom},
                                    .LogoHeight = given.LogoHeight});
    EXPECT_TRUE(container.IsLogoConfigDefined());
    EXPECT_EQ(device->TitleBarHeight(), given.Expected.Height);
    EXPECT_EQ(container.LogoHeight(), given.Expected.LogoHeight);
    // Left and right margins are always kept.
    EXPECT_EQ(container.Margins(), Thickness(7, given.Expected.Top, 9, given.Expected.Bottom));
}

// 20 + 4 + 4 = 28 is raised to the bar's minimum of 32, while 40 + 10 + 10 = 60 is taken as it is.
// Halves round to the even number: 2.5 gives 2, 3.5 gives 4. For 60 + 4 + 4 = 68 the vertical
// margins are dropped and the bar is 60. A logo of 80 is cut to 64. With 20 + 30 + 30 = 80 the
// margins go too, and the bar then takes the logo's 20, without the minimum.
INSTANTIATE_TEST_SUITE_P(
    , TitleBarLogoTest,
    testing::Values(TitleBarCase{std::nullopt, 0, 0, {32, 32, 0, 0}}, TitleBarCase{20, 4, 4, {32, 20, 4, 4}},
                    TitleBarCase{40, 10, 10, {60, 40, 10, 10}}, TitleBarCase{20, 2.5, 3.5, {32, 20, 2, 4}},
                    // The bar is as high as the logo with its margins; only the margins round.
                    TitleBarCase{20, 10.5, 10, {40.5, 20, 10, 10}}, TitleBarCase{60, 4, 4, {60, 60, 0, 0}},
                    TitleBarCase{80, 0, 0, {64, 64, 0, 0}}, TitleBarCase{20, 30, 30, {20, 20, 0, 0}}));

TEST(TitleBarLogo, ShowsTheProductLogoWithoutAConfigurationAndCentresARightAlignedOne) {
    const auto device = Make<DeviceConfiguration>(DeviceConfiguration::Options{});
    LogoConfigContainer container;
    const LogCapture log;
    TitleBarLogo::Update(container, *device,
                         LogoConfig{.HorizontalAlignment = HorizontalLogoAlignment::Right,
                                    .VerticalAlignment = VerticalLogoAlignment::Bottom});
    // Right is answered with the centre and an error in the log, while the vertical alignment is
    // kept.
    EXPECT_EQ(container.HorizontalAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(container.VerticalAlignment(), Qt::AlignBottom);
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Right horizontal alignment is not supported"_s));

    // Uses the container filled above, so an empty configuration must clear what the earlier call
    // left.
    TitleBarLogo::Update(container, *device, std::nullopt);
    EXPECT_FALSE(container.IsLogoConfigDefined());
    EXPECT_EQ(device->TitleBarHeight(), 32);
    EXPECT_EQ(TitleBarLogo::EmblemOffset(*device), Thickness(22, 0, 0, 22));
}

} // namespace
} // namespace Korvid
