/*
 * Checks the size of the calendar pop-up and that its two buttons stand in one row, 6 apart, with
 * the fill of the primary style.
 */
#include "ui/controls/ControlsTest.h"

namespace Korvid {
namespace {

using CalendarViewPopUpTest = ControlsTest;

TEST_F(CalendarViewPopUpTest, HoldsTwoFilledButtonsInARow) {
    Show("Item { CalendarViewPopUp {} }");
    EXPECT_EQ(window.BoundsOf("calendar").size(), QSizeF(400, 400));
    const QList<QQuickItem*> buttons = window.Find("calendar")->childItems()[0]->childItems();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(window.TextOf(buttons[0]), "OK");
    EXPECT_EQ(window.TextOf(buttons[1]), "CANCEL");
    const QRectF cancel = window.BoundsOf(buttons[1]);
    EXPECT_EQ(cancel.topLeft(), window.BoundsOf(buttons[0]).topRight() + QPointF(6, 0));
    // Taken 4 inside the left edge at half height, to meet the button's fill and not its caption.
    EXPECT_EQ(window.ColorAt({cancel.left() + 4, cancel.center().y()}), Color(ApplicationStyle::Primary_Intensity400));
    SaveInBothThemes("calendar-popup");
}

} // namespace
} // namespace Korvid
