/*
 * Keeps, for each watched circle, the side on which the last valid position lay, and reports a
 * crossing when a new position falls on the other side.
 */
#include "platform/location/RegionCrossings.h"

namespace Korvid {

void RegionCrossings::Add(const QList<MonitoringRegion>& regions) {
    QStringList ids;
    for (const MonitoringRegion& region : regions)
        ids.append(region.UniqueId);
    // Entries with these ids go first, so that a region added again starts with no known side.
    Remove(ids);
    for (const MonitoringRegion& region : regions)
        watched_.append({region, std::nullopt});
}

void RegionCrossings::Remove(const QStringList& uniqueIds) {
    watched_.removeIf([&](const Watched& watched) { return uniqueIds.contains(watched.Region.UniqueId); });
}

QList<RegionCrossings::Crossing> RegionCrossings::Move(const QGeoCoordinate& position) {
    QList<Crossing> crossings;
    // Qt gives a distance of 0 from an invalid coordinate, which would count as inside the
    // regions.
    if (!position.isValid())
        return crossings;
    for (Watched& watched : watched_) {
        const QGeoCoordinate centre(watched.Region.Latitude, watched.Region.Longitude);
        const bool isInside = position.distanceTo(centre) <= watched.Region.Radius;
        const std::optional<bool> wasInside = std::exchange(watched.IsInside, isInside);
        if (wasInside ? *wasInside != isInside : isInside)
            crossings.append({watched.Region.UniqueId, isInside ? RegionTransition::enter : RegionTransition::exit});
    }
    return crossings;
}

} // namespace Korvid
