#pragma once

#include "auth/oidc/OidcCrypto.h"
#include "auth/oidc/OidcResults.h"
#include "foundation/values/TimeSpan.h"
#include "foundation/values/Value.h"
#include "framework/errors/Exception.h"

namespace Korvid {

/// An identity token, or an answer of the identity provider, that must not be trusted.
class OidcValidationException : public Exception {
public:
    OidcValidationException(OidcError kind, QString message, QString description = {})
        : Exception(std::move(message)), kind_(kind), description_(std::move(description)) {}

    OidcError Kind() const { return kind_; }
    /// The provider's own words for a refusal ("error_description"), or empty.
    const QString& Description() const { return description_; }

private:
    OidcError kind_;
    QString description_;
};

/// A public signing key of the identity provider.
struct JsonWebKey {
    /// May be empty.
    QString Id;
    OidcCrypto::PublicKey Key;
    /// The one algorithm that the key is meant for ("alg"), or empty for any of its kind.
    QString Algorithm;
};

/// What a valid identity token must say.
struct IdentityTokenExpectations {
    QString Issuer;
    QString ClientId;
    /// Checked only where the request had one.
    std::optional<QString> Nonce;
    /// Checked against "at_hash" where the token has one.
    QString AccessToken;
    DateTime Now;
    /// How far the two clocks may differ.
    TimeSpan ClockSkew = TimeSpan::FromMinutes(5);
};

/// Checks identity tokens signed with an asymmetric algorithm: RS, PS or ES with 256, 384 or 512. Pure functions; any
/// thread.
namespace IdentityToken {

/// The RSA and elliptic-curve signing keys of a key set; other kinds of key are left out.
QList<JsonWebKey> ReadKeySet(const Value& keySet);
/// The "kid" of the token's header; none for a token without one. Throws OidcValidationException.
std::optional<QString> KeyIdOf(const QString& token);
/// The token's claims once its signature, issuer, audience, lifetime and nonce have been checked. The signing key is
/// the one that the token's "kid" names, which must be meant for the token's algorithm where it names one; without a
/// "kid", the one key that can sign with that algorithm. Throws OidcValidationException.
ValueMap Validate(const QString& token, const QList<JsonWebKey>& keys, const IdentityTokenExpectations& expected);

} // namespace IdentityToken
} // namespace Korvid
