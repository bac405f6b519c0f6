#include "ui/elements/search_result/SearchResultGeometry.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using Geometry = SearchResultGeometry;

TEST(SearchResultGeometry, TheLinesGiveWayToTheBoxOnlyBesideIt) {
    // Without a box the heading keeps its width; beside one it ends at the box's left edge.
    EXPECT_EQ(Geometry::Compute({.Width = 300, .Heading = {250, 20}}).Heading, QRectF(0, 0, 250, 20));
    const auto boxed = Geometry::Compute(
        {.Width = 300, .CornerBox = QSizeF(60, 36), .Heading = {280, 20}, .Description = QSizeF(280, 18)});
    EXPECT_EQ(boxed.CornerBox, QRectF(240, 0, 60, 36));
    EXPECT_EQ(boxed.Heading, QRectF(0, 0, 240, 20));
    EXPECT_EQ(boxed.Description, QRectF(0, 20, 240, 18));
    // Below the box the description may take the whole width.
    const auto below = Geometry::Compute(
        {.Width = 300, .CornerBox = QSizeF(60, 16), .Heading = {100, 20}, .Description = QSizeF(280, 18)});
    EXPECT_EQ(below.Description, QRectF(0, 20, 280, 18));

    // A hidden description takes no height, and the box alone gives the height of empty lines.
    const auto empty = Geometry::Compute({.Width = 300, .CornerBox = QSizeF(60, 36), .Heading = {0, 0}});
    EXPECT_EQ(empty.Description, QRectF());
    EXPECT_EQ(empty.Height, 36);
}

TEST(SearchResultGeometry, TheHeadingFollowsTheIconWhoseHeightDoesNotCount) {
    const auto out = Geometry::Compute({.Width = 300, .Icon = QSizeF(16, 30), .Heading = {100, 20}});
    EXPECT_EQ(out.Icon, QRectF(0, 3, 16, 30));
    EXPECT_EQ(out.Heading, QRectF(20, 0, 100, 20));
    EXPECT_EQ(out.Height, 20);
}

TEST(SearchResultGeometry, DetailsWrapAtTheRightEdgeAndAtTheBox) {
    // Each detail takes 10 more to its right and above it.
    const auto out = Geometry::Compute({.Width = 300,
                                        .CornerBox = QSizeF(60, 40),
                                        .Heading = {100, 20},
                                        .Details = {{150, 16}, {100, 16}, {120, 16}, {120, 16}, {50, 16}}});
    ASSERT_EQ(out.Details.size(), 5);
    EXPECT_EQ(out.Details[0], QRectF(0, 30, 150, 16));
    // Beside the box, the second would reach under it.
    EXPECT_EQ(out.Details[1], QRectF(0, 56, 100, 16));
    EXPECT_EQ(out.Details[2], QRectF(110, 56, 120, 16));
    // Below the box the row ends at the layout's edge.
    EXPECT_EQ(out.Details[3], QRectF(0, 82, 120, 16));
    EXPECT_EQ(out.Details[4], QRectF(130, 82, 50, 16));
    EXPECT_EQ(out.Height, 98);

    // One that is wider than its row is cut at the row's end.
    const auto wide = Geometry::Compute({.Width = 200, .Heading = {100, 20}, .Details = {{400, 16}}});
    EXPECT_EQ(wide.Details[0], QRectF(0, 30, 190, 16));

    // The first of a row beside the box that would reach under it goes a row down, below the box.
    const auto first = Geometry::Compute(
        {.Width = 300, .CornerBox = QSizeF(60, 40), .Heading = {100, 20}, .Details = {{250, 16}, {20, 16}}});
    EXPECT_EQ(first.Details[0], QRectF(0, 56, 250, 16));
    EXPECT_EQ(first.Details[1], QRectF(260, 56, 20, 16));
    EXPECT_EQ(first.Height, 72);

    // A row starts below the tallest detail of the row above.
    const auto tall =
        Geometry::Compute({.Width = 300, .Heading = {100, 20}, .Details = {{100, 40}, {100, 16}, {150, 16}}});
    EXPECT_EQ(tall.Details[2], QRectF(0, 80, 150, 16));
    EXPECT_EQ(tall.Height, 96);
}

} // namespace
} // namespace Korvid
