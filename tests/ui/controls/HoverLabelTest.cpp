/*
 * Moves the pointer over two labels, one with a restColor and one without, and follows their
 * backgrounds to the hover colour and back. The colours fade, so the test waits for each target
 * instead of reading it at once. Color looks the style up in the current theme at each call, which
 * lets the same waits serve after the change to dark.
 */
#include "ui/controls/ControlsTest.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;
using HoverLabelTest = ControlsTest;

TEST_F(HoverLabelTest, FadesToTheHoverColourAndBackToItsRest) {
    window.Window().setColor(Color(General_IntensityWhiteX1));
    Show(R"(Item {
        Column {
            x: 20; y: 20; width: 240
            LabelWithHoverEffect { objectName: "plain"; width: parent.width; padding: 8; text: "North gate" }
            LabelWithHoverEffect {
                objectName: "selected"; width: parent.width; padding: 8; text: "South gate"
                restColor: Theme.Neutral_Intensity100
            }
        }
    })");
    const auto backgroundOf = [&](const char* id) {
        return window.Property(id, "currentBackgroundColor").value<QColor>();
    };
    // Without a restColor the label rests transparent. Only the alpha is compared, as the other
    // channels of a transparent colour do not show.
    EXPECT_EQ(backgroundOf("plain").alpha(), 0);
    window.Hover("plain");
    WaitUntil([&] { return backgroundOf("plain") == Color(Neutral_Intensity200); });
    window.SaveScreenshot("controls/hover-label-light");
    UseDarkTheme();
    // The pointer has not moved. A label that is hovered during the change of theme must go on to
    // the dark hover colour.
    WaitUntil([&] { return backgroundOf("plain") == Color(Neutral_Intensity200); });
    WaitUntil([&] { return backgroundOf("selected") == Color(Neutral_Intensity100); });
    window.SaveScreenshot("controls/hover-label-dark");

    window.Hover("selected");
    WaitUntil([&] { return backgroundOf("plain").alpha() == 0; });
    WaitUntil([&] { return backgroundOf("selected") == Color(Neutral_Intensity200); });
    // Beyond both labels, which end at x 20 + 240 = 260.
    window.MoveTo({600, 500});
    WaitUntil([&] { return backgroundOf("selected") == Color(Neutral_Intensity100); });
}

} // namespace
} // namespace Korvid
