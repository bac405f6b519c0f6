/*
 * Offers scripts single positions, tracking and geofences, and carries the source's events back to
 * their callbacks. Public calls go through OnUiThreadAsync, which runs a private coroutine on the
 * UI thread. Those that start something or want a position take turns on starting_ and pass the
 * checks of support, permission and location setting before they use the source. Events travel the
 * other way and wait for customizingInjected_ before a callback hears of them. Logout, a new
 * injection and destruction end everything through StopEverything.
 */
#include "platform/location/GeolocationService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/desktop/IDevicePermissions.h"

namespace Korvid {
namespace {

/// For a catch block: a script gets only error codes, the log the real cause.
[[noreturn]] void RethrowWithCode() {
    const std::exception_ptr error = std::current_exception();
    Log::LogErrorException(error);
    // An exception that already has a code goes on unchanged, for instance MissingPermission;
    // others, such as a failure to parse the options, become Unknown.
    if (ExceptionAs<GeolocationException>(error))
        throw;
    throw GeolocationException(GeolocationServiceErrorCode::Unknown);
}

} // namespace

template <class Function>
auto GeolocationService::OnUiThreadAsync(Function function) {
    // The queued call holds only a weak pointer, so it does not prolong the service's life. If the
    // service is gone when its turn comes, the caller gets a cancellation. The functions passed in
    // use a bare this, which is valid because they run only after the lock has succeeded.
    return Executor::Ui()->InvokeAsync([weak = weak_from_this(), function = std::move(function)] {
        const std::shared_ptr<GeolocationService> self = weak.lock();
        if (!self)
            throw OperationCanceledException();
        self->thread_.Check();
        // A function without a result is done when it returns. One that gives a task may still be
        // suspended then, so its task is wrapped to hold the service.
        if constexpr (std::is_void_v<decltype(function())>)
            function();
        else
            return KeepingAliveAsync(self, function());
    });
}

// The parameter self lives in the coroutine's frame until the operation has finished. Without it
// the last owner could let go of the service while an operation waits, and the operation would
// resume on a destroyed object.
template <class T>
Task<T> GeolocationService::KeepingAliveAsync(std::shared_ptr<GeolocationService> self, Task<T> operation) {
    (void)self;
    co_return co_await std::move(operation);
}

GeolocationService::GeolocationService(std::shared_ptr<IPositionSource> source,
                                       std::shared_ptr<IDevicePermissions> permissions,
                                       std::shared_ptr<ISettingsStorageProvider> settings,
                                       std::shared_ptr<IDateTimeService> clock,
                                       PermissionHandler::ShowNotice showNotice)
    : source_(std::move(source)),
      permissions_(std::move(permissions)),
      clock_(std::move(clock)),
      permissionHandler_(permissions_, std::move(settings), std::move(showNotice)) {
    // The source may be null; the service then exists but reports that it is not supported.
    if (source_)
        source_->SetListener(this);
}

GeolocationService::~GeolocationService() {
    if (source_) {
        StopEverything();
        // The source is shared and may outlive the service, so it must not keep this pointer.
        source_->SetListener(nullptr);
    }
}

Task<Location> GeolocationService::GetLocationAsync(Value options) {
    return OnUiThreadAsync([=, this] { return FindLocationAsync(options); });
}

Task<GeolocationStatus> GeolocationService::GetGeolocationStatusAsync() {
    return OnUiThreadAsync([this] { return ReadStatusAsync(); });
}

Task<std::optional<QString>> GeolocationService::StartTrackingAsync(LocationCallback onLocation, ErrorCallback onError,
                                                                    Value options) {
    return OnUiThreadAsync([=, this] { return TrackAsync(onLocation, onError, options); });
}

void GeolocationService::StopTracking() {
    Detach(OnUiThreadAsync([this] {
        if (tracker_.IsRunning())
            tracker_.Stop();
        else
            Log::LogInfo("StopTracking was called while tracking was not running.");
    }));
}

Task<std::optional<QString>> GeolocationService::StartMonitoringAsync(MonitoringRegionList regions, Value options) {
    return OnUiThreadAsync([=, this] { return MonitorAsync(regions, options); });
}

void GeolocationService::StopMonitoring(const QString& monitoringId) {
    Detach(OnUiThreadAsync([=, this] { monitor_.Stop(monitoringId); }));
}

Task<> GeolocationService::TrackingNotifyLocationChangedAsync(Location newLocation) {
    return OnUiThreadAsync([=, this] { return DeliverLocationAsync(newLocation); });
}

Task<> GeolocationService::MonitoringNotifyTransitionChangedAsync(QString geofenceRequestId,
                                                                  RegionTransition transition) {
    // Stamped when the source tells of it, not when a script can take it: one held back until the package is
    // injected still says when the device crossed.
    return OnUiThreadAsync(
        [=, this, now = clock_->Now()] { return DeliverTransitionAsync(geofenceRequestId, transition, now); });
}

Task<> GeolocationService::CheckAndNotifyIfFailedAsync() {
    return OnUiThreadAsync([this] { return DeliverFailuresAsync(); });
}

void GeolocationService::OnLogoutRequested() {
    thread_.Check();
    if (!source_)
        return;
    Log::LogInfo("Geolocation Service: Logout requested. Stop tracking, remove geofences, remove permission requested "
                 "setting.");
    // Stopping happens at once, while the removal of the stored setting runs on by itself.
    StopEverything();
    OnCleanUpOrdered();
}

void GeolocationService::OnCleanUpOrdered() {
    thread_.Check();
    if (source_)
        Detach(permissionHandler_.RemovePermissionRequestedSettingAsync());
}

void GeolocationService::OnCustomizingInjectionStarted() {
    thread_.Check();
    // From here on, events from the source wait until an injection succeeds again.
    customizingInjected_.Reset();
    if (source_)
        StopEverything();
}

void GeolocationService::OnCustomizingInjectionFinished(bool success) {
    thread_.Check();
    // After a failed injection the event stays unset, so waiting deliveries go on waiting.
    if (success)
        customizingInjected_.Set();
}

Task<Location> GeolocationService::FindLocationAsync(Value options) {
    // Comes before the lock, so an unsupported device fails at once instead of queueing behind
    // another call.
    RequireSupported();
    // Held until the coroutine ends, across the permission request and the wait for a position. So
    // two calls cannot run their permission requests at the same time, and a later start waits for
    // this one.
    const auto turn = co_await starting_.LockAsync();
    try {
        const auto parsed = GeolocationOptions::Parse(options, false);
        if (const auto obstacle =
                co_await CheckPermissionAndSettingAsync(PermissionStatus::whenInUse, parsed.PermissionRequestMessage))
            throw GeolocationException(*obstacle);
        // The source gets the same limit for its own update; this one also ends the wait if the
        // source reports neither a position nor an error.
        co_return co_await WithTimeout(source_->GetLocationAsync(parsed), IPositionSource::GetLocationTimeout);
    } catch (...) {
        RethrowWithCode();
    }
}

Task<GeolocationStatus> GeolocationService::ReadStatusAsync() {
    // Awaited before the rest is read, so the other figures are from after the wait and belong to
    // the same moment.
    const PermissionStatus permission = co_await permissionHandler_.GetPermissionStatusAsync();
    co_return GeolocationStatus{IsSupported(), tracker_.IsRunning(), monitor_.IsRunning(), permission,
                                source_ && source_->IsLocationSettingEnabled()};
}

Task<std::optional<QString>> GeolocationService::TrackAsync(LocationCallback onLocation, ErrorCallback onError,
                                                            Value options) {
    RequireSupported();
    // Thrown outside the try block, so the script sees this usage error itself and not the general
    // code that the catch block gives.
    if (!onLocation || options.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"locationCallbackAsync and options are mandatory."_s);
    const auto turn = co_await starting_.LockAsync();
    try {
        const auto parsed = GeolocationOptions::Parse(options, true);
        // A tracking needs the level always, where a single position makes do with whenInUse. An
        // obstacle is returned by name, such as "MissingPermission", and not thrown; an empty
        // result means that the tracking has started.
        if (const auto obstacle =
                co_await CheckPermissionAndSettingAsync(PermissionStatus::always, parsed.PermissionRequestMessage))
            co_return NameOf(*obstacle);
        co_await tracker_.StartAsync({onLocation, onError, parsed});
        co_return std::nullopt;
    } catch (...) {
        Log::LogErrorException(std::current_exception());
        tracker_.Stop(); // With its callbacks gone, a tracking would only cost power.
        throw GeolocationException(ErrorCode::Unknown);
    }
}

Task<std::optional<QString>> GeolocationService::MonitorAsync(MonitoringRegionList regions, Value options) {
    RequireSupported();
    const auto turn = co_await starting_.LockAsync();
    try {
        const QString message = GeolocationOptions::Parse(options, false).PermissionRequestMessage;
        if (const auto obstacle = co_await CheckPermissionAndSettingAsync(PermissionStatus::always, message))
            co_return NameOf(*obstacle);
        // GeofenceMonitor allows one StartAsync at a time, which the lock above ensures.
        co_await monitor_.StartAsync(regions);
        co_return std::nullopt;
    } catch (...) {
        // Drops the lists of all monitoring ids, including those registered by earlier calls, and
        // stops the source's monitoring.
        monitor_.Reset();
        RethrowWithCode();
    }
}

Task<std::optional<GeolocationServiceErrorCode>>
GeolocationService::CheckPermissionAndSettingAsync(PermissionStatus requested, QString message) {
    // The permission comes first, so when both are lacking the answer is MissingPermission and the
    // setting is not looked at.
    if (!co_await permissionHandler_.HandlePermissionAsync(requested, message))
        co_return ErrorCode::MissingPermission;
    if (!source_->IsLocationSettingEnabled())
        co_return ErrorCode::LocationSettingDisabled;
    co_return std::nullopt;
}

Task<> GeolocationService::DeliverLocationAsync(Location location) {
    Log::LogDebug("Geolocation Service TrackingNotifyLocationChangedInternalAsync before customizing check");
    // Holds the position back until the package is injected; the caller's wrapper keeps the
    // service alive meanwhile.
    co_await customizingInjected_.WaitAsync();
    Log::LogDebug("Geolocation Service TrackingNotifyLocationChangedInternalAsync after customizing check");
    co_await tracker_.NotifyLocationAsync(location);
}

Task<> GeolocationService::DeliverTransitionAsync(QString geofenceRequestId, RegionTransition transition,
                                                  DateTime timestamp) {
    Log::LogDebug("Geolocation Service MonitoringNotifyTransitionChangedInternalAsync before customizing check");
    co_await customizingInjected_.WaitAsync();
    Log::LogDebug("Geolocation Service MonitoringNotifyTransitionChangedInternalAsync after customizing check");
    co_await monitor_.NotifyAsync(geofenceRequestId, transition, timestamp);
}

Task<> GeolocationService::DeliverFailuresAsync() {
    // The source only says that something failed; the reason is found here by asking again. The
    // two checks are independent, so one call can deliver both failures, or none if permission and
    // setting are in order.
    if (!co_await permissions_->GetIsGpsTrackingAllowedAsync(true))
        co_await DeliverFailureAsync(ErrorCode::MissingPermission,
                                     u"Permission was removed while service is running."_s);
    // Read after the wait above, so it reflects the setting at that moment.
    if (!source_ || !source_->IsLocationSettingEnabled())
        co_await DeliverFailureAsync(ErrorCode::LocationSettingDisabled,
                                     u"Location setting was disabled while service is running."_s);
}

Task<> GeolocationService::DeliverFailureAsync(ErrorCode code, QString message) {
    co_await customizingInjected_.WaitAsync();
    co_await tracker_.NotifyFailedAsync(code, message, ReadStatusAsync());
}

bool GeolocationService::IsSupported() const {
    // Asked anew each time, because a source can turn unsupported later: when the bus replies show
    // no service, or when the plugin makes no source.
    return source_ && source_->IsSupported();
}

void GeolocationService::RequireSupported() const {
    if (!IsSupported())
        throw GeolocationException(ErrorCode::NotSupported);
}

// Needs a source, since resetting the monitor calls it; the callers test source_ first.
void GeolocationService::StopEverything() {
    tracker_.Stop();
    monitor_.Reset();
}

} // namespace Korvid
