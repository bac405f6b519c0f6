/*
 * Builds the objects that scripts receive from the geolocation records, and the names of two
 * enums. The nested records build on each other: a Location takes in the object of its
 * Coordinates, whose text is also made from that object.
 */
#include "platform/location/GeolocationRecords.h"

#include "framework/support/Format.h"

namespace Korvid {

QString NameOf(PermissionStatus status) {
    // Indexed by the enum's number, so the names must keep its order and a new status needs an
    // entry here.
    constexpr const char* Names[] = {"deniedOrUnknown", "whenInUse", "always"};
    return QString::fromLatin1(Names[int(status)]);
}

QString NameOf(RegionTransition transition) {
    return transition == RegionTransition::enter ? u"enter"_s : u"exit"_s;
}

Value Coordinates::ToValue() const {
    return ValueMap{{"latitude", Latitude},
                    {"longitude", Longitude},
                    {"altitude", Altitude},
                    {"accuracy", Accuracy},
                    {"altitudeAccuracy", AltitudeAccuracy},
                    {"speed", Speed},
                    {"heading", Heading}};
}

QString Coordinates::ToString() const {
    QString text;
    // Walks the object from ToValue, so a key added there shows up here too. The key "latitude" is
    // written as "Latitude: ", its value and ", "; that separator also stays after the last entry.
    for (const auto& [key, value] : ToValue().AsMap())
        text += Format("{}{}: {}, ", key.left(1).toUpper(), key.mid(1), value.ToString());
    return text;
}

Value Location::ToValue() const {
    return ValueMap{
        {"timestamp", Timestamp}, {"coordinates", Coordinates.ToValue()}, {"isFromMockProvider", IsFromMockProvider}};
}

Value GeolocationStatus::ToValue() const {
    // The permission goes out as its name, such as "whenInUse", unlike the number used for a
    // region's transition.
    return ValueMap{{"isSupported", IsSupported},
                    {"isTrackingRunning", IsTrackingRunning},
                    {"isMonitoringRunning", IsMonitoringRunning},
                    {"permissionStatus", NameOf(PermissionStatus)},
                    {"isLocationSettingEnabled", IsLocationSettingEnabled}};
}

Value MonitoringRegionTransition::ToValue() const {
    // Scripts compare the transition with its number, as the errors' codes; only the log names it.
    return ValueMap{{"regionId", RegionId}, {"timestamp", Timestamp}, {"transition", int(Transition)}};
}

} // namespace Korvid
