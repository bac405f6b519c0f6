#pragma once

#include "auth/oidc/OidcResults.h"
#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

/// The tokens of one sign-in. A plain value.
struct Tokens {
    /// `now` is the device's local time; without `validityPeriod` it is the minutes from `now` to `expiration`,
    /// rounded up.
    static Tokens Create(QString refreshToken, QString accessToken, DateTime expiration, DateTime now,
                         std::optional<qint32> validityPeriod = std::nullopt);
    static Tokens FromLogin(const LoginResultInternal& result, DateTime now);
    /// Keeps `refreshToken` unless the service issued a new one.
    static Tokens FromRefresh(const QString& refreshToken, const RefreshResultInternal& result, DateTime now);

    /// The stored form; the two instants as "yyyy-MM-ddTHH:mm:ss.fff" with their offset.
    ValueMap ToValue() const;
    /// Missing members keep their defaults. Throws FormatException for an instant that cannot be read.
    static Tokens FromValue(const ValueMap& stored);

    friend bool operator==(const Tokens&, const Tokens&) = default;

    QString RefreshToken = {};
    /// A JSON web token.
    QString AccessToken = {};
    DateTime AccessTokenCreation = {};
    DateTime AccessTokenExpiration = {};
    /// The access token's whole lifetime in minutes.
    qint32 AccessTokenValidityPeriod = 0;
};

} // namespace Korvid
