#pragma once

#include <QString>

namespace Korvid {

/// What the operating system says about the machine; a fact that it does not know is empty.
struct DeviceFacts {
    static DeviceFacts OfThisDevice();

    QString Manufacturer;
    QString Model;
    QString Name;
    /// Of the operating system.
    QString VersionString;
    QString Platform;
    /// "Physical", "Virtual" or "Unknown".
    QString DeviceType;
};

} // namespace Korvid
