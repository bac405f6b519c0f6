/*
 * Stores each script's region list under its monitoring id and has the position source watch the
 * regions of all of them. StartAsync starts the source for the first list that has regions, and
 * for a known id swaps the callback or replaces the regions. Stop removes one list and shuts the
 * source down with the last. A transition returns with a JSON id made of monitoring id and region
 * id, from which NotifyAsync finds the list whose callback it awaits.
 */
#include "platform/location/GeofenceMonitor.h"

#include "foundation/logging/Log.h"
#include "platform/location/IPositionSource.h"

namespace Korvid {

Task<> GeofenceMonitor::StartAsync(MonitoringRegionList list) {
    thread_.Check();
    if (!isRunning_) {
        Log::LogInfo("StartMonitoring was called while monitoring was not running.");
        // An empty list must not start the source; RegisterAsync then only logs it.
        if (!list.Regions.isEmpty()) {
            co_await source_->StartMonitoringAsync();
            // Set after the source has started, so a failed start leaves the monitor not running.
            isRunning_ = true;
        }
        co_return co_await RegisterAsync(list);
    }

    Log::LogInfo("StartMonitoring was called while monitoring was running.");
    if (const auto known = lists_.find(list.MonitoringId); known != lists_.end()) {
        Log::LogInfo("StartMonitoring: the monitoring id {} was already registered.", list.MonitoringId);
        // The source already watches these regions, so only the callback changes and nothing is
        // removed and added again.
        if (known->second.IsSimilarTo(list)) {
            Log::LogInfo("StartMonitoring: the new regions list is identical with previous one: just register the "
                         "callback function.");
            known->second.MonitoringCallback = list.MonitoringCallback;
            co_return;
        }
        Log::LogInfo(
            "StartMonitoring: the new regions list is not identical with previous one: remove previous regions.");
        // The old regions go before the new ones come, so regions that are in both lists are not
        // removed after being added.
        source_->RemoveRegions(lists_.extract(known).mapped().UniqueIds());
    }
    co_await RegisterAsync(list);
}

void GeofenceMonitor::Stop(const QString& monitoringId) {
    thread_.Check();
    const auto stopped = lists_.extract(monitoringId);
    if (!stopped) {
        Log::LogInfo("StopMonitoring was called while monitoring was not running.");
        return;
    }
    source_->RemoveRegions(stopped.mapped().UniqueIds());
    if (lists_.empty())
        Reset();
}

void GeofenceMonitor::Reset() {
    thread_.Check();
    isRunning_ = false;
    lists_.clear();
    source_->StopMonitoring();
}

Task<> GeofenceMonitor::NotifyAsync(QString geofenceRequestId, RegionTransition transition, DateTime timestamp) {
    thread_.Check();
    if (lists_.empty()) {
        Log::LogError("Geolocation Service (MonitoringNotifyTransitionChanged): the monitoring is not running or no "
                      "region is registered.");
        co_return;
    }
    try {
        // An id whose list has been stopped in the meantime makes lists_.at throw, which ends in
        // the log like a failing callback.
        const auto [monitoringId, regionId] = MonitoringRegionUniqueId::FromJson(geofenceRequestId);
        Log::LogInfo("Geofences: for monitoring id {} the following event was registered for region {}: {}",
                     monitoringId, regionId, NameOf(transition));
        // A copy, because the callback may stop or replace its own list.
        const MonitoringRegionList::Callback callback = lists_.at(monitoringId).MonitoringCallback;
        co_await callback({regionId, timestamp, transition});
    } catch (...) {
        Log::LogErrorException(
            std::current_exception(),
            Format("Geolocation Service: transition changed callback threw exception. Id:{}, transition:{}",
                   geofenceRequestId, NameOf(transition)));
    }
}

Task<> GeofenceMonitor::RegisterAsync(MonitoringRegionList list) {
    if (list.Regions.isEmpty()) {
        Log::LogInfo("StartMonitoring was called with empty regions list.");
        co_return;
    }
    Log::LogInfo("StartMonitoring: register new regions for monitoring id {}.", list.MonitoringId);
    // Stored before the source learns of the regions, because adding them can bring a transition
    // at once, and NotifyAsync needs the list to find the callback.
    lists_.insert_or_assign(list.MonitoringId, list);
    co_await source_->AddRegionsToMonitoringAsync(list.Regions);
}

} // namespace Korvid
