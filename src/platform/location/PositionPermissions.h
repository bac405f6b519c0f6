#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/IDevicePermissions.h"
#include "platform/location/DevicePositionSource.h"

namespace Korvid {

/// The device's permissions, where the location is allowed as far as the source of positions says: a desktop's
/// location service has no levels, and asks the user itself when it is used. A request answers with its last refusal
/// and lets the next use ask the service again. The location probes belong to the UI thread; the rest as wrapped.
class PositionPermissions final : public IDevicePermissions {
public:
    PositionPermissions(std::shared_ptr<IDevicePermissions> device, std::shared_ptr<DevicePositionSource> source)
        : device_(std::move(device)), source_(std::move(source)) {}

    Task<bool> GetIsCameraAllowedAsync() override { return device_->GetIsCameraAllowedAsync(); }
    Task<bool> GetIsStorageReadAllowedAsync() override { return device_->GetIsStorageReadAllowedAsync(); }
    Task<bool> GetIsGpsTrackingAllowedAsync(bool request) override { return GetIsLocationAllowedAsync(request); }
    Task<bool> GetIsLocationAllowedAsync(bool request) override {
        thread_.Check();
        co_return source_->IsSupported() && (request ? source_->AskForAccess() : source_->IsAccessGranted());
    }
    Task<bool> IsNotificationAllowedAsync() override { return device_->IsNotificationAllowedAsync(); }

private:
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<IDevicePermissions> device_;
    const std::shared_ptr<DevicePositionSource> source_;
};

} // namespace Korvid
