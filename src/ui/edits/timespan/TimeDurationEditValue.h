#pragma once

#include "ui/edits/typed/EditValue.h"

namespace Korvid {

/// The value of the time-span edit: where the span starts and ends, and how many minutes it lasts; any of them may be
/// missing. The page script sees it as an object with the keys "startTime", "endTime" and "duration".
struct TimeDurationEditValue {
    std::optional<DateTime> StartTime;
    std::optional<DateTime> EndTime;
    std::optional<Decimal> Duration;

    /// Missing parts are null.
    ValueMap ToMap() const;
    /// Nothing for a value that is no map; a part of another kind counts as missing.
    static std::optional<TimeDurationEditValue> FromMap(const Value& value);
};

/// Boxed as its map, so that two spans are equal when their instants and minutes are, whatever the offsets or scales.
template <>
struct EditValue<std::optional<TimeDurationEditValue>> {
    static Value Box(const std::optional<TimeDurationEditValue>& value) {
        return value ? Value(value->ToMap()) : Value::Null();
    }
    static QString Accepted() { return u"an object { startTime, endTime }"_s; }
    static std::optional<std::optional<TimeDurationEditValue>> Unbox(const Value& value) {
        using Result = std::optional<std::optional<TimeDurationEditValue>>;
        if (value.IsNullOrUndefined())
            return Result(std::in_place);
        const std::optional<TimeDurationEditValue> span = TimeDurationEditValue::FromMap(value);
        return span ? Result(span) : Result();
    }
};

} // namespace Korvid
