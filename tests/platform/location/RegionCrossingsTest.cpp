/*
 * Walks a position north and south past circular regions and compares the crossings that each step
 * reports. The object remembers a side for each region, so the result of a step depends on the
 * steps before it.
 */
#include "platform/location/RegionCrossings.h"

#include <gtest/gtest.h>

namespace Korvid {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of the
// type and not in the unnamed one below.
void PrintTo(const RegionCrossings::Crossing& crossing, std::ostream* out) {
    *out << crossing.UniqueId.toStdString() << ' ' << NameOf(crossing.Transition).toStdString();
}

namespace {

using Crossing = RegionCrossings::Crossing;
constexpr auto Enter = RegionTransition::enter;
constexpr auto Exit = RegionTransition::exit;

/// 0.0001 degrees of latitude are about 11 m.
QGeoCoordinate North(double metres) {
    return {52.52 + metres / 111'195, 13.405};
}

TEST(RegionCrossings, TellsOnlyAChangeOfSideAndAFirstPositionInside) {
    RegionCrossings crossings;
    // Along the walk the pump covers -30 to 30 m and the hall 80 to 120 m, so 85 m is outside the
    // first and inside the second.
    crossings.Add({{u"pump"_s, 52.52, 13.405, 30}, {u"hall"_s, 52.52 + 100 / 111'195.0, 13.405, 20}});
    const struct {
        double Metres;
        QList<Crossing> Expected;
    } walk[] = {
        {-50, {}},                                     // outside both: said by nothing
        {-29, {{u"pump"_s, Enter}}},                   // within the radius
        {0, {}},                                       // still inside
        {29.9, {}},                                    // up to the rim
        {85, {{u"pump"_s, Exit}, {u"hall"_s, Enter}}}, // out of one, into the other, in the order added
        {85, {}},
    };
    for (const auto& [metres, expected] : walk)
        EXPECT_EQ(crossings.Move(North(metres)), expected) << metres;
    EXPECT_EQ(crossings.Move(QGeoCoordinate()), QList<Crossing>()) << "no fix says nothing";
}

TEST(RegionCrossings, ARegionAddedAgainOrRemovedForgetsItsSide) {
    RegionCrossings crossings;
    crossings.Add({{u"pump"_s, 52.52, 13.405, 30}});
    EXPECT_EQ(crossings.Move(North(0)), QList<Crossing>({{u"pump"_s, Enter}}));
    // The position has not moved, but adding the region again drops its remembered side, so being
    // inside counts as an entry once more.
    crossings.Add({{u"pump"_s, 52.52, 13.405, 40}});
    EXPECT_EQ(crossings.Move(North(0)), QList<Crossing>({{u"pump"_s, Enter}}));
    crossings.Remove({u"pump"_s});
    EXPECT_TRUE(crossings.IsEmpty());
    EXPECT_EQ(crossings.Move(North(100)), QList<Crossing>());
}

} // namespace
} // namespace Korvid
