/*
 * Checks the frames other controls are built on: shadowed and outlined cards, a separator line,
 * and a frame with a minimum size. Border styles are set as numbers from C++ and read back both as
 * properties and as drawn pixels. The order of the assignments matters, because a changed default
 * style replaces the current one while a repeated default does not.
 */
#include "ui/controls/ControlsTest.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;
using CardFramesTest = ControlsTest;

TEST_F(CardFramesTest, ABorderTakesEachNewDefaultStyleAndFollowsTheTheme) {
    // The root Item paints nothing, so the window's own colour is the background.
    window.Window().setColor(Color(General_IntensityWhiteX1));
    Show(R"(Item {
        ShadowContentView { objectName: "plain"; x: 20; y: 20; width: 100; height: 60; color: Theme.Neutral_Intensity100 }
        DocumentCardView { objectName: "card"; x: 140; y: 20; width: 100; height: 60 }
        ShadowContentView {
            objectName: "styled"; x: 260; y: 20; width: 100; height: 60; radius: 8; elevation: 8; borderWidth: 2
            color: Theme.General_IntensityWhiteX1; defaultBorderColorStyle: ApplicationStyle.Primary_Intensity500
        }
        VerticalLine { objectName: "separator"; x: 400; y: 20 }
    })");
    EXPECT_EQ(window.Property("plain", "border.width"), 0);
    // -1 stands for no border style, as the plain view was given none.
    EXPECT_EQ(window.Property("plain", "currentBorderColorStyle"), -1);
    EXPECT_EQ(window.Property("card", "currentBorderColorStyle"), int(General_IntensityOutline));
    EXPECT_EQ(window.Property("card", "border.width"), 1);
    EXPECT_EQ(window.Property("card", "radius"), 4);
    EXPECT_EQ(window.ColorAt({190, 50}), Color(General_IntensityWhiteX1));
    EXPECT_EQ(window.BoundsOf("separator"), QRectF(400, 20, 1, 68));
    // The line leaves 16 free above and below: 16 + 36 + 16 is the separator's height of 68.
    EXPECT_EQ(window.BoundsOf("line"), QRectF(400, 36, 1, 36));

    QQuickItem* styled = window.Find("styled");
    styled->setProperty("currentBorderColorStyle", int(Danger_Intensity500));
    // This is the default the view already has, so nothing changes and the danger style set before
    // it stays. The next default is a new one and replaces it.
    styled->setProperty("defaultBorderColorStyle", int(Primary_Intensity500));
    EXPECT_EQ(styled->property("currentBorderColorStyle"), int(Danger_Intensity500));
    styled->setProperty("defaultBorderColorStyle", int(Positive_Intensity500));
    EXPECT_EQ(styled->property("currentBorderColorStyle"), int(Positive_Intensity500));
    // The view begins at 260 with a border 2 wide, so 261 lies within the border; 50 is half its
    // height.
    EXPECT_EQ(window.ColorAt({261, 50}), Color(Positive_Intensity500));
    SaveInBothThemes("card-frames");
    // Asked again after both themes were drawn, so a border that kept a colour of the other theme
    // would be found.
    EXPECT_EQ(window.ColorAt({261, 50}), Color(Positive_Intensity500));
    EXPECT_EQ(window.Property("card", "border.color"), Color(General_IntensityOutline));
}

TEST_F(CardFramesTest, AMinimumSizeFrameIsNeverSmallerThanItsMinimum) {
    // Each side is raised to 40 on its own: 100 by 20 becomes 100 by 40. A circular frame takes
    // half its height as radius, so 120 by 40 gives 20.
    const struct {
        QSizeF Content;
        bool IsCircular;
        QSizeF Expected;
        qreal Radius;
    } cases[] = {
        {{10, 10}, false, {40, 40}, 0},
        {{100, 20}, false, {100, 40}, 0},
        {{10, 10}, true, {40, 40}, 20},
        {{120, 40}, true, {120, 40}, 20},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Content.width());
        Show(QString(R"(Item {
            MinSizeFrame {
                objectName: "frame"; isCircular: %1; color: Theme.Primary_Intensity100
                Item { implicitWidth: %2; implicitHeight: %3 }
            }
        })")
                 .arg(each.IsCircular ? "true" : "false")
                 .arg(each.Content.width())
                 .arg(each.Content.height())
                 .toUtf8());
        EXPECT_EQ(window.BoundsOf("frame").size(), each.Expected);
        EXPECT_EQ(window.Property("frame", "radius"), each.Radius);
    }
    // The frame of the last case is circular; without any size its radius must fall to 0 too.
    window.Find("frame")->setSize({0, 0});
    EXPECT_EQ(window.Property("frame", "radius"), 0);
}

} // namespace
} // namespace Korvid
