#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// Scripts see the name in results and messages, and the number in the error callback.
enum class GeolocationServiceErrorCode {
    NotSupported = 0,
    Unknown = 1,
    MissingPermission = 2,
    LocationSettingDisabled = 3,
    AirPlaneModeEnabled = 4,
    GeofenceRequestTooFrequent = 5,
    GeofenceTooManyGeofences = 6,
    GeofenceNotAvailable = 7,
};

inline QString NameOf(GeolocationServiceErrorCode code) {
    constexpr const char* Names[] = {"NotSupported",
                                     "Unknown",
                                     "MissingPermission",
                                     "LocationSettingDisabled",
                                     "AirPlaneModeEnabled",
                                     "GeofenceRequestTooFrequent",
                                     "GeofenceTooManyGeofences",
                                     "GeofenceNotAvailable"};
    return QString::fromLatin1(Names[int(code)]);
}

/// Its message is the name of its code.
class GeolocationException : public Exception {
public:
    explicit GeolocationException(GeolocationServiceErrorCode code) : Exception(NameOf(code)), code_(code) {}

    GeolocationServiceErrorCode Code() const { return code_; }

private:
    GeolocationServiceErrorCode code_;
};

} // namespace Korvid
