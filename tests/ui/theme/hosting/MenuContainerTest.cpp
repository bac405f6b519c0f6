/*
 * Checks where menus open beside their anchor and which presses close them. MenuPlacement is
 * tested as plain arithmetic on a size, an anchor and the room given. The fixture then lays a
 * container over a page with a title bar, a scrolling list and a footer, and opens it by clicking
 * the anchor. The container only asks to be closed: the QML root counts closeRequested and resets
 * isOpen, which hides it. The page starts 30 below the window's top, so its own coordinates differ
 * from the window's by that much.
 */
#include "framework/errors/Exception.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/menu_containers/MenuPlacement.h"
#include "ui/theme/menu_containers/PageLayoutInfoProvider.h"

#include <QQuickWindow>
#include <QTest>

namespace Korvid {
namespace {

constexpr QSizeF Page(800, 600);
constexpr QSizeF Menu(200, 300);

TEST(MenuPlacementTest, ADropdownTakesTheSideThatFitsOrElseTheLargerOne) {
    const QRectF body(0, 50, 800, 500);
    EXPECT_EQ(MenuPlacement::Dropdown({200, 100}, {10, 400, 250, 40}, body), QRectF(10, 440, 250, 100));
    // 110 is left below and 350 above, so a menu of 300 goes above, at 400 - 300. Its width is the
    // anchor's, not its own.
    EXPECT_EQ(MenuPlacement::Dropdown(Menu, {10, 400, 250, 40}, body), QRectF(10, 100, 250, 300));
    // Neither side holds 300: there are 300 - 50 = 250 above and 550 - 340 = 210 below, and the
    // menu is cut to the larger. With the anchor at 280 both sides have 230, and it opens below.
    EXPECT_EQ(MenuPlacement::Dropdown(Menu, {10, 300, 250, 40}, body), QRectF(10, 50, 250, 250));
    EXPECT_EQ(MenuPlacement::Dropdown(Menu, {10, 280, 250, 40}, body), QRectF(10, 320, 250, 230)) << "a tie";
    EXPECT_EQ(MenuPlacement::Dropdown(Menu, {10, 60, 120, 40}, body), QRectF(10, 100, 120, 300)) << "a narrow anchor";
}

TEST(MenuPlacementTest, AContextMenuTriesItsCornersInOrder) {
    using namespace PositioningConstants;
    // With no positionings given, the menu goes below and lines up with the anchor's left edge. It
    // takes the right edge where it would leave the window (740 - 200 = 540), and goes above where
    // the bottom is too near (500 - 300 = 200). Where neither side holds 300, an anchor at 285 has
    // more room above and the menu starts at 0 in full height, while one at 270 has 290 below and
    // the menu is cut to that.
    const struct {
        QPointF Anchor;
        QList<MenuPositioning> Positionings;
        QRectF Expected;
    } cases[] = {
        {{300, 10}, {}, {{300, 50}, Menu}},
        {{700, 10}, {}, {{540, 50}, Menu}},
        {{300, 500}, {}, {{300, 200}, Menu}},
        {{700, 500}, {}, {{540, 200}, Menu}},
        {{300, 285}, {}, {{300, 0}, Menu}}, // It covers some of the anchor.
        {{300, 270}, {}, {300, 310, 200, 290}},
        {{300, 10}, RightAlignedBottomPreferred, {{140, 50}, Menu}},
        {{100, 10}, {MenuPositioning::RightAlignedBottom}, {0, 50, 140, 300}}, // Cut, it stays in the window.
        {{700, 100}, Left, {{500, 100}, Menu}},
        {{150, 500}, Left, {0, 300, 150, 300}},
    };
    for (const auto& [anchor, positionings, expected] : cases)
        EXPECT_EQ(MenuPlacement::ContextMenu(Menu, {anchor, QSizeF(40, 40)}, Page, positionings), expected);
    // A value outside the enumeration is refused, not skipped.
    EXPECT_THROW(MenuPlacement::ContextMenu(Menu, {}, Page, {MenuPositioning(9)}), ArgumentOutOfRangeException);
}

TEST(MenuPlacementTest, ASubMenuPrefersTheLeftAndIsAtMostTwelveItemsHigh) {
    // A gap of 8 parts the two menus: 500 - 200 - 8 = 292 on the left, or 300 + 8 on the right
    // when the left is too narrow. At the bottom a margin of 15 is kept: 600 - 15 - 300 = 285.
    EXPECT_EQ(MenuPlacement::SecondLevelMenu(Menu, {500, 100, 200, 40}, Page), QRectF({292, 100}, Menu));
    EXPECT_EQ(MenuPlacement::SecondLevelMenu(Menu, {100, 500, 200, 40}, Page), QRectF({308, 285}, Menu));
    // The anchor's height stands for one item, so 12 * 30 = 360 limits the 900 asked for. In the
    // next case 12 * 60 exceeds the window less its margins, 600 - 2 * 15 = 570, and as neither
    // side is wide enough, the menu starts at the left margin.
    EXPECT_EQ(MenuPlacement::SecondLevelMenu({200, 900}, {500, 400, 200, 30}, Page), QRectF(292, 225, 200, 360));
    EXPECT_EQ(MenuPlacement::SecondLevelMenu({200, 900}, {100, 9, 600, 60}, Page), QRectF(15, 9, 200, 570));
}

TEST(PageLayoutInfoProviderTest, AFooterThatKeepsMenusOpenEndsBeforeItsRightAndBottomEdges) {
    PageLayoutInfoProvider page;
    page.setSize({800, 570});
    page.setProperty("footerBounds", QRectF(0, 520, 400, 50));
    page.setProperty("footerKeepsMenusOpen", true);
    // The footer ends before x 400 and y 570. QRectF::contains alone would count both edges as
    // inside.
    const struct {
        QPointF Point;
        bool Closes;
    } cases[] = {
        {{0, 520}, false}, {{399.5, 569.5}, false}, {{400, 540}, true}, {{100, 570}, true}, {{500, 540}, true}};
    for (const auto& [point, closes] : cases)
        EXPECT_EQ(page.ShouldCloseMenuOnPointClick(point), closes) << point.x() << "," << point.y();
}

class MenuContainerTest : public testing::Test {
protected:
    /// A page below a title bar, whose list ends in an anchor, and a container of the given type above it.
    void Show(const QByteArray& container) {
        root_ = window_.ShowQml(R"(Rectangle {
            id: root
            property int targetClicks
            property int closeRequests
            property bool isOpen
            PageLayoutInfoProvider {
                objectName: "page"; y: 30; width: 800; height: 570
                bodyBounds: Qt.rect(0, 0, 800, 520); footerBounds: Qt.rect(0, 520, 800, 50)
                MouseArea { objectName: "target"; x: 500; width: 100; height: 100; onClicked: ++root.targetClicks }
                Flickable {
                    objectName: "list"; width: 400; height: 520; contentHeight: 1000
                    Rectangle {
                        id: anchor; objectName: "anchor"; x: 20; y: 450; width: 300; height: 40; color: "steelblue"
                        MouseArea { anchors.fill: parent; onClicked: root.isOpen = true }
                    }
                }
            }
            )" + container + R"( {
                objectName: "container"; anchors.fill: parent; anchorView: anchor; visible: root.isOpen
                onCloseRequested: { ++root.closeRequests; root.isOpen = false; }
                Rectangle { objectName: "menu"; implicitWidth: 200; implicitHeight: 120; color: "silver" }
            }
        })");
        // The container starts hidden; this click sets isOpen, so a test that calls Show begins
        // with an open menu.
        window_.Click("anchor");
    }

    int Count(const char* name) const { return root_->property(name).toInt(); }

    TestWindow window_;
    QQuickItem* root_ = nullptr;
};

TEST_F(MenuContainerTest, ADropdownNearTheBottomOpensAboveAndAPressOutsideClosesItAndReachesItsTarget) {
    Show("DropdownMenuContainerLayout");
    // The anchor spans 480 to 520 in the window and the body ends at 550. The 30 between are too
    // few, so the menu goes above: 480 - 120 = 360.
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(20, 360, 300, 120));
    window_.SaveScreenshot("theme/dropdown");

    window_.Click("target");
    EXPECT_FALSE(window_.IsShown("menu"));
    EXPECT_EQ(Count("targetClicks"), 1);
    window_.Click("target");
    EXPECT_EQ(Count("closeRequests"), 1) << "a closed menu asks nothing";
}

TEST_F(MenuContainerTest, TheMenuFollowsScrollingItsContentAndThePage) {
    Show("DropdownMenuContainerLayout");
    window_.Find("list")->setProperty("contentY", 200);
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(20, 320, 300, 120));
    window_.Find("menu")->setImplicitHeight(200);
    EXPECT_EQ(window_.BoundsOf("menu").height(), 200);
    window_.Find("page")->setProperty("bodyBounds", QRectF(0, 0, 800, 400));
    // The body now ends at 430 and leaves 110 below the scrolled anchor, too few for 200; above it
    // there are 280 - 30 = 250.
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(20, 80, 300, 200));

    delete window_.Find("anchor");
    window_.Find("menu")->setImplicitHeight(100);
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(20, 320, 300, 100)) << "it stays where its anchor was";
}

TEST_F(MenuContainerTest, OnlyPressesOnThePageAndBesideTheMenuCloseIt) {
    Show("DropdownMenuContainerLayout");
    window_.Find("page")->setProperty("footerKeepsMenusOpen", true);
    // These are the menu's own corner, the last row of the title bar and a point in the footer.
    // The menu spans x 20 to 320, so 320 further down is the first point beside it.
    for (const QPointF point : {QPointF(20, 360), QPointF(700, 29), QPointF(700, 570)})
        window_.ClickAt(point);
    EXPECT_EQ(Count("closeRequests"), 0);
    window_.ClickAt({320, 400});
    EXPECT_EQ(Count("closeRequests"), 1);
}

TEST_F(MenuContainerTest, APressOnTheAnchorDoesNotOpenTheMenuAgainUnlessTheAnchorWantsIt) {
    Show("ContextMenuContainerLayout");
    EXPECT_EQ(window_.BoundsOf("closeButton"), window_.BoundsOf("anchor"));
    // Without the button over the anchor, the press closes the menu and the click then reaches the
    // anchor, which opens it again. The second click needs that open menu to cause a second
    // request.
    window_.Find("container")->setProperty("shouldAddAnchorButton", false);
    window_.Click("anchor");
    window_.Find("container")->setProperty("shouldAddAnchorButton", true);
    window_.Click("anchor");
    EXPECT_FALSE(window_.IsShown("menu"));
    EXPECT_EQ(Count("closeRequests"), 2);
}

TEST_F(MenuContainerTest, AFingerClosesTheMenuAsTheMouseDoes) {
    Show("DropdownMenuContainerLayout");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto tap = [&](const char* id) {
        const QPoint point = window_.BoundsOf(id).center().toPoint();
        // A touch sequence is sent when its temporary is destroyed, so press and release arrive as
        // two events.
        QTest::touchEvent(root_->window(), screen.get()).press(0, point);
        QTest::touchEvent(root_->window(), screen.get()).release(0, point);
        window_.Settle();
    };
    tap("menu");
    EXPECT_EQ(Count("closeRequests"), 0);
    tap("anchor");
    EXPECT_FALSE(window_.IsShown("menu"));

    window_.Click("anchor");
    tap("target");
    EXPECT_EQ(Count("closeRequests"), 2);
    EXPECT_EQ(Count("targetClicks"), 1);
}

TEST_F(MenuContainerTest, AMenuIsCentredWithoutAnchorAndItsSubMenuMovesWithIt) {
    window_.ShowQml(R"(Item {
        ContextMenuContainerLayout {
            objectName: "container"; anchors.fill: parent; minWidth: 240; maxWidth: 100
            preferredPositionings: [MenuPositioning.RightAlignedBottom]
            Item { objectName: "menu"; implicitWidth: 300; implicitHeight: 80; Item { id: item; width: 240; height: 40 } }
        }
        SecondLevelContextMenuContainerLayout {
            anchors.fill: parent; anchorView: item
            Item { objectName: "sub"; implicitWidth: 100; implicitHeight: 80 }
        }
    })");
    // A minimum above the maximum wins, so the menu is 240 wide and starts at (800 - 240) / 2 =
    // 280.
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(280, 260, 240, 80));
    EXPECT_FALSE(window_.IsShown("closeButton"));

    window_.Find("container")->setProperty("anchorBounds", QRectF(700, 10, 40, 40));
    EXPECT_EQ(window_.BoundsOf("menu"), QRectF(500, 50, 240, 80));
    // The item's own x and y stay the same, only the menu around it moves; the sub menu still
    // follows, to 500 - 8 - 100 = 392.
    EXPECT_EQ(window_.BoundsOf("sub"), QRectF(392, 50, 100, 80));
}

} // namespace
} // namespace Korvid
