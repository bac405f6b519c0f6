/*
 * Reads a script's options into GeolocationOptions. Parse checks the distance, takes the texts
 * through the helpers and turns an Exception from them into a JsApiInvalidUsageException that
 * carries the cause.
 */
#include "platform/location/GeolocationOptions.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/values/Value.h"

#include <cmath>

namespace Korvid {
namespace {

QString OptionalText(const Value& value) {
    return value.IsNullOrUndefined() ? QString() : value.AsString();
}

int WholeMetres(const Value& distance) {
    // Written as a negation so that NaN is refused too; a test for <= 0 would let it pass.
    if (!(distance.AsDouble() > 0))
        throw ArgumentException(u"The distance must be positive."_s);
    // Rounds to the nearest whole metre, by default with halves going to the even neighbour: 2.6
    // becomes 3 and 2.5 becomes 2.
    return Value(std::nearbyint(distance.AsDouble())).AsInt32();
}

// Takes a name or its number, so " LowPower " and "2" both give LowPower. The names must stand in
// the order of the enum's numbers. Other text, even empty, gives the balanced priority without an
// error.
GeolocationServicePriority ParsePriority(const QString& text) {
    const QStringList names{u"highaccuracy"_s, u"balancedpoweraccuracy"_s, u"lowpower"_s};
    const QString given = text.trimmed().toLower();
    for (int priority = 0; priority < names.size(); ++priority) {
        if (given == names[priority] || given == QString::number(priority))
            return GeolocationServicePriority(priority);
    }
    return GeolocationServicePriority::BalancedPowerAccuracy;
}

} // namespace

GeolocationOptions GeolocationOptions::Parse(const Value& options, bool isDistanceNeeded) {
    try {
        const Value& distance = options["distance"];
        if (!distance.IsNullOrUndefined() && !distance.IsNumber())
            throw ArgumentException(u"The distance must be a number."_s);
        return {isDistanceNeeded ? WholeMetres(distance) : -1, ParsePriority(OptionalText(options["priority"])),
                OptionalText(options["permissionRequestMessage"])};
    } catch (const Exception&) {
        const QString message = u"Distance could not be parsed."_s;
        Log::LogError(message);
        throw JsApiInvalidUsageException(message, std::current_exception());
    }
}

} // namespace Korvid
