/*
 * Checks the shapes that hide a rectangle's corners, first as a bare path and then as pixels in a
 * window. The first test gives CornerPieces a size and radii and asks which points the path
 * contains. The second shows the control over a coloured rectangle and compares single pixels with
 * the style's colours.
 */
#include "ui/controls/rounded_corner_overlay/RoundedCornerOverlay.h"

#include "ui/controls/ControlsTest.h"

namespace Korvid {
namespace {

TEST(RoundedCornerOverlay, CoversTheCornersOutsideTheRoundedRectangle) {
    const QPainterPath pieces = RoundedCornerOverlay::CornerPieces({100, 60}, {.TopLeft = 12, .BottomRight = 8});
    for (const QPointF outside : {QPointF(0.5, 0.5), {3, 0.5}, {0.5, 3}, {99.5, 59.5}})
        EXPECT_TRUE(pieces.contains(outside)) << outside.x() << "," << outside.y();
    // The point (6, 6) is about 8.5 from the arc's centre at (12, 12), so it lies within the
    // radius of 12. The top right and bottom left corners have no radius, and no piece may cover
    // them.
    for (const QPointF inside : {QPointF(6, 6), {12.5, 0.5}, {99.5, 0.5}, {0.5, 59.5}, {50, 30}, {94, 54}})
        EXPECT_FALSE(pieces.contains(inside)) << inside.x() << "," << inside.y();
    EXPECT_TRUE(RoundedCornerOverlay::CornerPieces({100, 60}, {}).isEmpty());
    EXPECT_TRUE(RoundedCornerOverlay::CornerPieces({0, 60}, {.TopLeft = 8}).isEmpty());
}

using RoundedCornerOverlayTest = ControlsTest;

TEST_F(RoundedCornerOverlayTest, PaintsItsCornersInItsColourAndRepaintsWhenThatChanges) {
    Show(R"(Rectangle {
        color: Theme.General_IntensityWhiteX1
        Rectangle {
            x: 20; y: 20; width: 200; height: 120; color: Theme.Primary_Intensity500
            RoundedCornerOverlay {
                objectName: "overlay"; anchors.fill: parent; overlayColor: Theme.General_IntensityWhiteX1
                topLeftRadius: 16; topRightRadius: 16; bottomLeftRadius: 16; bottomRightRadius: 16
            }
        }
    })");
    const QColor ground = window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1];
    const QColor content = window.Styles().Colors()[ApplicationStyle::Primary_Intensity500];
    EXPECT_EQ(window.ColorAt({20, 20}), ground);
    // The rectangle spans 20 to 220 by 20 to 140, so this is its last pixel.
    EXPECT_EQ(window.ColorAt({219, 139}), ground);
    EXPECT_EQ(window.ColorAt({30, 30}), content);
    EXPECT_EQ(window.ColorAt({120, 20}), content);
    SaveInBothThemes("rounded-corner-overlay");
    window.Find("overlay")->setProperty("overlayColor", QColor(Qt::red));
    EXPECT_EQ(window.ColorAt({20, 20}), QColor(Qt::red));
}

} // namespace
} // namespace Korvid
