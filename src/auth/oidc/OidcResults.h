#pragma once

#include "foundation/values/DateTime.h"
#include "framework/tasks/Task.h"

#include <QList>
#include <QString>

#include <functional>

namespace Korvid {

/// One statement about the signed-in user. A claim whose value is a list is given as one claim per item; an object or
/// a number comes as its JSON text.
struct Claim {
    QString Type;
    QString Value;

    friend bool operator==(const Claim&, const Claim&) = default;
};

using Claims = QList<Claim>;

/// Why an exchange with the identity provider failed.
enum class OidcError {
    None,
    UserCancel,
    /// The service answered with an error of its own, such as "invalid_grant".
    Protocol,
    /// The provider's sign-in page sent the user back with an error, such as "access_denied"; no request of the
    /// back channel had a part in it.
    Refused,
    /// An answer that is not what the protocol prescribes, or no answer at all.
    InvalidResponse,
    /// The redirect does not answer the request that this client made.
    InvalidState,
    InvalidSignature,
    InvalidIssuer,
    InvalidAudience,
    /// Expired or not yet valid, often because of the device's clock.
    InvalidLifetime,
    InvalidNonce,
};

/// How an interactive sign-in ended, before its error is classified.
struct LoginResultInternal {
    bool IsUserCancel = false;
    QString RefreshToken = {};
    /// Empty after a success.
    QString Error = {};
    OidcError ErrorKind = OidcError::None;
    /// What the provider said of its refusal, for the user; may be empty.
    QString ErrorDescription = {};
    Claims UserClaims = {};
    QString AccessToken = {};
    DateTime AccessTokenExpiration = {};
};

/// How a refresh of the access token ended.
struct RefreshResultInternal {
    QString Error = {};
    OidcError ErrorKind = OidcError::None;
    QString ErrorDescription = {};
    QString AccessToken = {};
    DateTime AccessTokenExpiration = {};
    /// Only when the service replaced the refresh token; the old one may no longer work then.
    QString RefreshToken = {};
    /// The `sub` of the answer's identity token, once checked; empty when the answer had none.
    QString Subject = {};
};

/// Keeps a refresh token that the service has just issued in place of the one it was given, before anything else of
/// that answer is checked: the service may already refuse the old one, and take its use for a stolen token.
using RefreshTokenKeeper = std::function<Task<>(QString)>;

/// The claims that the user-info endpoint gives for an access token.
struct UserInfoResult {
    bool IsError = false;
    QString Error = {};
    Claims UserClaims = {};
};

} // namespace Korvid
