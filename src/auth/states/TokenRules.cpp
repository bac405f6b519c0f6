#include "auth/states/TokenRules.h"

#include "auth/login/AuthenticationUrlUtils.h"
#include "auth/states/IAuthenticationManagerBaseInternal.h"
#include "platform/http/IHttpClient.h"

namespace Korvid::AuthenticationManagerUtils {

namespace {

const TimeSpan Threshold(TimeThreshold);
const TimeSpan Skew(ExpirySkew);

Task<> ExchangeTokenForCookieAsync(std::shared_ptr<IHttpClient> http, CancellationToken token) {
    co_await http->Token2CookieAsync(token);
}

} // namespace

bool IsAccessTokenStillValidInTimeThreshold(const std::optional<Tokens>& tokens, const DateTime& now) {
    if (!tokens)
        return false;
    const TimeSpan left = tokens->AccessTokenExpiration - now;
    if (left >= Threshold)
        return true;
    return tokens->AccessTokenValidityPeriod <= TimeThreshold.count() && left > Skew;
}

bool WasAccessTokenRefreshedRecently(const std::optional<Tokens>& tokens, const DateTime& now) {
    if (!tokens)
        return false;
    return now - tokens->AccessTokenCreation <= Threshold && IsAccessTokenStillValidInTimeThreshold(tokens, now);
}

Task<> UpdateWebSessionAsync(const AuthenticationUser& user, IAuthenticationManagerBaseInternal& owner,
                             CancellationToken token) {
    // Not a coroutine: an update that cannot start, such as one for an instance address that is none, fails the call
    // itself, so that the signed-in state can tell it from a backend that answered with an error.
    switch (user.BackendProviderType) {
    case BackendProviderType::Salesforce:
        return owner.PerformWebLoginAsync(
            AuthenticationUrlUtils::GetSalesforceFrontDoorUrl(user.InstanceUrl, QUrl(), user.BackendAccessToken),
            std::move(token));
    case BackendProviderType::Tambrel:
        return ExchangeTokenForCookieAsync(owner.HttpClient(), std::move(token));
    }
    throw ArgumentException(u"Unknown provider type"_s);
}

} // namespace Korvid::AuthenticationManagerUtils
