#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/location/GeolocationOptions.h"
#include "platform/location/IGeolocationService.h"

namespace Korvid {

class IPositionSource;

/// The one running tracking and the script callbacks that it reports to. UI thread; one StartAsync at a time.
class LocationTracker final : public LifetimeBound {
public:
    struct Tracking {
        IGeolocationService::LocationCallback OnLocation;
        IGeolocationService::ErrorCallback OnError;
        GeolocationOptions Options;
    };

    explicit LocationTracker(std::shared_ptr<IPositionSource> source) : source_(std::move(source)) {}

    bool IsRunning() const { return tracking_.has_value(); }
    std::optional<GeolocationOptions> Options() const;
    Task<> StartAsync(Tracking tracking);
    /// Stops the source's tracking whether or not it runs.
    void Stop();

    // These never fail.
    Task<> NotifyLocationAsync(Location location);
    Task<> NotifyFailedAsync(GeolocationServiceErrorCode code, QString message, Task<GeolocationStatus> status);

private:
    const std::shared_ptr<IPositionSource> source_;
    std::optional<Tracking> tracking_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
