#pragma once

#include "foundation/values/DateTime.h"

#include <QList>
#include <QString>

namespace Korvid {

/// One statement about the signed-in user. A claim whose value is a list is given as one claim per item; an object or
/// a number comes as its JSON text.
struct Claim {
    QString Type;
    QString Value;

    friend bool operator==(const Claim&, const Claim&) = default;
};

using Claims = QList<Claim>;

/// How an interactive sign-in ended, before its error is classified.
struct LoginResultInternal {
    bool IsUserCancel = false;
    QString RefreshToken = {};
    /// Empty after a success.
    QString Error = {};
    Claims UserClaims = {};
    QString AccessToken = {};
    DateTime AccessTokenExpiration = {};
};

/// How a refresh of the access token ended.
struct RefreshResultInternal {
    QString Error = {};
    QString AccessToken = {};
    DateTime AccessTokenExpiration = {};
    /// Only when the service replaced the refresh token; the old one may no longer work then.
    QString RefreshToken = {};
};

} // namespace Korvid
