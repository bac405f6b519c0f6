#include "ui/elements/contact/ContactGeometry.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace ContactGeometry;

// Call, route and message: a caption wider than the icon, as the English ones are at the micro label's size.
const QList<ButtonSize> ThreeButtons = {{70, 64, 78}, {72, 64, 78}, {80, 64, 78}};

TEST(ContactGeometryTest, MeasuresOneRowAndThePairedSmallForm) {
    const ActionsMeasure measure = Measure(ThreeButtons);
    EXPECT_EQ(measure.OneRowWidth, 71 + 73 + 81);
    // Call and route share a column of the wider icon-only button; message stands alone with its caption.
    EXPECT_EQ(measure.MinimumWidth, 65 + 81);
    EXPECT_EQ(measure.Height, 78);

    EXPECT_EQ(ActionsWidth(800, measure), measure.OneRowWidth);
    EXPECT_EQ(ActionsWidth(767, measure), measure.OneRowWidth);
    EXPECT_EQ(ActionsWidth(766, measure), measure.MinimumWidth);
    EXPECT_EQ(ActionsWidth(500, measure), measure.MinimumWidth);
    EXPECT_EQ(ActionsWidth(100, measure), 100) << "never wider than the contact";
}

TEST(ContactGeometryTest, PutsAllButtonsInOneRowWhereItFits) {
    const ActionsArrangement row = Arrange(ThreeButtons, {225, 100});
    ASSERT_EQ(row.Buttons.size(), 3);
    EXPECT_EQ(row.Buttons[0].Bounds, QRectF(1, 0, 70, 100));
    EXPECT_EQ(row.Buttons[1].Bounds, QRectF(72, 0, 72, 100));
    EXPECT_EQ(row.Buttons[2].Bounds, QRectF(145, 0, 80, 100));
    EXPECT_TRUE(row.Buttons[0].IsLarge && row.Buttons[1].IsLarge && row.Buttons[2].IsLarge);
    EXPECT_EQ(row.Separators, (QList<QRectF>{{0, 0, 1, 100}, {71, 0, 1, 100}, {144, 0, 1, 100}}));
}

TEST(ContactGeometryTest, StacksPairsOfIconsWhereTheRowDoesNotFit) {
    const ActionsArrangement small = Arrange(ThreeButtons, {146, 100});
    ASSERT_EQ(small.Buttons.size(), 3);
    // Call above route, icons only, a line between them; message at full height with its caption.
    EXPECT_EQ(small.Buttons[0].Bounds, QRectF(1, 0, 64, 50));
    EXPECT_EQ(small.Buttons[1].Bounds, QRectF(1, 51, 64, 49));
    EXPECT_EQ(small.Buttons[2].Bounds, QRectF(66, 0, 80, 100));
    EXPECT_FALSE(small.Buttons[0].IsLarge);
    EXPECT_FALSE(small.Buttons[1].IsLarge);
    EXPECT_TRUE(small.Buttons[2].IsLarge);
    EXPECT_EQ(small.Separators, (QList<QRectF>{{0, 0, 1, 100}, {1, 50, 64, 1}, {65, 0, 1, 100}}));

    const struct {
        qsizetype Count;
        QList<bool> Large;
    } cases[] = {{2, {false, false}}, {1, {true}}, {0, {}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Count);
        const ActionsArrangement arranged = Arrange(ThreeButtons.first(each.Count), {10, 100});
        QList<bool> large;
        for (const ButtonPlacement& button : arranged.Buttons)
            large.append(button.IsLarge);
        EXPECT_EQ(large, each.Large);
    }
}

} // namespace
} // namespace Korvid
