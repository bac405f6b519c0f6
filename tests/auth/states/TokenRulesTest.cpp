/*
 * Runs a table of tokens through the two time checks, both measured against one fixed moment so
 * that the clock cannot change the result.
 */
#include "auth/states/TokenRules.h"

namespace Korvid {
namespace {

using namespace AuthenticationManagerUtils;

TEST(TokenRules, RefreshesAheadOfTimeOnlyTokensThatLiveLongerThanTheThreshold) {
    const DateTime now = DateTime::Parse(u"2025-04-14T12:00:00+02:00");
    const auto seconds = [&](int count) { return now + TimeSpan::FromSeconds(count); };
    // With a period of 60 minutes, 300 seconds left still pass and 240 do not. A token below that
    // limit never counts as recently refreshed, even when created 60 seconds ago. With a period of
    // 2 minutes, 90 seconds left are enough, but 20 are not.
    const struct {
        int LeftSeconds;
        int CreatedSecondsAgo;
        qint32 Period;
        bool Valid;
        bool RecentlyRefreshed;
    } cases[] = {
        {360, 3240, 60, true, false},
        {300, 240, 60, true, true},
        {240, 3360, 60, false, false},
        {240, 60, 60, false, false},
        // A token that lives five minutes or less is never refreshed ahead of time, but one that has run out is.
        {90, 900, 2, true, false},
        {90, 30, 2, true, true},
        {20, 100, 2, false, false},
        {-600, 60, 5, false, false},
    };
    for (const auto& example : cases) {
        const Tokens tokens =
            Tokens::Create("r", "a", seconds(example.LeftSeconds), seconds(-example.CreatedSecondsAgo), example.Period);
        EXPECT_EQ(IsAccessTokenStillValidInTimeThreshold(tokens, now), example.Valid) << example.LeftSeconds;
        EXPECT_EQ(WasAccessTokenRefreshedRecently(tokens, now), example.RecentlyRefreshed) << example.LeftSeconds;
    }
    EXPECT_FALSE(IsAccessTokenStillValidInTimeThreshold(std::nullopt, now));
    EXPECT_FALSE(WasAccessTokenRefreshedRecently(std::nullopt, now));
}

} // namespace
} // namespace Korvid
