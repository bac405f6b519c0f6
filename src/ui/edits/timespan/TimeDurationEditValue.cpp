/*
 * Converts a time span to and from the keyed map that page scripts see; both directions spell the
 * same three keys, so a renamed key must change in both.
 */
#include "ui/edits/timespan/TimeDurationEditValue.h"

namespace Korvid {

ValueMap TimeDurationEditValue::ToMap() const {
    return {{u"startTime"_s, StartTime}, {u"endTime"_s, EndTime}, {u"duration"_s, Duration}};
}

std::optional<TimeDurationEditValue> TimeDurationEditValue::FromMap(const Value& value) {
    if (!value.IsMap())
        return std::nullopt;
    const auto dateTime = [&](QAnyStringView key) -> std::optional<DateTime> {
        const Value& part = value[key];
        return part.IsDateTime() ? std::optional(part.AsDateTime()) : std::nullopt;
    };
    // Only the kind is checked: an end before the start passes through unchanged.
    const Value& duration = value[u"duration"];
    return TimeDurationEditValue{.StartTime = dateTime(u"startTime"),
                                 .EndTime = dateTime(u"endTime"),
                                 .Duration = duration.IsNumber() ? std::optional(duration.AsDecimal()) : std::nullopt};
}

} // namespace Korvid
