#include "auth/user/Tokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvid {
namespace {

/// Milliseconds and the offset, which is "Z" for UTC.
QString StoredInstant(DateTime instant) {
    const TimeSpan offset = instant.Offset();
    QString text = instant.Date().toString(Qt::ISODate) + u'T' + instant.Time().toString(u"HH:mm:ss.zzz"_s);
    if (offset == TimeSpan())
        return text + u'Z';
    const qint64 minutes = std::abs(offset.Ticks()) / TimeSpan::TicksPerMinute;
    return text + (offset < TimeSpan() ? u'-' : u'+') +
           u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

/// As precise as the stored form, so that a stored token set reads back equal.
DateTime ToMilliseconds(DateTime instant) {
    const qint64 ticks = instant.UtcTicks();
    return DateTime::FromUtcTicks(ticks - ticks % TimeSpan::TicksPerMillisecond, instant.Offset());
}

DateTime ReadInstant(const Value& stored) {
    if (stored.IsDateTime())
        return stored.AsDateTime();
    return stored.IsString() ? DateTime::Parse(stored.AsString()) : DateTime();
}

} // namespace

Tokens Tokens::Create(QString refreshToken, QString accessToken, DateTime expiration, DateTime now,
                      std::optional<qint32> validityPeriod) {
    // An expiry thousands of years away has more minutes than the stored period can hold.
    const double minutes =
        std::clamp(std::ceil((expiration - now).TotalMinutes()), double(std::numeric_limits<qint32>::min()),
                   double(std::numeric_limits<qint32>::max()));
    return {.RefreshToken = std::move(refreshToken),
            .AccessToken = std::move(accessToken),
            .AccessTokenCreation = ToMilliseconds(now),
            .AccessTokenExpiration = ToMilliseconds(expiration),
            .AccessTokenValidityPeriod = validityPeriod.value_or(qint32(minutes))};
}

Tokens Tokens::FromLogin(const LoginResultInternal& result, DateTime now) {
    return Create(result.RefreshToken, result.AccessToken, result.AccessTokenExpiration, now);
}

Tokens Tokens::FromRefresh(const QString& refreshToken, const RefreshResultInternal& result, DateTime now) {
    return Create(result.RefreshToken.isEmpty() ? refreshToken : result.RefreshToken, result.AccessToken,
                  result.AccessTokenExpiration, now);
}

ValueMap Tokens::ToValue() const {
    return {{"RefreshToken", RefreshToken},
            {"AccessToken", AccessToken},
            {"AccessTokenCreation", StoredInstant(AccessTokenCreation)},
            {"AccessTokenExpiration", StoredInstant(AccessTokenExpiration)},
            {"AccessTokenValidityPeriod", AccessTokenValidityPeriod}};
}

Tokens Tokens::FromValue(const ValueMap& stored) {
    return {.RefreshToken = stored["RefreshToken"].StringOr(),
            .AccessToken = stored["AccessToken"].StringOr(),
            .AccessTokenCreation = ReadInstant(stored["AccessTokenCreation"]),
            .AccessTokenExpiration = ReadInstant(stored["AccessTokenExpiration"]),
            .AccessTokenValidityPeriod = stored["AccessTokenValidityPeriod"].Int32Or(0)};
}

} // namespace Korvid
