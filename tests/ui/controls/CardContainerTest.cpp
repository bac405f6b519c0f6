/*
 * Checks how a card marks its selection and where it cuts off its content. The cards get their
 * page context from the column around them, and the selection look appears only once that context
 * says the page is embedded in the side bar. Each card's border style is its default until the
 * card is selected there, and returns to that default afterwards. The second test reads pixels
 * around the card's edges, because item bounds say nothing about clipping.
 */
#include "ui/controls/ControlsTest.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;
using CardContainerTest = ControlsTest;

TEST_F(CardContainerTest, OutlinesTheSelectedCardInTheSideBar) {
    const auto context = Make<PageContext>();
    // Starts with one card, so that the test can set the theme's fading first and then have the
    // repeater make the second card. The fades property mirrors the theme's value for the C++
    // side.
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
                    id: card
                    required property int index
                    objectName: "card" + index
                    width: parent.width
                    isSelected: root.selected === index
                    AppLabel { objectName: "text" + card.index; text: "Pump station " + (card.index + 1) }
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
    // The column begins at 20 and the card's padding adds 16, which gives 36 both ways.
    EXPECT_EQ(window.BoundsOf("text0").topLeft(), QPointF(36, 36));
    // card0 is already selected here, but outside the side bar that draws no border.
    EXPECT_EQ(window.Property("card0", "border.width"), 0);
    EXPECT_EQ(window.Property("card0", "currentBorderColorStyle"), int(General_IntensityOutline));
    EXPECT_EQ(window.Property("card0", "radius"), 4);
    EXPECT_EQ(window.Property("card0", "elevation"), 2);
    // Gives card1 a default of its own, so the last check shows that the selected style takes
    // precedence over it.
    window.Find("card1")->setProperty("defaultBorderColorStyle", int(Primary_Intensity500));
    EXPECT_EQ(window.Property("card1", "currentBorderColorStyle"), int(Primary_Intensity500));

    // Changed while the cards are shown: they must follow the context and not read it just once.
    // The overlay lies on the card that is not selected.
    context->SetIsEmbeddedInSideBar(true);
    EXPECT_EQ(window.Property("card0", "border.width"), 2);
    EXPECT_EQ(window.Property("card0", "border.color"), Color(Card_Selected));
    EXPECT_FALSE(window.IsShown("Overlay", window.Find("card0")));
    EXPECT_EQ(window.Property("card1", "border.width"), 0);
    EXPECT_TRUE(window.IsShown("Overlay", window.Find("card1")));
    SaveInBothThemes("card-container");

    // Moving the selection must undo it on card0 as well, where the border goes, the outline style
    // returns and the overlay appears.
    page->setProperty("selected", 1);
    EXPECT_EQ(window.Property("card0", "border.width"), 0);
    EXPECT_EQ(window.Property("card0", "currentBorderColorStyle"), int(General_IntensityOutline));
    EXPECT_TRUE(window.IsShown("Overlay", window.Find("card0")));
    EXPECT_EQ(window.Property("card1", "currentBorderColorStyle"), int(Card_Selected));
}

TEST_F(CardContainerTest, LetsItsContentReachItsEdgesButNotBeyond) {
    // Content that overflows its place by 40 on every side, as an element footer does by the padding of 16.
    Show(R"(Rectangle {
        color: "white"
        CardContainerView {
            objectName: "card"
            x: 60; y: 60; width: 200
            Item {
                width: parent.width
                implicitHeight: 50
                Rectangle { x: -40; y: -40; width: parent.width + 80; height: parent.height + 80; color: "red" }
            }
        }
    })");
    // With the padding of 16 the red area begins at 60 + 16 - 40 = 36, well left of the card's
    // edge at 60. Unclipped, the point 8 outside, at 52, would be red.
    const QRectF card = window.BoundsOf("card");
    const QColor red(Qt::red);
    const QPointF centre = card.center();
    // Up to the edges, away from the rounded corners, and not a point further.
    for (const QPointF inside : {QPointF(card.left() + 1, centre.y()), QPointF(card.right() - 1, centre.y()),
                                 QPointF(centre.x(), card.top() + 1), QPointF(centre.x(), card.bottom() - 1)})
        EXPECT_EQ(window.ColorAt(inside), red) << inside.x() << "," << inside.y();
    // Only "not red" is asked here, since the card's shadow may tint the page beside it.
    for (const QPointF outside : {QPointF(card.left() - 8, centre.y()), QPointF(card.right() + 8, centre.y()),
                                  QPointF(centre.x(), card.top() - 8), QPointF(centre.x(), card.bottom() + 8)})
        EXPECT_NE(window.ColorAt(outside), red) << outside.x() << "," << outside.y();
}

} // namespace
} // namespace Korvid
