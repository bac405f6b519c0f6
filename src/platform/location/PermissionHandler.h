#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/location/GeolocationRecords.h"

#include <functional>

namespace Korvid {

class IDevicePermissions;
class ISettingsStorageProvider;

/// Gets the location permission, after showing the package's explanation once for each level. UI thread.
class PermissionHandler final : public LifetimeBound {
public:
    /// Shows a dialog with this one option and completes when it is closed.
    using ShowNotice = std::function<Task<>(QString title, QString message, DialogOption option)>;

    PermissionHandler(std::shared_ptr<IDevicePermissions> permissions,
                      std::shared_ptr<ISettingsStorageProvider> settings, ShowNotice showNotice);

    /// Never asks the user.
    Task<PermissionStatus> GetPermissionStatusAsync();
    /// Whether the level is granted in the end.
    Task<bool> HandlePermissionAsync(PermissionStatus requested, QString message);
    /// Has the explanation shown again next time.
    Task<> RemovePermissionRequestedSettingAsync();

private:
    Task<> ShowMessageIfNeededAsync(PermissionStatus requested, QString message);

    const std::shared_ptr<IDevicePermissions> permissions_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const ShowNotice showNotice_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
