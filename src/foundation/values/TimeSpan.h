#pragma once

#include "framework/support/Prelude.h"

#include <QString>

#include <chrono>
#include <compare>

namespace Korvid {

/// A signed length of time in ticks of 100 ns. A plain value, usable on any thread.
class TimeSpan {
public:
    using Duration = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr qint64 TicksPerMinute = 60 * TicksPerSecond;
    static constexpr qint64 TicksPerHour = 60 * TicksPerMinute;
    static constexpr qint64 TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    /// Implicit, so that `now + 5min` reads as it should.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : ticks_(std::chrono::duration_cast<Duration>(duration).count()) {}

    static constexpr TimeSpan FromTicks(qint64 ticks) { return Duration(ticks); }

    /// These round to the nearest tick and throw OverflowException for what does not fit.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromDays(double days);

    constexpr qint64 Ticks() const { return ticks_; }

    /// The components; each has the sign of the span.
    constexpr int Days() const { return int(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return int(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(ticks_ / TicksPerMillisecond % 1000); }

    constexpr double TotalMinutes() const { return double(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return double(ticks_) / TicksPerSecond; }

    /// Whole milliseconds, as timers take them.
    constexpr std::chrono::milliseconds ToChrono() const {
        return std::chrono::milliseconds(ticks_ / TicksPerMillisecond);
    }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    QString ToString() const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ - b.ticks_); }
    friend constexpr TimeSpan operator*(TimeSpan a, qint64 factor) { return FromTicks(a.ticks_ * factor); }
    constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    qint64 ticks_ = 0;
};

} // namespace Korvid
