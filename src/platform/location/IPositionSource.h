#pragma once

#include "platform/location/GeolocationOptions.h"
#include "platform/location/MonitoringRegionList.h"

namespace Korvid {

/// Where a position source reports to. Any thread. The tasks end when the script has been told, and never fail.
class IGeolocationServiceInternal {
public:
    virtual ~IGeolocationServiceInternal() = default;

    virtual Task<> TrackingNotifyLocationChangedAsync(Location newLocation) = 0;
    /// `geofenceRequestId` is the region's UniqueId.
    virtual Task<> MonitoringNotifyTransitionChangedAsync(QString geofenceRequestId, RegionTransition transition) = 0;
    /// Tells the tracking script if the permission or the location setting has gone.
    virtual Task<> CheckAndNotifyIfFailedAsync() = 0;
    /// UI thread.
    virtual std::optional<GeolocationOptions> GetCurrentTrackingOptions() const = 0;
    /// A function of the source's own for new tracking options, which a platform's background tracking may give. The
    /// service keeps the last one and calls none. UI thread.
    virtual void RegisterUpdateOptionsCallback(std::function<void(GeolocationOptions)> callback) = 0;
};

/// The device's means of finding its position and watching regions. Called on the UI thread. It may fail with a
/// GeolocationException of its own choice; its Stop functions are also called while nothing runs.
class IPositionSource {
public:
    /// How long finding one position may take.
    static constexpr auto GetLocationTimeout = 10s;

    virtual ~IPositionSource() = default;

    /// False where the device turns out to have no means of finding its position after all.
    virtual bool IsSupported() const { return true; }
    /// Null before the listener is destroyed.
    virtual void SetListener(IGeolocationServiceInternal* listener) = 0;
    virtual bool IsLocationSettingEnabled() const = 0;
    virtual Task<Location> GetLocationAsync(GeolocationOptions options) = 0;

    virtual Task<> StartTrackingAsync(GeolocationOptions options) = 0;
    virtual void AdaptOptions(const GeolocationOptions& options) = 0;
    virtual void StopTracking() = 0;

    virtual Task<> StartMonitoringAsync() = 0;
    virtual Task<> AddRegionsToMonitoringAsync(QList<MonitoringRegion> regions) = 0;
    virtual void RemoveRegions(const QStringList& uniqueIds) = 0;
    virtual void StopMonitoring() = 0;
};

} // namespace Korvid
