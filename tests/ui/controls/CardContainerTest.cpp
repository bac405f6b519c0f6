#include "ui/controls/ControlsTest.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;
using CardContainerTest = ControlsTest;

TEST_F(CardContainerTest, OutlinesTheSelectedCardInTheSideBar) {
    const auto context = Make<PageContext>();
    QQuickItem* page = Show(R"(Rectangle {
        id: root
        property PageContext context
        property int selected: 0
        property int count: 1
        property bool fades: Theme.UsePageTransitionGradientColor
        function setFades() { Theme.UsePageTransitionGradientColor = true; }
        color: Theme.Neutral_Intensity100
        Column {
            x: 20; y: 20; width: 300; spacing: 16
            PageContext.provided: root.context
            Repeater {
                model: root.count
                CardContainerView {
                    required property int index
                    objectName: "card" + index
                    width: parent.width
                    isSelected: root.selected === index
                    AppLabel { objectName: "text" + parent.parent.index; text: "Pump station " + (parent.parent.index + 1) }
                }
            }
        }
    })",
                            {{"context", Kept(context)}});
    // A card made after a page asked for fading into its colour stops that.
    QMetaObject::invokeMethod(page, "setFades");
    EXPECT_EQ(page->property("fades"), true);
    page->setProperty("count", 2);
    EXPECT_EQ(page->property("fades"), false);
    EXPECT_EQ(window.BoundsOf("text0").topLeft(), QPointF(36, 36));
    EXPECT_EQ(window.Property("card0", "border.width"), 0);
    EXPECT_EQ(window.Property("card0", "currentBorderColorStyle"), int(General_IntensityOutline));
    EXPECT_EQ(window.Property("card0", "radius"), 4);
    EXPECT_EQ(window.Property("card0", "elevation"), 2);
    window.Find("card1")->setProperty("defaultBorderColorStyle", int(Primary_Intensity500));
    EXPECT_EQ(window.Property("card1", "currentBorderColorStyle"), int(Primary_Intensity500));

    context->SetIsEmbeddedInSideBar(true);
    EXPECT_EQ(window.Property("card0", "border.width"), 2);
    EXPECT_EQ(window.Property("card0", "border.color"), Color(Card_Selected));
    EXPECT_FALSE(window.IsShown("Overlay", window.Find("card0")));
    EXPECT_EQ(window.Property("card1", "border.width"), 0);
    EXPECT_TRUE(window.IsShown("Overlay", window.Find("card1")));
    SaveInBothThemes("card-container");

    page->setProperty("selected", 1);
    EXPECT_EQ(window.Property("card0", "border.width"), 0);
    EXPECT_EQ(window.Property("card0", "currentBorderColorStyle"), int(General_IntensityOutline));
    EXPECT_TRUE(window.IsShown("Overlay", window.Find("card0")));
    EXPECT_EQ(window.Property("card1", "currentBorderColorStyle"), int(Card_Selected));
}

} // namespace
} // namespace Korvid
