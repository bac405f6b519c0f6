/*
 * Keeps the script's tracking in one optional, whose presence decides whether a report is
 * delivered or only logged. StartAsync fills it before turning to the source, Stop empties it, and
 * the two Notify methods read it when called. What the script's callbacks throw ends here in the
 * log.
 */
#include "platform/location/LocationTracker.h"

#include "foundation/logging/Log.h"
#include "platform/location/IPositionSource.h"

namespace Korvid {

std::optional<GeolocationOptions> LocationTracker::Options() const {
    return tracking_ ? std::optional(tracking_->Options) : std::nullopt;
}

Task<> LocationTracker::StartAsync(Tracking tracking) {
    thread_.Check();
    // Running from here on, so that a first position, or a stop, during the source's start is not lost.
    const std::optional<Tracking> previous = std::exchange(tracking_, tracking);
    // New callbacks alone need no call to the source; changed options reach the running tracking
    // through AdaptOptions.
    if (!previous)
        co_await source_->StartTrackingAsync(tracking.Options);
    else if (previous->Options != tracking.Options)
        source_->AdaptOptions(tracking.Options);
    // A Stop during the wait above came before the source had finished starting, so the source is
    // stopped once more.
    if (!tracking_)
        source_->StopTracking();
}

void LocationTracker::Stop() {
    thread_.Check();
    // The empty optional also tells a StartAsync that is still waiting to stop the source again.
    tracking_.reset();
    source_->StopTracking();
}

Task<> LocationTracker::NotifyLocationAsync(Location location) {
    thread_.Check();
    if (!tracking_) {
        Log::LogError(
            "Geolocation Service (NotifyLocationChangedAsync): handler is missing or the service is not running.");
        co_return;
    }
    // Coarse on purpose: logs go into reports.
    Log::LogInfo("Geolocation Service: location changed. Latitude: {:.1f}, Longitude: {:.1f}",
                 location.Coordinates.Latitude, location.Coordinates.Longitude);
    try {
        const auto callback = tracking_->OnLocation; // A copy, because it may stop the tracking.
        co_await callback(location);
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               "Geolocation Service: location changed callback threw exception.");
    }
}

Task<> LocationTracker::NotifyFailedAsync(GeolocationServiceErrorCode code, QString message,
                                          Task<GeolocationStatus> status) {
    thread_.Check();
    if (!tracking_ || !tracking_->OnError) {
        Log::LogError("Geolocation Service (NotifyFailedAsync): handler is missing or the service is not running.");
        co_return;
    }
    Log::LogError("Geolocation Service: problem occurred. StatusCode: {}, Message: {}", NameOf(code), message);
    try {
        // Copied before the wait for the status, during which the tracking may be stopped or
        // replaced. That wait is inside the try, so its failure is logged too.
        const auto callback = tracking_->OnError;
        co_await callback(code, co_await status);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "Geolocation Service: error callback threw exception.");
    }
}

} // namespace Korvid
