/*
 * Checks which camera resolution is picked from the modes a camera offers, including none at all.
 */
#include "platform/media/devices/CameraFrameSource.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// Both sides must exceed 600, so 640x480 and 600x1000 do not qualify. In the last case the
// fallback goes by area: 600x600 beats 640x480.
TEST(CameraFrameSourceTest, TakesTheNarrowestModeAbove600ElseTheLargestSoASmallCameraStillScans) {
    const struct {
        QList<QSize> Modes;
        std::optional<QSize> Chosen;
    } cases[] = {
        {{}, std::nullopt},
        {{{1920, 1080}, {640, 480}, {1280, 720}, {1280, 960}}, QSize(1280, 720)},
        {{{601, 601}, {600, 1000}}, QSize(601, 601)},
        {{{320, 240}, {640, 480}, {600, 600}, {480, 640}}, QSize(600, 600)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraFrameSource::SelectResolution(c.Modes), c.Chosen) << c.Modes.size();
}

} // namespace
} // namespace Korvid
