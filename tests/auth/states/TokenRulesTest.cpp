#include "auth/states/TokenRules.h"

namespace Korvid {
namespace {

using namespace AuthenticationManagerUtils;

TEST(TokenRules, RefreshesAheadOfTimeOnlyTokensThatLiveLongerThanTheThreshold) {
    const DateTime now = DateTime::Parse(u"2025-04-14T12:00:00+02:00");
    const auto minutes = [&](int count) { return now + TimeSpan(std::chrono::minutes(count)); };
    const struct {
        int LeftMinutes;
        int CreatedMinutesAgo;
        qint32 Period;
        bool Valid;
        bool RecentlyRefreshed;
    } cases[] = {
        {6, 54, 60, true, false},
        {5, 4, 60, true, true},
        {4, 56, 60, false, false},
        {4, 1, 60, false, false},
        // A token that lives five minutes or less is never refreshed ahead of time.
        {-10, 15, 5, true, false},
        {-10, 3, 5, true, true},
    };
    for (const auto& example : cases) {
        const Tokens tokens =
            Tokens::Create("r", "a", minutes(example.LeftMinutes), minutes(-example.CreatedMinutesAgo), example.Period);
        EXPECT_EQ(IsAccessTokenStillValidInTimeThreshold(tokens, now), example.Valid) << example.LeftMinutes;
        EXPECT_EQ(WasAccessTokenRefreshedRecently(tokens, now), example.RecentlyRefreshed) << example.LeftMinutes;
    }
    EXPECT_FALSE(IsAccessTokenStillValidInTimeThreshold(std::nullopt, now));
    EXPECT_FALSE(WasAccessTokenRefreshedRecently(std::nullopt, now));
}

} // namespace
} // namespace Korvid
