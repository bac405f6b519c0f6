#include "support/ui/TestWindow.h"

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
        WaitUntil([&] { return !IsAnimating(); });
    }

    TestWindow window_{{.Size = {100, 100}}};
    QQuickItem* circle_ = window_.ShowQml("ProgressCircle { strokeWidth: 10 }");
};

TEST_F(ProgressCircleTest, FillsClockwiseFromTwelveUpToTheWholeRing) {
    EXPECT_EQ(window_.ColorAt({50, 5}), Track);
    SettleAt(0.25);
    EXPECT_EQ(window_.ColorAt({82, 18}), Spinner);
    EXPECT_EQ(window_.ColorAt({82, 82}), Track);
    EXPECT_EQ(window_.ColorAt({18, 18}), Track);
    SettleAt(1);
    EXPECT_EQ(window_.ColorAt({18, 18}), Spinner);
}

TEST_F(ProgressCircleTest, SpinsForAnUnknownProgressButOnlyWhileVisible) {
    circle_->setProperty("progress", qQNaN());
    WaitUntil([&] { return circle_->property("startAngle").toDouble() > -89; });
    circle_->setVisible(false);
    EXPECT_FALSE(IsAnimating());
    circle_->setVisible(true);
    EXPECT_TRUE(IsAnimating());
    SettleAt(0.5);
    EXPECT_EQ(circle_->property("startAngle"), -90);
    EXPECT_EQ(circle_->property("sweepAngle"), 180);
}

} // namespace
} // namespace Korvid
