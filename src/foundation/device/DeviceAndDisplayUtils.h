#pragma once

#include "foundation/device/DeviceFacts.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/values/Value.h"

#include <QUuid>

namespace Korvid::DeviceAndDisplayUtils {

/// The device's facts as texts, for diagnostic reports and scripts. Call it on the UI thread.
///
/// "InstallId" is `installId` hashed with `salt`, the user's name, so that a script cannot follow one installation
/// across users; `addClearTextInstallId` puts the identifier itself in front. It may be null.
ValueMap GetDeviceInfosAsDictionary(const IDeviceConfiguration& device, const DeviceFacts& facts, QUuid installId,
                                    const QString& salt, bool addClearTextInstallId);

} // namespace Korvid::DeviceAndDisplayUtils
