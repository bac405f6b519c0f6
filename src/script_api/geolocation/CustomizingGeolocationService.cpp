/*
 * Passes a script's location calls on to the geolocation service and translates in both
 * directions. Options and regions go in as plain values, and script functions are wrapped in
 * callbacks that turn the service's typed results back into script values. The two start methods
 * return the service's own task and the stop methods call straight through, so which trackings and
 * monitorings run is known to the service alone. A monitoring's id ties its start to its stop.
 */
#include "script_api/geolocation/CustomizingGeolocationService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/support/Format.h"
#include "platform/location/IGeolocationService.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {
namespace {

/// The service reads options and regions as plain values, on its own thread.
Value PlainOf(const JsSnapshot& snapshot) {
    // Without a snapshot the service gets a default Value.
    return snapshot ? snapshot->ToPlainValue() : Value();
}

// A coroutine that takes both parameters by value: its frame keeps the script function referenced
// until the call has ended, even if the service drops its callback meanwhile.
Task<> CallBackAsync(JsObjectPtr callback, ValueList arguments) {
    co_await callback->CallAsyncThisAsync(std::move(arguments));
}

// Refuses only a missing id; an empty text passes. `function` is the name the script knows, as it
// appears in the message.
QString MonitoringIdOf(const std::optional<QString>& monitoringId, const char* function) {
    if (!monitoringId)
        throw JsApiInvalidUsageException(
            Format("Argument 1 of '{}' must be the monitoring's id as a text; it is null or undefined.", function));
    return *monitoringId;
}

} // namespace

CustomizingGeolocationService::CustomizingGeolocationService(std::shared_ptr<IGeolocationService> service)
    : service_(std::move(service)) {}

std::vector<ScriptModule> CustomizingGeolocationService::ProvidedInterfaces() {
    using Self = CustomizingGeolocationService;
    return {{.Name = u"geolocation"_s,
             .Methods = {
                 {"GetCurrentLocationAsync", this, &Self::GetCurrentLocationAsync},
                 {"GetGeolocationStatusAsync", this, &Self::GetGeolocationStatusAsync},
                 {"StartTrackingAsync", this, &Self::StartTrackingAsync},
                 {"StopTracking", this, &Self::StopTracking},
                 {"StartMonitoringAsync", this, &Self::StartMonitoringAsync},
                 {"StopMonitoring", this, &Self::StopMonitoring},
             }}};
}

Task<Value> CustomizingGeolocationService::GetCurrentLocationAsync(JsSnapshot options) {
    // The parameter lives in the coroutine's frame, so the snapshot stays valid while the location
    // is awaited.
    co_return (co_await service_->GetLocationAsync(PlainOf(options))).ToValue();
}

Task<Value> CustomizingGeolocationService::GetGeolocationStatusAsync() {
    co_return (co_await service_->GetGeolocationStatusAsync()).ToValue();
}

Task<std::optional<QString>> CustomizingGeolocationService::StartTrackingAsync(JsFunctionPtr locationCallbackAsync,
                                                                               JsFunctionPtr errorCallbackAsync,
                                                                               JsSnapshot options) {
    IGeolocationService::LocationCallback onLocation;
    // Without a function the callback stays empty, and is handed to the service so.
    if (locationCallbackAsync)
        onLocation = [locationCallbackAsync](Location location) {
            // The lambda's copy of the pointer keeps the script function referenced for as long as
            // the service holds the callback.
            return CallBackAsync(locationCallbackAsync, {location.ToValue()});
        };
    IGeolocationService::ErrorCallback onError;
    if (errorCallbackAsync)
        onError = [errorCallbackAsync](GeolocationServiceErrorCode code, GeolocationStatus status) {
            // The handler gets the code as its number; only the results of the starts name it.
            return CallBackAsync(errorCallbackAsync, {int(code), status.ToValue()});
        };
    // No co_await here: this is a plain function, so callbacks and options are converted before it
    // returns, on the caller's thread.
    return service_->StartTrackingAsync(std::move(onLocation), std::move(onError), PlainOf(options));
}

void CustomizingGeolocationService::StopTracking() {
    service_->StopTracking();
}

Task<std::optional<QString>> CustomizingGeolocationService::StartMonitoringAsync(std::optional<QString> monitoringId,
                                                                                 JsSnapshot regions,
                                                                                 JsFunctionPtr monitoringCallbackAsync,
                                                                                 JsFunctionPtr, JsSnapshot options) {
    // Checked before anything is built or started. As this is no coroutine, the exception leaves
    // the call itself and not the returned task.
    const QString id = MonitoringIdOf(monitoringId, "startMonitoringAsync");
    MonitoringRegionList::Callback onTransition;
    if (monitoringCallbackAsync)
        onTransition = [monitoringCallbackAsync](MonitoringRegionTransition transition) {
            return CallBackAsync(monitoringCallbackAsync, {transition.ToValue()});
        };
    // The id, the plain regions and the transition callback travel as one list; the options go
    // beside it.
    return service_->StartMonitoringAsync(MonitoringRegionList::Create(id, PlainOf(regions), std::move(onTransition)),
                                          PlainOf(options));
}

void CustomizingGeolocationService::StopMonitoring(std::optional<QString> monitoringId) {
    service_->StopMonitoring(MonitoringIdOf(monitoringId, "stopMonitoring"));
}

} // namespace Korvid
