/*
 * Checks the clock, the scheduler and the rounding, adding and formatting of dates and durations.
 * ManualTimers and ManualClock stand in for real time where a test needs a certain delay or zone.
 * The other cases are tables of inputs and expected results, chosen around halves, day ends and
 * clock changes.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/time/DateTimeService.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/SchedulerService.h"
#include "framework/tasks/Executor.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/time/ManualClock.h"

namespace Korvid {
namespace {

using namespace DateTimeUtils;

TEST(DateTimeService, AgreesWithTheSystem) {
    const QDateTime before = QDateTime::currentDateTime();
    const DateTime now = DateTimeService().Now();
    // Two readings of the system clock enclose the tested one, so the check holds however long the
    // calls take.
    EXPECT_LE(before, now.ToQDateTime());
    EXPECT_LE(now.ToQDateTime(), QDateTime::currentDateTime());
    EXPECT_EQ(now.Offset().TotalSeconds(), before.offsetFromUtc());
}

TEST(SchedulerService, CallsBackOnThePoolUnlessCancelled) {
    ManualTimers timers;
    SchedulerService scheduler;
    const TaskCompletionSource<bool> onPool;
    // Had the cancelled callback run, it would have set false a second before the other one could
    // answer.
    scheduler.SetTimeout(1s, [onPool] { onPool.SetResult(false); }).Cancel();
    scheduler.SetTimeout(2s, [onPool] { onPool.SetResult(Executor::Pool()->IsCurrent()); });
    EXPECT_THAT(timers.PendingDelays(), testing::ElementsAre(2s));
    timers.Advance(2s);
    EXPECT_TRUE(Await(onPool.GetTask()));
}

TEST(DateTimeUtils, AcceptsOnlyStepsThatDivideTheHour) {
    for (const int step : {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30})
        EXPECT_EQ(CastAndVerifyStepValue(step), step);
    // 1e40 and NaN have no int value and 1e-40 is almost 0; they must give the same message as 7
    // rather than a conversion error.
    for (const double step : {7.0, 0.0, 1e40, 1e-40, qQNaN()})
        EXPECT_THROWS(CastAndVerifyStepValue(step), JsApiInvalidUsageException, "StepValue must be 1, 2");
    // Sixty is refused although it divides the hour, and it shares its message with fractions and
    // negative steps.
    for (const double step : {60.0, 7.5, 0.1, -5.0})
        EXPECT_THROWS(CastAndVerifyStepValue(step), JsApiInvalidUsageException, "StepValue of a duration edit");
    EXPECT_THROWS(CastAndVerifyStepValue({}), JsApiInvalidUsageException, "Step value must be defined.");
}

TEST(DateTimeUtils, RoundsToTheStep) {
    // A row holds hour, minute, step and the minutes to add. 10:22 goes back 7 to 10:15 and 10:23
    // goes on 7 to 10:30. 23:55 goes back to 23:45, though midnight is nearer, and so stays within
    // its day; 22:55 may go on to 23:00.
    const std::array<int, 4> times[] = {{10, 0, 15, 0},  {10, 7, 15, 8},    {10, 22, 15, -7},
                                        {10, 23, 15, 7}, {23, 55, 15, -10}, {22, 55, 10, 5}};
    for (const auto [hour, minute, step, expected] : times)
        EXPECT_EQ(GetMinutesToAdd(minute, hour, step), expected) << hour << ':' << minute;

    // 7 is nearer to 0 but becomes 15, while 22, just as far past a step, goes down to 15. Only 0
    // itself stays 0.
    for (const auto [minutes, expected] : {std::pair(0, 0), {7, 15}, {22, 15}, {23, 30}, {30, 30}}) {
        EXPECT_EQ(GetRoundedValue(15, minutes).Minutes, expected);
        EXPECT_EQ(GetRoundedValue(15, minutes).WasChanged, minutes != expected);
    }
    // Unlike GetRoundedValue, this function lets a short duration become 0.
    EXPECT_EQ(RoundDurationToStep(15, 7), 0);
    // Seconds count to the nearest minute first: 37:30 is 38 minutes, nearer to 45 than to 30.
    EXPECT_EQ(RoundDurationToStep(15, Decimal::Parse(u"37.5")), 45);
    // 29.75 counts as 30 minutes, which already lies on the step, so no change is reported.
    EXPECT_EQ(GetRoundedValue(15, Decimal::Parse(u"29.75")).WasChanged, false);
    // Halves go to the even multiple: 450 seconds are 1.5 steps and 750 seconds are 2.5, and both
    // become 2 steps.
    EXPECT_EQ(Round(450s, 5min), 10min);
    EXPECT_EQ(Round(750s, 5min), 10min);
    // The local time is rounded, not UTC: 09:40 is 04:10 in UTC, and rounding that would give
    // 09:30.
    EXPECT_EQ(Round(DateTime::Parse(u"2024-03-02T09:40+05:30"), 1h).ToIsoString(), "2024-03-02T10:00:00+05:30");
}

TEST(DateTimeUtils, PutsTheEndAtTheNextSuchLocalTime) {
    const ManualClock clock(u"2024-01-01T00:00Z", "Europe/Berlin");
    // Only the end's time of day in Berlin counts, not its date. 00:30Z is 01:30 there, 210
    // minutes after 22:00. In the third row 22:00 to 06:00 takes 420 minutes instead of 480,
    // because the clocks go forward that night. The fourth starts in the second pass of the
    // repeated hour, so 02:45 is 30 minutes away.
    const std::tuple<QString, QString, int> cases[] = {
        {"2024-03-02T22:00+01:00", "2020-01-01T00:30Z", 210},
        {"2024-03-02T22:00+01:00", "2020-01-01T21:00Z", 0},
        {"2024-03-30T22:00+01:00", "2020-01-01T05:00Z", 420},
        {"2024-10-27T02:15+01:00", "2020-01-01T01:45Z", 30},
    };
    for (const auto& [start, end, minutes] : cases) {
        const auto result = ComputeNewEndDateTimeAndDuration(DateTime::Parse(start), DateTime::Parse(end), clock);
        EXPECT_EQ(result.Minutes, minutes) << start;
        EXPECT_EQ(result.End, GetEndTime(DateTime::Parse(start), minutes));
    }
    EXPECT_EQ(GetEndTime(std::nullopt, 5, clock), clock.Now());
    // Twenty seconds are a third of a minute, which no decimal holds exactly, yet the way there
    // and back must give the same instant.
    EXPECT_EQ(GetEndTime(clock.Now(), ComputeDuration(clock.Now(), clock.Now() + 20s)), clock.Now() + 20s);
}

TEST(DateTimeUtils, FormatsDurations) {
    // 1500 minutes are one day and 60 minutes. The sign stands once, before the hours.
    for (const auto [minutes, expected] : {std::pair(0, "00:00"), {90, "01:30"}, {1500, "1d 01:00"}, {-90, "-01:30"}})
        EXPECT_EQ(FormatDuration(minutes), expected);
    EXPECT_EQ(FormatDuration(std::nullopt), "");
    // A span that ends 15 seconds before the half hour shows as the half hour; halves go to the even minute.
    for (const auto [minutes, expected] : {std::pair("89.75", "01:30"), {"89.5", "01:30"}, {"90.5", "01:30"}})
        EXPECT_EQ(FormatDuration(Decimal::Parse(QString::fromLatin1(minutes))), expected) << minutes;
}

} // namespace
} // namespace Korvid
