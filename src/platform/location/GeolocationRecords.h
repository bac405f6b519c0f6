/*
 * Holds positions, the state of the service and region transitions as copyable structs whose
 * defaults mean that nothing is known or running. Equality is narrower than it looks: two
 * Locations compare timestamp, mock flag and, through Coordinates, only latitude and longitude.
 */
#pragma once

#include "foundation/values/Value.h"

// The plain values that the geolocation service hands out. ToValue gives the object that a script sees.
namespace Korvid {

/// A larger level includes the smaller.
enum class PermissionStatus { deniedOrUnknown = 0, whenInUse = 1, always = 2 };
// These numbers reach scripts through MonitoringRegionTransition::ToValue, so they must not
// change.
enum class RegionTransition { exit = 0, enter = 1 };
enum class GeofenceStatus { inside = 0, outside = 1, unknown = 2 };

QString NameOf(PermissionStatus status);
QString NameOf(RegionTransition transition);

struct Coordinates {
    double Latitude = 0;
    double Longitude = 0;
    // Empty where the receiver gave no value. The device's source fills in Qt's units: metres for
    // altitude and both accuracies, metres per second for speed, degrees clockwise from true north
    // for heading.
    std::optional<double> Altitude = {};
    std::optional<double> Accuracy = {};
    std::optional<double> AltitudeAccuracy = {};
    std::optional<double> Speed = {};
    std::optional<double> Heading = {};

    Value ToValue() const;
    QString ToString() const;
    /// Only latitude and longitude count.
    bool operator==(const Coordinates& other) const {
        return Latitude == other.Latitude && Longitude == other.Longitude;
    }
};

struct Location {
    DateTime Timestamp;
    // The member has the same name as its type, so the type must be written with its namespace.
    Korvid::Coordinates Coordinates;
    bool IsFromMockProvider = false;

    Value ToValue() const;
    bool operator==(const Location&) const = default;
};

struct GeolocationStatus {
    bool IsSupported = false;
    bool IsTrackingRunning = false;
    bool IsMonitoringRunning = false;
    Korvid::PermissionStatus PermissionStatus = Korvid::PermissionStatus::deniedOrUnknown;
    bool IsLocationSettingEnabled = false;

    Value ToValue() const;
};

struct MonitoringRegionTransition {
    QString RegionId;
    DateTime Timestamp;
    RegionTransition Transition = RegionTransition::exit;

    Value ToValue() const;
};

} // namespace Korvid
