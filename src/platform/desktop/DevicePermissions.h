#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "platform/desktop/IDevicePermissions.h"

namespace Korvid {

/// Linux asks for no permissions, so all is allowed but the location of a desktop. No state; any thread.
class DevicePermissions final : public IDevicePermissions {
public:
    Task<bool> GetIsCameraAllowedAsync() override { co_return true; }
    Task<bool> GetIsStorageReadAllowedAsync() override { co_return true; }
    Task<bool> GetIsGpsTrackingAllowedAsync(bool request) override { return GetIsLocationAllowedAsync(request); }
    Task<bool> GetIsLocationAllowedAsync(bool) override { co_return !Service::DeviceConfiguration->IsDesktop(); }

    Task<bool> IsNotificationAllowedAsync() override {
        return Task<bool>::FromException(
            std::make_exception_ptr(NotSupportedException(u"The notification permission cannot be probed."_s)));
    }
};

} // namespace Korvid
