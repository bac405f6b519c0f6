/*
 * Turns a script's array of regions into checked values and compares such lists. Create reads each
 * entry through ReadRegion, which joins the list's id and the region's id into one JSON string. By
 * that string Create then finds duplicates and IsNearBy pairs regions.
 */
#include "platform/location/MonitoringRegionList.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/Json.h"

#include <cmath>

namespace Korvid {
namespace {

/// About a metre.
constexpr double NearByDegrees = 0.00001;

MonitoringRegion ReadRegion(const QString& monitoringId, const Value& props) {
    if (!props["regionId"].IsString() || !props["latitude"].IsNumber() || !props["longitude"].IsNumber())
        throw JsApiInvalidUsageException(u"A region needs a regionId, a latitude and a longitude."_s);
    const double radius = props["radius"].DoubleOr(0);
    // Negated so that NaN is refused too, as comparing it with 0 gives false.
    if (!(radius > 0))
        throw JsApiInvalidUsageException(u"The radius must have a positive value."_s);
    return {MonitoringRegionUniqueId{monitoringId, props["regionId"].AsString()}.ToJson(), props["latitude"].AsDouble(),
            props["longitude"].AsDouble(), radius};
}

} // namespace

MonitoringRegionUniqueId MonitoringRegionUniqueId::FromJson(const QString& json) {
    const Value id = ParseJson(json);
    return {id["MonitoringId"].AsString(), id["RegionId"].AsString()};
}

// FromJson reads the same keys back, so both must change together. The quoting keeps the ids apart
// whatever characters they hold; plain joining could make one string of "a-b" with "c" and "a"
// with "b-c".
QString MonitoringRegionUniqueId::ToJson() const {
    return ToJsonString(ValueMap{{"MonitoringId", MonitoringId}, {"RegionId", RegionId}});
}

bool MonitoringRegion::IsNearBy(const MonitoringRegion& other) const {
    // Radii are compared after rounding to whole metres: 100.2 and 100.4 match, 100.4 and 100.6 do
    // not.
    return UniqueId == other.UniqueId && std::abs(Latitude - other.Latitude) < NearByDegrees &&
           std::abs(Longitude - other.Longitude) < NearByDegrees &&
           std::nearbyint(Radius) == std::nearbyint(other.Radius);
}

MonitoringRegionList MonitoringRegionList::Create(const QString& monitoringId, const Value& regions,
                                                  Callback callback) {
    if (!regions.IsList())
        throw JsApiInvalidUsageException(u"The regions must be an array."_s);
    MonitoringRegionList list{monitoringId, {}, std::move(callback)};
    for (const Value& props : regions.AsList())
        list.Regions.append(ReadRegion(monitoringId, props));
    // UniqueIds returns a new list, so this only counts and leaves Regions alone: region ids a, b,
    // a give 1.
    if (list.UniqueIds().removeDuplicates() > 0)
        throw JsApiInvalidUsageException(u"Duplicated region Ids are not allowed"_s);
    return list;
}

bool MonitoringRegionList::IsSimilarTo(const MonitoringRegionList& other) const {
    // Lists of different lengths never match. Callbacks are not compared, so similar lists may
    // still report to different functions.
    return MonitoringId == other.MonitoringId &&
           std::is_permutation(Regions.begin(), Regions.end(), other.Regions.begin(), other.Regions.end(),
                               std::mem_fn(&MonitoringRegion::IsNearBy));
}

QStringList MonitoringRegionList::UniqueIds() const {
    QStringList ids;
    for (const MonitoringRegion& region : Regions)
        ids.append(region.UniqueId);
    return ids;
}

} // namespace Korvid
