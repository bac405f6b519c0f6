#include "support/ui/TestWindow.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

TEST(Drawings, AShadowGrowsWithTheElevationAndFallsDownwards) {
    TestWindow window({.Size = {620, 120}});
    window.ShowQml(R"(Row {
        padding: 20; spacing: 20
        Repeater {
            model: [0, 1, 2, 8, 16]
            Rectangle {
                id: card
                required property int modelData
                width: 100; height: 80; radius: 8
                Shadow { elevation: card.modelData; radius: card.radius }
            }
        }
    })");
    window.SaveScreenshot("theme/shadows");
    const auto shade = [&](int card, int y) { return 255 - window.ColorAt({70.0 + 120 * card, qreal(y)}).red(); };

    EXPECT_EQ(shade(0, 100), 0);
    EXPECT_GT(shade(1, 100), 20);
    EXPECT_GT(shade(4, 103), shade(2, 103) + 20);
    EXPECT_GT(shade(4, 101), shade(4, 18));
    EXPECT_EQ(shade(4, 60), 0);
}

TEST(Drawings, ATransparentBackgroundCastsNoShadow) {
    TestWindow window({.Size = {100, 100}});
    window.ShowQml(R"(Rectangle {
        Rectangle { x: 20; y: 20; width: 60; height: 60; color: "transparent"; Shadow { elevation: 8 } }
    })");
    EXPECT_EQ(window.ColorAt({50, 50}), QColor(Qt::white));
    EXPECT_EQ(window.ColorAt({50, 81}), QColor(Qt::white));
}

TEST(Drawings, TheCrossHairMarksOnlyTheCorners) {
    TestWindow window({.Size = {400, 600}});
    QQuickItem* crossHair = window.ShowQml("CrossHair { color: 'blue' }");
    crossHair->setProperty("color", QColor(Qt::red));

    for (const QPointF point : {QPointF(4, 145), QPointF(95, 6), QPointF(396, 455), QPointF(305, 594)})
        EXPECT_EQ(window.ColorAt(point), QColor(Qt::red));
    for (const QPointF point : {QPointF(4, 155), QPointF(105, 6), QPointF(3, 5), QPointF(200, 300)})
        EXPECT_EQ(window.ColorAt(point), QColor(Qt::white));
}

TEST(Drawings, TheSpinnerMovesOnByQuartersAndResets) {
    TestWindow window({.Size = {200, 200}});
    QQuickItem* spinner = window.ShowQml("CircleSpinner { head: 90 }");
    EXPECT_EQ(window.ColorAt({167, 33}), QColor("#61A3D3"));
    EXPECT_EQ(window.Property(spinner, "circleProcess"), 25);

    spinner->setProperty("running", true);
    WaitUntil([&] { return spinner->property("startAngle").toReal() > 0; });
    spinner->setProperty("running", false);

    EXPECT_EQ(window.Property(spinner, "startAngle"), -90);
    EXPECT_EQ(window.Property(spinner, "sweepAngle"), 0);
}

TEST(Drawings, AFadeTransitionChangesTheValueWhileNothingShows) {
    TestWindow window;
    QQuickItem* label = window.ShowQml(R"(AppLabel {
        property string wanted: "old"
        property real opacityAtChange: -1
        text: wanted
        onTextChanged: opacityAtChange = opacity
        FadeTransition on text {}
    })");
    label->setProperty("wanted", "new");
    EXPECT_EQ(window.TextOf(label), "old");

    WaitUntil([&] { return label->property("text") == "new" && label->opacity() == 1; });
    EXPECT_EQ(window.Property(label, "opacityAtChange"), 0.0);
}

TEST(Drawings, AFadeTransitionAnimatesTheFirstValueOnlyIfAsked) {
    TestWindow window;
    QQuickItem* root = window.ShowQml(R"(Column {
        property alias plain: plain.opacity
        property alias animated: animated.opacity
        AppLabel { id: plain; text: "a"; FadeTransition on text {} }
        AppLabel { id: animated; text: "b"; FadeTransition on text { animateInitially: true } }
    })");
    EXPECT_EQ(root->property("plain"), 1.0);
    EXPECT_LT(root->property("animated").toDouble(), 1);
    WaitUntil([&] { return root->property("animated") == 1.0; });
}

} // namespace
} // namespace Korvid
