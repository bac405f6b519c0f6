#pragma once

#include "foundation/time/IDateTimeService.h"
#include "foundation/values/Decimal.h"
#include "foundation/values/Value.h"

#include <optional>

/// The arithmetic of the time and duration edits. Durations are minutes; a step is a number of minutes that divides
/// the hour. An empty optional stands for an edit without a value.
namespace Korvid::DateTimeUtils {

/// The instant that a script gave an edit. A moment comes as a date-time; a Date, which a page's structure holds as its
/// JSON form, and ISO text come as text. A text with a time of day but no offset is a local time, as a script's own
/// `new Date(text)` reads it. Nothing for a value of another kind.
std::optional<DateTime> FromScript(const Value& value, const IDateTimeService& clock);

/// A script's step as minutes; throws JsApiInvalidUsageException unless it is a proper divisor of 60.
int CastAndVerifyStepValue(std::optional<double> step);

/// What moves a time of day onto the step, without passing midnight.
int GetMinutesToAdd(int minute, int hour, int step);

/// The nearest multiple, halves away from zero. With `roundUpFirstStep`, nothing above zero is rounded down to zero.
Decimal RoundToStep(Decimal value, int step, bool roundUpFirstStep);
bool IsMultipleOf(Decimal value, int step);

struct RoundedValue {
    Decimal Minutes;
    bool WasChanged = false;
};

/// For a duration that the user entered: never down to zero.
RoundedValue GetRoundedValue(int step, std::optional<Decimal> minutes);
Decimal RoundDurationToStep(int step, std::optional<Decimal> minutes);

/// Zero unless both are given.
Decimal ComputeDuration(std::optional<DateTime> start, std::optional<DateTime> end);

DateTime GetEndTime(DateTime start, Decimal minutes);
/// The current time when there is no start.
DateTime GetEndTime(std::optional<DateTime> start, std::optional<Decimal> minutes, const IDateTimeService& clock);

struct EndAndDuration {
    std::optional<DateTime> End;
    Decimal Minutes;
};

/// After the user picked the end's time of day: the first such local time from the start on, at offset zero.
EndAndDuration ComputeNewEndDateTimeAndDuration(std::optional<DateTime> start, std::optional<DateTime> end,
                                                const IDateTimeService& clock);

/// "01:30" or "1d 01:00", in the application's language; empty for no value.
QString FormatDuration(std::optional<Decimal> minutes);

/// To the nearest multiple of `interval`, ties to the even one.
TimeSpan Round(TimeSpan span, TimeSpan interval);
/// Rounds the clock time at the instant's own offset, which it keeps.
DateTime Round(DateTime instant, TimeSpan interval);

} // namespace Korvid::DateTimeUtils
