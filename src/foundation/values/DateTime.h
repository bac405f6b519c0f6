#pragma once

#include "foundation/values/TimeSpan.h"

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

class QTimeZone;

namespace Korvid {

/// An instant, in ticks of 100 ns since 0001-01-01T00:00:00Z, together with the UTC offset it is seen at. A plain
/// value, usable on any thread. Comparison looks at the instant alone. The current time comes from IDateTimeService.
///
/// Whatever would leave the years 1 to 9999, or an offset of 24 hours, throws ArgumentOutOfRangeException.
class DateTime {
public:
    static constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;
    static constexpr qint64 UnixEpochTicks = 621'355'968'000'000'000;

    /// The earliest instant, 0001-01-01T00:00:00Z.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {MaxTicks, 0}; }

    static DateTime FromUtcTicks(qint64 utcTicks, TimeSpan offset = {});
    /// The instant at which a clock with that offset shows `clockTicks`.
    static DateTime FromClockTicks(qint64 clockTicks, TimeSpan offset);
    static DateTime FromClockTime(QDate date, QTime time, TimeSpan offset = {});
    /// The instant at which the clocks of `zone` show that time. A time that a daylight-saving change skips or
    /// repeats is read with the offset from before the change.
    static DateTime FromClockTime(QDate date, TimeSpan timeOfDay, const QTimeZone& zone);
    static DateTime FromUnixMilliseconds(qint64 milliseconds);
    static DateTime FromQDateTime(const QDateTime& dateTime);

    /// Reads ISO 8601: "2024-03-02", then optionally "T" or a blank and "09:05[:07[.1234567]]", then optionally "Z",
    /// "+01:00", "+0100" or "+01". A text without an offset is UTC.
    static std::optional<DateTime> TryParse(QStringView text);
    /// As TryParse, but throws FormatException.
    static DateTime Parse(QStringView text);

    constexpr qint64 UtcTicks() const { return utcTicks_; }
    /// The ticks that a clock at this offset shows.
    constexpr qint64 ClockTicks() const { return utcTicks_ + Offset().Ticks(); }
    constexpr TimeSpan Offset() const { return std::chrono::minutes(offsetMinutes_); }

    /// Date and time as seen at this value's own offset.
    QDate Date() const;
    QTime Time() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ClockTicks() % TimeSpan::TicksPerDay); }

    /// The same instant seen from elsewhere.
    constexpr DateTime ToUtc() const { return {utcTicks_, 0}; }
    DateTime ToOffset(TimeSpan offset) const { return FromUtcTicks(utcTicks_, offset); }
    DateTime ToZone(const QTimeZone& zone) const;

    /// Rounded down, also before 1970.
    constexpr qint64 ToUnixMilliseconds() const {
        return utcTicks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    }
    QDateTime ToQDateTime() const;

    /// The round-trip form, "2024-03-02T09:05:07.1200000+01:00".
    QString ToString() const;
    /// The form used in JSON, without the fraction's trailing zeros: "2024-03-02T09:05:07.12+01:00".
    QString ToIsoString() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.utcTicks_ == b.utcTicks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.utcTicks_ <=> b.utcTicks_; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
        return TimeSpan::FromTicks(a.utcTicks_ - b.utcTicks_);
    }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    constexpr DateTime(qint64 utcTicks, qint16 offsetMinutes) : utcTicks_(utcTicks), offsetMinutes_(offsetMinutes) {}

    qint64 utcTicks_ = 0;
    qint16 offsetMinutes_ = 0;
};

} // namespace Korvid
