/*
 * Converts between instants, clock readings, Qt's types and ISO texts. A value holds UTC ticks and
 * an offset in whole minutes, and their sum is the clock reading. Clock-based factories end in
 * FromUtcTicks, which checks the offset and both tick counts, whereas the text reader tests the
 * range beforehand so that it can return nothing instead of throwing. Ticks count from the first
 * day of year 1, and Julian days link them to QDate.
 */
#include "foundation/values/DateTime.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"

#include <QTimeZone>

#include <algorithm>

namespace Korvid {

namespace {

constexpr qint64 JulianDayOfFirstDay = 1'721'426;

bool IsInRange(qint64 ticks) {
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentOutOfRangeException("ticks", "The date and time lies outside the years 1 to 9999.");
}

// A span may lie anywhere in 64 bits, and signed overflow is undefined behaviour, so it has to be
// caught before the range check can see the sum.
qint64 CheckedSum(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        ThrowOutOfRange();
    return sum;
}

qint64 TicksOf(QDate date) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        ThrowOutOfRange();
    return (date.toJulianDay() - JulianDayOfFirstDay) * TimeSpan::TicksPerDay;
}

/// In whole minutes: the local mean times of the 19th century have offsets with seconds.
TimeSpan OffsetAt(qint64 utcTicks, const QTimeZone& zone) {
    // FromClockTime probes a day to either side and may step outside the range; the clamp then
    // asks for the nearest valid instant where FromUtcTicks would throw.
    const DateTime instant = DateTime::FromUtcTicks(std::clamp<qint64>(utcTicks, 0, DateTime::MaxTicks));
    return std::chrono::minutes(zone.offsetFromUtc(instant.ToQDateTime()) / 60);
}

/// Walks once through an ISO 8601 text. Hand-written because a synchronization reads dates by the hundred thousand
/// and because Qt's reader stops at milliseconds.
class IsoReader {
public:
    explicit IsoReader(QStringView text) : rest_(text.trimmed()) {}

    // The steps do not stop at a mistake: they set `failed_` and go on, so what they return means
    // nothing until the check after them. A date alone is midnight UTC.
    std::optional<DateTime> Read() {
        const QDate date = ReadDate();
        qint64 time = 0;
        qint64 offset = 0;
        if (Skip(u'T') || Skip(u't') || Skip(u' ')) {
            time = ReadTime();
            Skip(u' ');
            offset = ReadOffset();
        }
        // isValid also refuses 30 February and the year 0, for which TicksOf would throw. Text
        // left over, such as a second offset, fails as well.
        if (failed_ || !rest_.isEmpty() || !date.isValid())
            return std::nullopt;
        const qint64 clockTicks = TicksOf(date) + time;
        // Subtracting the offset gives UTC: "0001-01-01T00:00+01:00" would lie an hour before the
        // first instant, so it yields nothing.
        if (!IsInRange(clockTicks - offset))
            return std::nullopt;
        return DateTime::FromClockTicks(clockTicks, TimeSpan::FromTicks(offset));
    }

private:
    QDate ReadDate() {
        const int year = Number(4, 9999);
        Expect(u'-');
        const int month = Number(2, 12);
        Expect(u'-');
        return {year, month, Number(2, 31)};
    }

    qint64 ReadTime() {
        qint64 ticks = Number(2, 23) * TimeSpan::TicksPerHour;
        Expect(u':');
        ticks += Number(2, 59) * TimeSpan::TicksPerMinute;
        if (!Skip(u':'))
            return ticks;
        ticks += Number(2, 59) * TimeSpan::TicksPerSecond;
        if (!Skip(u'.') && !Skip(u','))
            return ticks;
        failed_ |= !AtDigit();
        // The unit shrinks tenfold with each digit, so ".25" adds two tenths and five hundredths
        // of a second. For digits finer than a tick it is 0: they are consumed but cut off, not
        // rounded.
        for (qint64 unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += Number(1, 9) * unit;
        return ticks;
    }

    qint64 ReadOffset() {
        // A time without any offset counts as UTC.
        if (rest_.isEmpty() || Skip(u'Z') || Skip(u'z'))
            return 0;
        const bool negative = Skip(u'-');
        if (!negative)
            Expect(u'+');
        qint64 ticks = Number(2, 23) * TimeSpan::TicksPerHour;
        // The colon and the minutes are optional: "+05:30", "+0530" and "+05" are all read.
        if (Skip(u':') || AtDigit())
            ticks += Number(2, 59) * TimeSpan::TicksPerMinute;
        return negative ? -ticks : ticks;
    }

    // Takes exactly `digits` digits, so "7" fails where two are expected. The maximum is
    // inclusive: with 23 and 59 as limits, an hour of 24 and a leap second's 60 fail.
    int Number(int digits, int maximum) {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits) {
            number = number * 10 + (rest_.front().unicode() - u'0');
            rest_ = rest_.sliced(1);
        }
        failed_ |= digits > 0 || number > maximum;
        return number;
    }

    bool AtDigit() const { return !rest_.isEmpty() && rest_.front() >= u'0' && rest_.front() <= u'9'; }

    bool Skip(char16_t character) {
        if (!rest_.startsWith(character))
            return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    void Expect(char16_t character) { failed_ |= !Skip(character); }

    // What is still unread; each successful step cuts it from the front.
    QStringView rest_;
    bool failed_ = false;
};

QString ToText(DateTime value, bool trimFraction) {
    const QDate date = value.Date();
    const TimeSpan time = value.TimeOfDay();
    QString text =
        QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year(), date.month(), date.day(), time.Hours(),
                          time.Minutes(), time.Seconds(), int(time.Ticks() % TimeSpan::TicksPerSecond));
    if (trimFraction) {
        // The point stops this loop, so only zeros of the fraction go: "10:30:00.2500000" becomes
        // "10:30:00.25", and "10:30:00.0000000" keeps its seconds and loses the point next.
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    const TimeSpan offset = value.Offset();
    // The sign comes from the whole offset, because half an hour west has an hour part of 0, which
    // carries no sign.
    return text + QString::asprintf("%c%02d:%02d", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                                    std::abs(offset.Minutes()));
}

} // namespace

DateTime DateTime::FromUtcTicks(qint64 utcTicks, TimeSpan offset) {
    if (offset.Days() != 0 || offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw ArgumentOutOfRangeException("offset", "A UTC offset must be whole minutes and less than a day.");
    // The clock reading must fit as well as the instant, since Date is computed from it. The first
    // test also keeps the sum in the second from overflowing.
    if (!IsInRange(utcTicks) || !IsInRange(utcTicks + offset.Ticks()))
        ThrowOutOfRange();
    return {utcTicks, qint16(offset.Ticks() / TimeSpan::TicksPerMinute)};
}

DateTime DateTime::FromClockTicks(qint64 clockTicks, TimeSpan offset) {
    return FromUtcTicks(CheckedSum(clockTicks, -offset.Ticks()), offset);
}

DateTime DateTime::FromClockTime(QDate date, QTime time, TimeSpan offset) {
    return FromClockTicks(TicksOf(date) + time.msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond, offset);
}

DateTime DateTime::FromClockTime(QDate date, TimeSpan timeOfDay, const QTimeZone& zone) {
    // operator+ checks the range here, and a time of 24 hours or more runs on into the next day.
    const qint64 clockTicks = (FromUtcTicks(TicksOf(date)) + timeOfDay).UtcTicks();
    // The offset depends on the instant, which itself depends on the offset. So the offsets of a
    // day earlier and a day later are tried, and one fits if the instant that it leads to has that
    // very offset.
    const TimeSpan before = OffsetAt(clockTicks - TimeSpan::TicksPerDay, zone);
    const TimeSpan after = OffsetAt(clockTicks + TimeSpan::TicksPerDay, zone);
    const auto fits = [&](TimeSpan offset) { return OffsetAt(clockTicks - offset.Ticks(), zone) == offset; };
    // When clocks go back both may fit, and `before` gives the earlier instant. When they go
    // forward neither fits the skipped hour: if +01:00 turns into +02:00 at 02:00, then 02:30 is
    // taken as 01:30 UTC, and ToZone makes it 03:30 +02:00.
    return FromClockTicks(clockTicks, !fits(before) && fits(after) ? after : before).ToZone(zone);
}

DateTime DateTime::FromUnixMilliseconds(qint64 milliseconds) {
    // Has to precede the multiplication below, which could overflow for a large count.
    if (milliseconds < MinValue().ToUnixMilliseconds() || milliseconds > MaxValue().ToUnixMilliseconds())
        ThrowOutOfRange();
    return {UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, 0};
}

DateTime DateTime::FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        ThrowOutOfRange();
    return FromUnixMilliseconds(dateTime.toMSecsSinceEpoch())
        .ToOffset(std::chrono::minutes(dateTime.offsetFromUtc() / 60));
}

std::optional<DateTime> DateTime::TryParse(QStringView text) {
    return IsoReader(text).Read();
}

DateTime DateTime::Parse(QStringView text) {
    if (const auto value = TryParse(text))
        return *value;
    // The text may be a script's, of any length.
    throw FormatException(u"'%1' is not a valid date and time."_s.arg(Excerpt(text.toString())));
}

QDate DateTime::Date() const {
    return QDate::fromJulianDay(JulianDayOfFirstDay + ClockTicks() / TimeSpan::TicksPerDay);
}

QTime DateTime::Time() const {
    return QTime::fromMSecsSinceStartOfDay(int(TimeOfDay().ToChrono().count()));
}

DateTime DateTime::ToZone(const QTimeZone& zone) const {
    // The first and the last instant stand for "never" and must stay usable in every zone.
    const TimeSpan offset = OffsetAt(utcTicks_, zone);
    // In a zone east of UTC the last instant would read as the year 10000, so it stays in UTC.
    return IsInRange(utcTicks_ + offset.Ticks()) ? ToOffset(offset) : ToUtc();
}

QDateTime DateTime::ToQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(ToUnixMilliseconds(), Qt::OffsetFromUTC, offsetMinutes_ * 60);
}

QString DateTime::ToString() const {
    return ToText(*this, false);
}

QString DateTime::ToIsoString() const {
    return ToText(*this, true);
}

// Moves the instant and keeps the offset, even if a zone's clocks change in between; ToZone can
// then adjust it.
DateTime DateTime::operator+(TimeSpan span) const {
    return FromUtcTicks(CheckedSum(utcTicks_, span.Ticks()), Offset());
}

} // namespace Korvid
