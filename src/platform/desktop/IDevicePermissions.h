#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// Asks whether the application may use parts of the device, and where that is possible asks the user. Any thread.
class IDevicePermissions {
public:
    virtual ~IDevicePermissions() = default;

    virtual Task<bool> GetIsCameraAllowedAsync() = 0;
    virtual Task<bool> GetIsStorageReadAllowedAsync() = 0;
    /// The location at any time, also in the background.
    virtual Task<bool> GetIsGpsTrackingAllowedAsync(bool requestPermission) = 0;
    /// The location while the application is in use.
    virtual Task<bool> GetIsLocationAllowedAsync(bool requestPermission) = 0;
    virtual Task<bool> IsNotificationAllowedAsync() = 0;
};

} // namespace Korvid
