#pragma once

#include "foundation/services/Service.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/values/Value.h"
#include "scripting/objects/CachedJsObject.h"

#include <QTime>

#include <optional>

namespace Korvid {

/// How an edit's value of type T leaves the typed model as a Value (its boxed form) and comes back. Every comparison of
/// two values of an edit compares their boxed forms, so decimals are equal by value and instants whatever their offset.
/// An edit over another type specializes this, with `Accepted`: what a script may give, for the refusal of anything
/// else.
template <class T>
struct EditValue;

/// Text: a null text is null.
template <>
struct EditValue<QString> {
    static Value Box(const QString& value) { return value.isNull() ? Value::Null() : Value(value); }
    static QString Accepted() { return u"a text"_s; }
    /// Nothing for a value of another type.
    static std::optional<QString> Unbox(const Value& value) {
        if (value.IsNullOrUndefined())
            return QString();
        return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
    }
};

/// A value of any kind, such as a selected option's, where undefined stays apart from null: a selection that goes
/// from "none chosen" to "chosen to be empty" is a change. An object that the script gives again is the same value.
template <>
struct EditValue<Value> {
    static Value Box(const Value& value) { return value; }
    static QString Accepted() { return u"any value"_s; }
    static std::optional<Value> Unbox(const Value& value) { return value; }
    static bool Equal(const Value& a, const Value& b) { return CachedJsObject::Alike(a, b); }
};

/// A number, date or other value that may be missing: missing is null.
template <class T>
struct EditValue<std::optional<T>> {
    static Value Box(const std::optional<T>& value) { return value ? Value(*value) : Value::Null(); }
    static QString Accepted() {
        if constexpr (std::is_same_v<T, DateTime>)
            return u"a Date or an ISO 8601 text"_s;
        else
            return u"a number"_s;
    }
    static std::optional<std::optional<T>> Unbox(const Value& value) {
        using Result = std::optional<std::optional<T>>;
        if (value.IsNullOrUndefined())
            return Result(std::in_place);
        if constexpr (std::is_same_v<T, Decimal>)
            return value.IsDecimal() ? Result(value.AsDecimal()) : Result();
        else if constexpr (std::is_same_v<T, DateTime>) {
            if (value.IsDateTime())
                return Result(value.AsDateTime());
            const auto instant = DateTimeUtils::FromScript(value, *Service::DateTimeService.Get());
            return instant ? Result(*instant) : Result();
        } else
            static_assert(sizeof(T) == 0, "Specialize EditValue for this type");
    }
};

/// A time of day that may be missing: its "hh:mm:ss" text, so that equal times compare equal; missing is null.
template <>
struct EditValue<std::optional<TimeSpan>> {
    static Value Box(const std::optional<TimeSpan>& value) { return value ? Value(value->ToString()) : Value::Null(); }
    static QString Accepted() { return u"a time of day, \"hh:mm\" or \"hh:mm:ss\""_s; }
    /// Reads "hh:mm" or "hh:mm:ss"; nothing for a value of another kind.
    static std::optional<std::optional<TimeSpan>> Unbox(const Value& value) {
        using Result = std::optional<std::optional<TimeSpan>>;
        if (value.IsNullOrUndefined())
            return Result(std::in_place);
        if (!value.IsString())
            return Result();
        const QString text = value.AsString();
        QTime time = QTime::fromString(text, u"HH:mm:ss"_s);
        if (!time.isValid())
            time = QTime::fromString(text, u"HH:mm"_s);
        if (!time.isValid())
            return Result();
        return Result(TimeSpan::FromTicks(time.msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond));
    }
};

} // namespace Korvid
