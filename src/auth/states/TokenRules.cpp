#include "auth/states/TokenRules.h"

#include "auth/login/AuthenticationUrlUtils.h"
#include "auth/states/IAuthenticationManagerBaseInternal.h"
#include "platform/http/IHttpClient.h"

namespace Korvid::AuthenticationManagerUtils {

namespace {

const TimeSpan Threshold(TimeThreshold);

} // namespace

bool IsAccessTokenStillValidInTimeThreshold(const std::optional<Tokens>& tokens, const DateTime& now) {
    if (!tokens)
        return false;
    if (tokens->AccessTokenExpiration - now >= Threshold)
        return true;
    return tokens->AccessTokenValidityPeriod <= TimeThreshold.count();
}

bool WasAccessTokenRefreshedRecently(const std::optional<Tokens>& tokens, const DateTime& now) {
    if (!tokens)
        return false;
    return now - tokens->AccessTokenCreation <= Threshold && IsAccessTokenStillValidInTimeThreshold(tokens, now);
}

Task<> UpdateWebSessionAsync(AuthenticationUser user, IAuthenticationManagerBaseInternal& owner,
                             CancellationToken token) {
    switch (user.BackendProviderType) {
    case BackendProviderType::Salesforce:
        co_return co_await owner.PerformWebLoginAsync(
            AuthenticationUrlUtils::GetSalesforceFrontDoorUrl(user.InstanceUrl, QUrl(), user.BackendAccessToken),
            token);
    case BackendProviderType::Tambrel:
        co_await owner.HttpClient()->Token2CookieAsync(token);
        co_return;
    }
    throw ArgumentException(u"Unknown provider type"_s);
}

} // namespace Korvid::AuthenticationManagerUtils
