#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

class IGeolocationService;

/// The script module `geolocation/v1`: hands every call to the application's geolocation service, which keeps the
/// trackings and regions and calls the script back. Stateless; any thread.
class CustomizingGeolocationService final : public ICustomizationInterfaceProvider {
public:
    explicit CustomizingGeolocationService(std::shared_ptr<IGeolocationService> service);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    Task<Value> GetCurrentLocationAsync(JsSnapshot options);
    Task<Value> GetGeolocationStatusAsync();
    /// Null when tracking runs, else the name of the error code that kept it from starting.
    /// The callbacks are functions or nothing; anything else is refused before anything starts.
    Task<std::optional<QString>> StartTrackingAsync(JsFunctionPtr locationCallbackAsync,
                                                    JsFunctionPtr errorCallbackAsync, JsSnapshot options);
    void StopTracking();
    /// A monitoring id of null or undefined is refused, here and in StopMonitoring: it would name the regions of "".
    Task<std::optional<QString>> StartMonitoringAsync(std::optional<QString> monitoringId, JsSnapshot regions,
                                                      JsFunctionPtr monitoringCallbackAsync,
                                                      JsFunctionPtr errorCallbackAsync, JsSnapshot options);
    void StopMonitoring(std::optional<QString> monitoringId);

private:
    const std::shared_ptr<IGeolocationService> service_;
};

} // namespace Korvid
