/*
 * Pins how DateTime reads text, zone clock times and Unix milliseconds into ticks, and how it
 * writes them back. Most checks compare a written text, so one expectation covers both directions:
 * ToString gives seven fraction digits, ToIsoString drops trailing zeros.
 */
#include "foundation/values/DateTime.h"

#include "support/core/ExpectThrows.h"

#include <QTimeZone>

namespace Korvid {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTime::Parse(u"2024-01-01T02:00:00+02:00").UtcTicks(), 638'396'640'000'000'000);
    // Half a millisecond before the epoch rounds down to -1; cutting toward zero would give 0.
    EXPECT_EQ(DateTime::Parse(u"1969-12-31T23:59:59.9995Z").ToUnixMilliseconds(), -1);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::FromTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(8'640'000'000'000'000), ArgumentOutOfRangeException);
    EXPECT_EQ((DateTime() - (DateTime() + 26h + 1500ms)).ToString(), "-1.02:00:01.5000000");
}

TEST(DateTime, ReadsIso8601AndKeepsTheOffset) {
    const std::pair<QString, const char*> cases[] = {
        {"2024-03-02", "2024-03-02T00:00:00+00:00"},
        {"2024-03-02 09:10", "2024-03-02T09:10:00+00:00"},
        {"2024-03-02T09:05:07.120Z", "2024-03-02T09:05:07.12+00:00"},
        {"2024-03-02T09:05:07.123456789-0330", "2024-03-02T09:05:07.1234567-03:30"},
        {"2024-02-29T00:30:00+01", "2024-02-29T00:30:00+01:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), expected);
    // The last text names a valid clock time, but its offset puts the instant an hour before the
    // first tick.
    for (const QString text : {"", "2023-02-29", "0000-01-01", "2024-3-2", "2024-03-02T24:00", "2024-03-02T09:05:07.",
                               "2024-03-02T09:05Zx", "0001-01-01T00:00+01:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, FollowsDaylightSavingOfAZone) {
    const QTimeZone berlin("Europe/Berlin");
    const auto at = [&](QDate date, TimeSpan time) {
        return DateTime::FromClockTime(date, time, berlin).ToIsoString();
    };
    EXPECT_EQ(at({2024, 3, 31}, 1h), "2024-03-31T01:00:00+01:00");
    // 150 minutes is 02:30, which this night skips, so the time moves on to 03:30.
    EXPECT_EQ(at({2024, 3, 31}, 150min), "2024-03-31T03:30:00+02:00");
    EXPECT_EQ(at({2024, 3, 31}, 4h), "2024-03-31T04:00:00+02:00");
    // 02:30 comes twice this night; the first one, still at +02:00, is taken.
    EXPECT_EQ(at({2024, 10, 27}, 150min), "2024-10-27T02:30:00+02:00");
    // Berlin's offset would carry the clock past year 9999, yet the result must stay equal and not
    // throw.
    EXPECT_EQ(DateTime::MaxValue().ToZone(berlin), DateTime::MaxValue());
}

} // namespace
} // namespace Korvid
