/*
 * Checks the arithmetic of the wrapping layout, and the bounds of items inside a scrolled
 * Flickable.
 */
#include "support/ui/TestWindow.h"
#include "ui/theme/geometry/FormsUtilities.h"
#include "ui/theme/geometry/KorvidFlexLayoutUtility.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace KorvidFlexLayoutUtility;

TEST(Geometry, ChildrenWrapIntoRowsAsHighAsTheirTallest) {
    // Width 100, row gap 6, column gap 4. 40 + 4 + 56 fills the first row exactly; the third child
    // starts at 30 + 6 = 36, and the fourth is cut to 100 wide at 36 + 10 + 6 = 52.
    const LayoutData data = GetLayoutData({{40, 10}, {56, 30}, {1, 10}, {300, 20}}, 100, 6, 4);
    EXPECT_THAT(data.Placements, testing::ElementsAre(Placement{{0, 0, 40, 10}, 0}, Placement{{44, 0, 56, 30}, 0},
                                                      Placement{{0, 36, 1, 10}, 1}, Placement{{0, 52, 100, 20}, 2}));
    EXPECT_EQ(data.Height, 72);
}

TEST(Geometry, AbsoluteBoundsFollowScrollingAndAnchors) {
    TestWindow window;
    window.ShowQml(R"(Flickable {
        contentHeight: 2000; contentY: 100
        Item { objectName: "plain"; x: 10; y: 150; width: 30; height: 20; transform: Translate { x: 5 } }
        Item { objectName: "anchor"; y: 200; width: 300; height: 50; property rect anchorRect: Qt.rect(8, 4, 40, 20) }
    })");
    // 10 + 5 from the transform, and 150 - 100 scrolled.
    EXPECT_EQ(FormsUtilities::GetAbsoluteBounds(window.Find("plain")), QRectF(15, 50, 30, 20));
    EXPECT_EQ(FormsUtilities::GetAbsoluteBounds(window.Find("anchor")), QRectF(8, 104, 40, 20));
}

} // namespace
} // namespace Korvid
