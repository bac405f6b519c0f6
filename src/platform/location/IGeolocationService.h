#pragma once

#include "platform/location/GeolocationException.h"
#include "platform/location/MonitoringRegionList.h"

namespace Korvid {

/// Positions, tracking and geofences for scripts. Any thread may call it; callbacks are called on the UI thread, and
/// their failures are logged. Options are a copy of the script's object, or undefined.
///
/// Failures are GeolocationExceptions. The two starts answer nothing on success, and the error code's name when the
/// permission or the location setting is missing.
class IGeolocationService {
public:
    using LocationCallback = std::function<Task<>(Location)>;
    using ErrorCallback = std::function<Task<>(GeolocationServiceErrorCode, GeolocationStatus)>;

    virtual ~IGeolocationService() = default;

    virtual Task<Location> GetLocationAsync(Value options) = 0;
    virtual Task<GeolocationStatus> GetGeolocationStatusAsync() = 0;
    /// There is one tracking: a second start replaces the callbacks and options. `onError` may be empty.
    virtual Task<std::optional<QString>> StartTrackingAsync(LocationCallback onLocation, ErrorCallback onError,
                                                            Value options) = 0;
    virtual void StopTracking() = 0;
    /// Replaces the list of the same id.
    virtual Task<std::optional<QString>> StartMonitoringAsync(MonitoringRegionList regions, Value options) = 0;
    virtual void StopMonitoring(const QString& monitoringId) = 0;
};

} // namespace Korvid
