#pragma once

#include "framework/tasks/Task.h"
#include "platform/location/GeolocationRecords.h"

#include <functional>

namespace Korvid {

/// Names a region together with its list. The position source knows it only by its JSON form.
struct MonitoringRegionUniqueId {
    static MonitoringRegionUniqueId FromJson(const QString& json);
    QString ToJson() const;

    QString MonitoringId;
    QString RegionId;
};

/// A circle that is watched for the device entering and leaving.
struct MonitoringRegion {
    /// Whether both are the same region, give or take a metre.
    bool IsNearBy(const MonitoringRegion& other) const;

    /// A MonitoringRegionUniqueId as JSON.
    QString UniqueId;
    double Latitude = 0;
    double Longitude = 0;
    /// In metres.
    double Radius = 0;
};

/// The regions that a script watches under one id, and whom to tell. A plain value.
struct MonitoringRegionList {
    using Callback = std::function<Task<>(MonitoringRegionTransition)>;

    /// Reads a copy of the script's array of regions. Throws JsApiInvalidUsageException.
    static MonitoringRegionList Create(const QString& monitoringId, const Value& regions, Callback callback);

    /// Whether both have the same id and regions, in any order.
    bool IsSimilarTo(const MonitoringRegionList& other) const;
    QStringList UniqueIds() const;

    QString MonitoringId;
    QList<MonitoringRegion> Regions;
    Callback MonitoringCallback;
};

} // namespace Korvid
