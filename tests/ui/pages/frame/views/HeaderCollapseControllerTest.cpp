/*
 * Feeds a HeaderCollapseController with header sizes and scroll positions and checks the height it
 * derives from them, without a view. Some calls also return a position the page should scroll to,
 * with NaN meaning that no scroll is wanted. The controller reports spacing and height changes
 * through two callbacks, which the Header fixture records. The fixture sets the size once on
 * construction, so tests start from an expanded header of 200.
 */
#include "ui/pages/frame/views/HeaderCollapseController.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Korvid {
namespace {

/// A header of 200 that collapses to 80, with what it tells the page.
struct Header {
    Header() { EXPECT_TRUE(std::isnan(controller.NotifyHeaderSizeChanged(200, 80))); }

    qreal Height() const { return controller.HeaderCurrentHeight(); }

    QList<std::pair<qreal, qreal>> spacings;
    QList<qreal> deltas;
    // Declared after the lists its callbacks write to, so they exist before it is built and
    // outlive it.
    HeaderCollapseController controller{[this](qreal spacer, qreal top) { spacings += {spacer, top}; },
                                        [this](qreal, qreal delta) { deltas += delta; }};
};

TEST(HeaderCollapseControllerTest, TheHeightFollowsTheScrollPositionAcrossTheCollapseRange) {
    Header header;
    EXPECT_THAT(header.spacings, testing::ElementsAre(std::pair(200.0, 80.0)));
    EXPECT_EQ(header.Height(), 200);
    EXPECT_EQ(header.controller.ExpandedPercentage(), 1);
    for (const auto& [y, height] :
         QList<std::pair<qreal, qreal>>{{30, 170}, {60, 140}, {120, 80}, {400, 80}, {10, 190}, {0, 200}}) {
        // The height is 200 - y held between 80 and 200, so from y = 120 on it stays at 80.
        header.controller.NotifyScroll(false, y);
        EXPECT_EQ(header.Height(), height) << "at " << y;
    }
    // The leading 0 comes before the first scroll's -30. Going from 120 to 400 leaves the height
    // at 80 and adds no entry.
    EXPECT_THAT(header.deltas, testing::ElementsAre(0, -30, -30, -60, 110, 10));
    header.controller.NotifyScroll(false, 60);
    // At y = 60 the height is 140, which is (140 - 80) / 120 = 0.5 of the range.
    EXPECT_EQ(header.controller.ExpandedPercentage(), 0.5);
}

TEST(HeaderCollapseControllerTest, AGestureThatEndsHalfwaySnapsOnInItsDirection) {
    Header header;
    header.controller.NotifyScroll(false, 40);
    // Into the content: on until the header is collapsed.
    EXPECT_EQ(header.controller.NotifyScrollEnded(), 120);
    header.controller.NotifyScroll(false, 70);
    // The last step decides the direction: 70 to 50 goes up, even though the header is still
    // partly collapsed.
    header.controller.NotifyScroll(false, 50);
    // Back towards the top: to where it is expanded, never above the top.
    EXPECT_EQ(header.controller.NotifyScrollEnded(), 0);
    header.controller.NotifyScroll(false, 300);
    // From 120 on the header is fully collapsed, so there is nothing to snap.
    EXPECT_TRUE(std::isnan(header.controller.NotifyScrollEnded()));
    header.controller.NotifyScroll(false, 0);
    EXPECT_TRUE(std::isnan(header.controller.NotifyScrollEnded()));
}

TEST(HeaderCollapseControllerTest, ANewSizeWhileHalfCollapsedAsksForTheCollapsedPosition) {
    Header header;
    header.controller.NotifyScroll(false, 60);
    EXPECT_TRUE(std::isnan(header.controller.NotifyHeaderSizeChanged(200, 80)));
    // The collapsed position is now 240 - 80 = 160. The scroll position is still 60, so the height
    // becomes 240 - 60 = 180.
    EXPECT_EQ(header.controller.NotifyHeaderSizeChanged(240, 80), 160);
    EXPECT_EQ(header.Height(), 180);
    // Another list at the top takes the header back to expanded, and needs no snap.
    EXPECT_TRUE(std::isnan(header.controller.UpdateScrollPosition(0)));
    EXPECT_EQ(header.Height(), 240);
}

TEST(HeaderCollapseControllerTest, AHeaderWithoutMinimumNeverCollapses) {
    // Empty callbacks are accepted, and before a size is known the height is 0.
    HeaderCollapseController controller({}, {});
    EXPECT_EQ(controller.HeaderCurrentHeight(), 0);
    controller.NotifyScroll(false, 50);
    EXPECT_EQ(controller.HeaderCurrentHeight(), 0);
    // A minimum of 0 means that the header can't collapse, not that it shrinks to nothing.
    controller.NotifyHeaderSizeChanged(120, 0);
    controller.NotifyScroll(false, 90);
    EXPECT_EQ(controller.HeaderCurrentHeight(), 120);
    EXPECT_EQ(controller.ExpandedPercentage(), 1);
}

TEST(HeaderCollapseControllerTest, ARelativeHeaderShrinksWithEachStepAndKeepsItsHeightGoingBack) {
    Header header;
    header.controller.ExpandOnRelativeScroll = true;
    // The size is given again after the mode is switched on, and the header then starts at its
    // minimum of 100.
    header.controller.NotifyHeaderSizeChanged(200, 100);
    EXPECT_EQ(header.Height(), 100);
    header.controller.NotifyScroll(false, 500);
    header.controller.NotifyScroll(false, 440);
    // Scrolling up by 60 adds 60 to the minimum of 100. The step down by 10 that follows takes 10
    // away again.
    EXPECT_EQ(header.Height(), 160);
    header.controller.NotifyScroll(false, 450);
    EXPECT_EQ(header.Height(), 150);
    header.controller.NotifyScroll(false, 420);
    EXPECT_EQ(header.Height(), 150);
}

} // namespace
} // namespace Korvid
