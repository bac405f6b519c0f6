#pragma once

#include <QString>

namespace Korvid {

class Value;

enum class GeolocationServicePriority { HighAccuracy = 0, BalancedPowerAccuracy = 1, LowPower = 2 };

/// How a script wants positions to be found. A plain value.
struct GeolocationOptions {
    /// Reads a copy of the script's options object; none gives the defaults. Throws JsApiInvalidUsageException.
    static GeolocationOptions Parse(const Value& options, bool isDistanceNeeded);

    /// The least movement between two updates of a tracking; -1 when not given.
    int DistanceInMeter = -1;
    GeolocationServicePriority Priority = GeolocationServicePriority::BalancedPowerAccuracy;
    /// Shown before the permission is asked for.
    QString PermissionRequestMessage = {};

    /// The message does not count.
    bool operator==(const GeolocationOptions& other) const {
        return DistanceInMeter == other.DistanceInMeter && Priority == other.Priority;
    }
};

} // namespace Korvid
