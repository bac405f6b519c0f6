#include "foundation/time/DateTimeUtils.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"

#include <cmath>

namespace Korvid::DateTimeUtils {

namespace {

/// A span measured between two instants may hold seconds; it counts as the nearest minute, halves to even.
int WholeMinutes(std::optional<Decimal> minutes) {
    return minutes.value_or(0).Round(0, Rounding::HalfToEven).ToInt32();
}

bool DividesTheHour(double step) {
    return std::abs(step) <= 60 && !Decimal::FromDouble(step).IsZero() && (60 % Decimal::FromDouble(step)).IsZero();
}

} // namespace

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

int GetMinutesToAdd(int minute, int hour, int step) {
    const int target = RoundToStep(minute, step, true);
    return (hour == 23 && target == 60 ? 60 - step : target) - minute;
}

int RoundToStep(int value, int step, bool roundUpFirstStep) {
    if (roundUpFirstStep && value > 0 && value <= step)
        return step;
    return ((Decimal(value) / step).Round(0, Rounding::HalfAwayFromZero) * step).ToInt32();
}

bool IsMultipleOf(int value, int step) {
    return (Decimal(value) % step).IsZero();
}

RoundedValue GetRoundedValue(int step, std::optional<Decimal> minutes) {
    const int whole = WholeMinutes(minutes);
    return {RoundToStep(whole, step, true), !IsMultipleOf(whole, step)};
}

int RoundDurationToStep(int step, std::optional<Decimal> minutes) {
    return RoundToStep(WholeMinutes(minutes), step, false);
}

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
    const int whole = WholeMinutes(minutes);
    const TimeSpan span = std::chrono::minutes(std::abs(qint64(whole)));
    const QString text = Texts::General(span.Days() > 0 ? "ApiDurationFormatWithDays" : "ApiDurationFormat",
                                        span.Days(), Format("{:02}", span.Hours()), Format("{:02}", span.Minutes()));
    return whole < 0 ? u'-' + text : text;
}

TimeSpan Round(TimeSpan span, TimeSpan interval) {
    return interval * (Decimal(span.Ticks()) / interval.Ticks()).Round().ToInt64();
}

DateTime Round(DateTime instant, TimeSpan interval) {
    return DateTime::FromClockTicks(Round(TimeSpan::FromTicks(instant.ClockTicks()), interval).Ticks(),
                                    instant.Offset());
}

} // namespace Korvid::DateTimeUtils
