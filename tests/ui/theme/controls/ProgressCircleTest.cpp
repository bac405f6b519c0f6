/*
 * Checks a progress ring by its pixels and by its QML properties. The fixture shows one circle of
 * 100 by 100 with a stroke of 10; a test sets `progress`, lets the animation end and then reads
 * colours or angles. The geometry and the track's alpha are also checked directly on SpinnerArc,
 * without drawing.
 */
#include "support/ui/TestWindow.h"
#include "ui/theme/drawings/SpinnerArc.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

const QColor Spinner("#61A3D3");
const QColor Track("#CED2D6");

class ProgressCircleTest : public testing::Test {
protected:
    bool IsAnimating() { return circle_->property("isAnimating").toBool(); }
    void SettleAt(double progress) {
        circle_->setProperty("progress", progress);
        // A colour or angle read in mid-animation would depend on timing.
        WaitUntil([&] { return !IsAnimating(); });
    }

    TestWindow window_{{.Size = {100, 100}}};
    QQuickItem* circle_ = window_.ShowQml("ProgressCircle { strokeWidth: 10 }");
};

TEST_F(ProgressCircleTest, FillsClockwiseFromTwelveUpToTheWholeRing) {
    EXPECT_EQ(window_.ColorAt({48, 5}), Track);
    SettleAt(0.25);
    EXPECT_EQ(window_.ColorAt({80, 18}), Spinner);
    EXPECT_EQ(window_.ColorAt({78, 78}), Track);
    EXPECT_EQ(window_.ColorAt({18, 18}), Track);
    SettleAt(1);
    EXPECT_EQ(window_.ColorAt({18, 18}), Spinner);
}

TEST_F(ProgressCircleTest, TouchesTheLeftAndTopEdgesAndKeepsHalfAStrokeFreeAtTheOthers) {
    // The stroke is centred on this rectangle, which spans 5 to 90. With half of 10 on either side
    // the ring covers 0 to 95, so 93 is still on it and 97 is not.
    EXPECT_EQ(SpinnerArc::RingBounds({100, 100}, 10, SpinnerArc::Placement::FromTopLeft), QRectF(5, 5, 85, 85));
    EXPECT_EQ(window_.ColorAt({1, 47}), Track);
    EXPECT_EQ(window_.ColorAt({47, 1}), Track);
    EXPECT_EQ(window_.ColorAt({93, 47}), Track);
    EXPECT_NE(window_.ColorAt({97, 47}), Track);
    EXPECT_NE(window_.ColorAt({47, 97}), Track);
}

TEST(SpinnerArc, TakesTheTracksAlphaFromTheWholePartOfItsOpacity) {
    // 255 times the opacity is cut, not rounded: 0.5 gives 127.5 and so 127.
    for (const auto& [opacity, alpha] : {std::pair{1.0, 255}, {0.5, 127}, {0.2, 51}, {0.0, 0}, {0.999, 254}})
        EXPECT_EQ(SpinnerArc::AlphaOf(opacity), alpha) << opacity;
}

TEST_F(ProgressCircleTest, SpinsForAnUnknownProgressButOnlyWhileVisibleInAParent) {
    circle_->setProperty("progress", qQNaN());
    // The angle rests at -90, so passing -89 shows that the ring turns.
    WaitUntil([&] { return circle_->property("startAngle").toDouble() > -89; });
    circle_->setVisible(false);
    EXPECT_FALSE(IsAnimating());
    circle_->setVisible(true);
    EXPECT_TRUE(IsAnimating());
    QQuickItem* const parent = circle_->parentItem();
    circle_->setParentItem(nullptr);
    EXPECT_FALSE(IsAnimating());
    circle_->setParentItem(parent);
    EXPECT_TRUE(IsAnimating());
    SettleAt(0.5);
    EXPECT_EQ(circle_->property("startAngle"), -90);
    EXPECT_EQ(circle_->property("sweepAngle"), 180);
    window_.SaveScreenshot("theme/progress-circle-half");
}

} // namespace
} // namespace Korvid
