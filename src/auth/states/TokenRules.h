#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/tasks/Task.h"

namespace Korvid {

class IAuthenticationManagerBaseInternal;

/// When the sign-in refreshes the access token, and how it renews the backend's web session. `now` is the
/// device's local time, by which the tokens were stamped. UI thread.
namespace AuthenticationManagerUtils {

/// What the token must have left to count as valid.
inline constexpr auto TimeThreshold = std::chrono::minutes(5);

/// Within this of its expiry a token counts as expired: a request sent with it may arrive after it lapsed, and the
/// clocks of device and service differ a little.
inline constexpr auto ExpirySkew = std::chrono::seconds(30);

/// At least five minutes left, or a whole lifetime of five minutes or less, which is never refreshed ahead of time;
/// never a token that has expired, with the skew.
bool IsAccessTokenStillValidInTimeThreshold(const std::optional<Tokens>& tokens, const DateTime& now);
/// Made at most five minutes ago, and still valid as above.
bool WasAccessTokenRefreshedRecently(const std::optional<Tokens>& tokens, const DateTime& now);

/// Lets the backend's session cookie reach the jar of the web pages. Throws when the update cannot even start; the
/// task fails when the backend refuses it.
Task<> UpdateWebSessionAsync(const AuthenticationUser& user, IAuthenticationManagerBaseInternal& owner,
                             CancellationToken token);

} // namespace AuthenticationManagerUtils
} // namespace Korvid
