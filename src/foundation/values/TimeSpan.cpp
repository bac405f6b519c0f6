/*
 * Converts between time spans and fractional units or text, with ticks as the common measure.
 */
#include "foundation/values/TimeSpan.h"

#include "framework/errors/Exception.h"

#include <cmath>

namespace Korvid {

namespace {

TimeSpan FromUnits(double count, qint64 ticksPerUnit) {
    const double ticks = std::round(count * double(ticksPerUnit));
    // Negated so that NaN, which fails every comparison, throws too. 0x1p63 is the first double
    // above the qint64 range.
    if (!(std::abs(ticks) < 0x1p63))
        throw OverflowException("The duration is too long for a time span.");
    return TimeSpan::FromTicks(qint64(ticks));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

// Components carry the sign of the span, so it is written once and stripped from each: -15,000,000
// ticks give "-00:00:01.5000000".
QString TimeSpan::ToString() const {
    QString text = ticks_ < 0 ? u"-"_s : QString();
    if (Days() != 0)
        text += QString::asprintf("%d.", std::abs(Days()));
    text += QString::asprintf("%02d:%02d:%02d", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int fraction = int(ticks_ % TicksPerSecond); fraction != 0)
        text += QString::asprintf(".%07d", std::abs(fraction));
    return text;
}

} // namespace Korvid
