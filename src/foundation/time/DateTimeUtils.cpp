/*
 * Turns script values into instants and checked steps, rounds minutes onto a step, and derives end
 * times and durations from each other. Durations stay decimal throughout and are brought to whole
 * minutes before they are rounded to a step or shown. The clock service is passed in wherever the
 * local zone or the current time matters.
 */
#include "foundation/time/DateTimeUtils.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"

#include <cmath>

namespace Korvid::DateTimeUtils {

namespace {

constexpr int MinutesPerDay = 24 * 60;

/// A span measured between two instants may hold seconds; it counts as the nearest minute, halves to even. Kept as a
/// decimal: a script may give a duration far beyond what a machine integer holds.
Decimal WholeMinutes(std::optional<Decimal> minutes) {
    // 2.5 becomes 2 and 3.5 becomes 4; no value counts as 0.
    return minutes.value_or(0).Round(0, Rounding::HalfToEven);
}

// The order matters: the range check turns away NaN and infinity before the conversion, and the
// zero check comes before the remainder. Negative steps, 60 and fractions such as 7.5 pass here,
// so the caller has to narrow further.
bool DividesTheHour(double step) {
    return std::abs(step) <= 60 && !Decimal::FromDouble(step).IsZero() && (60 % Decimal::FromDouble(step)).IsZero();
}

} // namespace

std::optional<DateTime> FromScript(const Value& value, const IDateTimeService& clock) {
    if (value.IsDateTime())
        return value.AsDateTime();
    if (!value.IsString())
        return std::nullopt;
    const QString text = value.AsString();
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    // Skips the ten characters of "2024-05-01", whose hyphens would otherwise pass for an offset.
    // "T08:30" is then read on the device's clock, while a date alone stays as parsed.
    const QStringView timeOfDay = QStringView(text).mid(10);
    if (!parsed || timeOfDay.isEmpty() || timeOfDay.contains(u'Z') || timeOfDay.contains(u'+') ||
        timeOfDay.contains(u'-'))
        return parsed;
    return clock.FromLocal(parsed->Date(), parsed->TimeOfDay());
}

int CastAndVerifyStepValue(std::optional<double> step) {
    if (!step)
        throw JsApiInvalidUsageException("Step value must be defined.");
    if (!DividesTheHour(*step))
        throw JsApiInvalidUsageException("StepValue must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30.");
    const Decimal minutes = Decimal::FromDouble(*step);
    if (!minutes.IsInteger() || minutes < 1 || minutes > 30)
        throw JsApiInvalidUsageException("StepValue of a duration edit must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30");
    return minutes.ToInt32();
}

// With step 15, 22:58 gets 2 minutes and becomes 23:00. At 23:58 the target 60 would be the next
// day, so it falls back to 45 and the result is -13, which gives 23:45.
int GetMinutesToAdd(int minute, int hour, int step) {
    const int target = RoundToStep(minute, step, true).ToInt32();
    return (hour == 23 && target == 60 ? 60 - step : target) - minute;
}

Decimal RoundToStep(Decimal value, int step, bool roundUpFirstStep) {
    // With step 15, 3 becomes 15 here, where plain rounding would give 0.
    if (roundUpFirstStep && value > 0 && value <= step)
        return step;
    return (value / step).Round(0, Rounding::HalfAwayFromZero) * step;
}

bool IsMultipleOf(Decimal value, int step) {
    return (value % step).IsZero();
}

RoundedValue GetRoundedValue(int step, std::optional<Decimal> minutes) {
    const Decimal whole = WholeMinutes(minutes);
    // The change is judged on whole minutes: 30.4 with step 15 counts as 30 and so as unchanged.
    return {RoundToStep(whole, step, true), !IsMultipleOf(whole, step)};
}

Decimal RoundDurationToStep(int step, std::optional<Decimal> minutes) {
    return RoundToStep(WholeMinutes(minutes), step, false);
}

// The division is decimal, so 90 seconds give 1.5; an end before the start gives a negative
// duration.
Decimal ComputeDuration(std::optional<DateTime> start, std::optional<DateTime> end) {
    return start && end ? Decimal((*end - *start).Ticks()) / TimeSpan::TicksPerMinute : 0;
}

DateTime GetEndTime(DateTime start, Decimal minutes) {
    return start + TimeSpan::FromTicks((minutes * TimeSpan::TicksPerMinute).Round().ToInt64());
}

DateTime GetEndTime(std::optional<DateTime> start, std::optional<Decimal> minutes, const IDateTimeService& clock) {
    return start ? GetEndTime(*start, minutes.value_or(0)) : clock.Now();
}

EndAndDuration ComputeNewEndDateTimeAndDuration(std::optional<DateTime> start, std::optional<DateTime> end,
                                                const IDateTimeService& clock) {
    if (!start || !end)
        return {end, 0};
    const DateTime localStart = clock.ToLocal(*start);
    // Only the end's time of day is used, and its date is dropped. From 22:00, an end of 01:30 is
    // earlier on the clock and so falls on the next day, 210 minutes later. Equal times stay on
    // the same day, with a duration of 0.
    const TimeSpan endTime = clock.ToLocal(*end).TimeOfDay();
    const QDate endDate = localStart.Date().addDays(endTime < localStart.TimeOfDay() ? 1 : 0);
    DateTime newEnd = clock.FromLocal(endDate, endTime);
    // In the hour that the end of daylight saving repeats, the first such time can lie before the start.
    if (newEnd < *start)
        newEnd = *start + (endTime - localStart.TimeOfDay());
    return {newEnd.ToUtc(), ComputeDuration(start, newEnd)};
}

QString FormatDuration(std::optional<Decimal> minutes) {
    if (!minutes)
        return {};
    const Decimal whole = WholeMinutes(minutes);
    // Split without the sign, so that it appears once, in front: -90 gives "-01:30". For 1500, one
    // day and 60 minutes remain, hence "1d 01:00".
    const Decimal magnitude = whole.Abs();
    const Decimal days = (magnitude / MinutesPerDay).Truncate();
    const int ofDay = (magnitude % MinutesPerDay).ToInt32();
    // Both patterns get the days as argument 0, so hours are {1} and minutes {2} even in the one
    // without days.
    const QString text = Texts::General(days > 0 ? "ApiDurationFormatWithDays" : "ApiDurationFormat", days,
                                        Format("{:02}", ofDay / 60), Format("{:02}", ofDay % 60));
    return whole < 0 ? u'-' + text : text;
}

// Counts in intervals, so `interval` must not be zero. With 5 minutes, 7:30 is 1.5 intervals and
// becomes 10 minutes; 12:30 is 2.5 and becomes 10 as well.
TimeSpan Round(TimeSpan span, TimeSpan interval) {
    return interval * (Decimal(span.Ticks()) / interval.Ticks()).Round().ToInt64();
}

DateTime Round(DateTime instant, TimeSpan interval) {
    // Clock ticks instead of UTC ones matter at offsets such as +05:30: to the hour, 10:40 becomes
    // 11:00, whereas rounding its UTC time 05:10 would give 10:30.
    return DateTime::FromClockTicks(Round(TimeSpan::FromTicks(instant.ClockTicks()), interval).Ticks(),
                                    instant.Offset());
}

} // namespace Korvid::DateTimeUtils
