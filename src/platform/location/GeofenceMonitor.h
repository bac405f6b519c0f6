#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/location/MonitoringRegionList.h"

#include <map>

namespace Korvid {

class IPositionSource;

/// Keeps the scripts' region lists and the regions that the position source watches in step. UI thread; one StartAsync
/// at a time.
class GeofenceMonitor final : public LifetimeBound {
public:
    explicit GeofenceMonitor(std::shared_ptr<IPositionSource> source) : source_(std::move(source)) {}

    bool IsRunning() const { return isRunning_; }
    Task<> StartAsync(MonitoringRegionList list);
    void Stop(const QString& monitoringId);
    /// Forgets all lists and stops the source's monitoring.
    void Reset();
    /// Tells the list that the region belongs to. Never fails.
    Task<> NotifyAsync(QString geofenceRequestId, RegionTransition transition, DateTime timestamp);

private:
    Task<> RegisterAsync(MonitoringRegionList list);

    const std::shared_ptr<IPositionSource> source_;
    std::map<QString, MonitoringRegionList> lists_;
    bool isRunning_ = false;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
