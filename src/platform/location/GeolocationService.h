#pragma once

#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/location/GeofenceMonitor.h"
#include "platform/location/IPositionSource.h"
#include "platform/location/LocationTracker.h"
#include "platform/location/PermissionHandler.h"

namespace Korvid {

class IDateTimeService;

/// Checks permission and setting before anything starts, and holds reports back until there is a script to take them.
/// It belongs to the UI thread; the operations of its two interfaces go there by themselves, and each keeps the
/// service alive until it ends, as they wait for the user and the device. Made by std::make_shared.
class GeolocationService final : public IGeolocationService,
                                 public IGeolocationServiceInternal,
                                 public std::enable_shared_from_this<GeolocationService> {
public:
    /// Without a `source`, as on a desktop, geolocation is not supported.
    GeolocationService(std::shared_ptr<IPositionSource> source, std::shared_ptr<IDevicePermissions> permissions,
                       std::shared_ptr<ISettingsStorageProvider> settings, std::shared_ptr<IDateTimeService> clock,
                       PermissionHandler::ShowNotice showNotice);
    ~GeolocationService() override;

    Task<Location> GetLocationAsync(Value options) override;
    Task<GeolocationStatus> GetGeolocationStatusAsync() override;
    Task<std::optional<QString>> StartTrackingAsync(LocationCallback onLocation, ErrorCallback onError,
                                                    Value options) override;
    void StopTracking() override;
    Task<std::optional<QString>> StartMonitoringAsync(MonitoringRegionList regions, Value options) override;
    void StopMonitoring(const QString& monitoringId) override;

    Task<> TrackingNotifyLocationChangedAsync(Location newLocation) override;
    Task<> MonitoringNotifyTransitionChangedAsync(QString geofenceRequestId, RegionTransition transition) override;
    Task<> CheckAndNotifyIfFailedAsync() override;
    std::optional<GeolocationOptions> GetCurrentTrackingOptions() const override { return tracker_.Options(); }
    void RegisterUpdateOptionsCallback(std::function<void(GeolocationOptions)> callback) override {
        thread_.Check();
        updateOptionsCallback_ = std::move(callback);
    }

    // Start-up connects these to the sign-in and the package manager. Without a source they do nothing.
    void OnLogoutRequested();
    void OnCleanUpOrdered();
    void OnCustomizingInjectionStarted();
    void OnCustomizingInjectionFinished(bool success);

private:
    using ErrorCode = GeolocationServiceErrorCode;

    /// Calls `function` on the UI thread, unless this object is gone by then, and keeps it alive until the task that
    /// `function` returns has ended.
    template <class Function>
    auto OnUiThreadAsync(Function function);
    template <class T>
    static Task<T> KeepingAliveAsync(std::shared_ptr<GeolocationService> self, Task<T> operation);

    Task<Location> FindLocationAsync(Value options);
    Task<GeolocationStatus> ReadStatusAsync();
    Task<std::optional<QString>> TrackAsync(LocationCallback onLocation, ErrorCallback onError, Value options);
    Task<std::optional<QString>> MonitorAsync(MonitoringRegionList regions, Value options);
    Task<std::optional<ErrorCode>> CheckPermissionAndSettingAsync(PermissionStatus requested, QString message);
    Task<> DeliverLocationAsync(Location location);
    Task<> DeliverTransitionAsync(QString geofenceRequestId, RegionTransition transition, DateTime timestamp);
    Task<> DeliverFailuresAsync();
    Task<> DeliverFailureAsync(ErrorCode code, QString message);
    bool IsSupported() const;
    void RequireSupported() const;
    void StopEverything();

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<IPositionSource> source_;
    const std::shared_ptr<IDevicePermissions> permissions_;
    const std::shared_ptr<IDateTimeService> clock_;
    PermissionHandler permissionHandler_;
    LocationTracker tracker_{source_};
    GeofenceMonitor monitor_{source_};
    AsyncEvent customizingInjected_;
    /// Lets one of the operations that may ask the user run at a time.
    AsyncMutex starting_;
    /// Only kept: the source that registers it is told of new options through AdaptOptions.
    std::function<void(GeolocationOptions)> updateOptionsCallback_;
};

} // namespace Korvid
