/*
 * Reads the provider's key set and checks identity tokens against it. Validate splits a token into
 * header, claims and signature, proves the signature with a published key, and then judges issuer,
 * audience, lifetime, nonce, subject and the tie to the access token. The first check that fails
 * ends the work with an OidcValidationException whose kind tells the reason. KeyIdOf reads the
 * header alone, so that a caller can see whether it holds the right key before it validates.
 * Nothing is kept between calls.
 */
#include "auth/oidc/IdentityToken.h"

#include "auth/oidc/OidcCrypto.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid::IdentityToken {
namespace {

[[noreturn]] void Refuse(OidcError kind, const QString& message) {
    throw OidcValidationException(kind, message);
}

// Strict decoding: one character outside the alphabet refuses the whole text, where Qt would by
// default skip it and decode the rest.
QByteArray DecodeBase64Url(const QString& text) {
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::Base64UrlEncoding |
                                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        Refuse(OidcError::InvalidResponse, u"The identity token is not in Base64url."_s);
    return *bytes;
}

ValueMap DecodeObject(const QString& segment) {
    const std::optional<Value> value = TryParseJson(DecodeBase64Url(segment));
    if (!value || !value->IsMap())
        Refuse(OidcError::InvalidResponse, u"The identity token is not made of JSON objects."_s);
    return value->AsMap();
}

// The split keeps empty parts, so "a.b." still counts as three segments with an empty signature.
// Such a token is left to CheckSignature, which refuses it by its algorithm or its signature.
QStringList Segments(const QString& token) {
    const QStringList segments = token.split(u'.');
    if (segments.size() != 3)
        Refuse(OidcError::InvalidResponse, u"The identity token does not have three segments."_s);
    return segments;
}

/// Whether `key` may have made a signature of `algorithm`: of its kind and curve, and meant for it if it names one.
bool CanSign(const JsonWebKey& key, const QString& algorithm) {
    return OidcCrypto::IsKeyFor(algorithm, key.Key) && (key.Algorithm.isEmpty() || key.Algorithm == algorithm);
}

// Gives back a reference into `keys`, so the list must outlive the use of the key.
const JsonWebKey& ChooseKey(const ValueMap& header, const QString& algorithm, const QList<JsonWebKey>& keys) {
    const QString keyId = header["kid"].StringOr();
    if (!keyId.isEmpty()) {
        // The first key with this id decides; no other key is tried when it does not fit the
        // algorithm.
        const auto key = std::ranges::find(keys, keyId, &JsonWebKey::Id);
        if (key == keys.end())
            Refuse(OidcError::InvalidSignature, u"The identity token is signed with a key that the provider does not "
                                                u"publish."_s);
        // A key names its algorithm so that a signature of another cannot be passed off with it.
        if (!key->Algorithm.isEmpty() && key->Algorithm != algorithm)
            Refuse(OidcError::InvalidSignature,
                   Format("The identity token is signed with {}, but the provider publishes its key for {}.",
                          Excerpt(algorithm), Excerpt(key->Algorithm)));
        return *key;
    }
    // Without a "kid", the one key that can have made a signature of this algorithm, whatever keys of other kinds or
    // curves the provider publishes beside it.
    const auto fits = [&](const JsonWebKey& key) { return CanSign(key, algorithm); };
    // With one RSA key and one P-256 key published, a token signed with ES256 finds exactly one.
    // Two RSA keys that name no algorithm give two for RS256, and the token is refused because
    // nothing tells which key was meant.
    const auto count = std::ranges::count_if(keys, fits);
    if (count != 1)
        Refuse(OidcError::InvalidSignature,
               Format("The identity token names no key, and the provider publishes {} for {}.",
                      count == 0 ? u"none"_s : u"several"_s, algorithm));
    return *std::ranges::find_if(keys, fits);
}

const QStringList SignatureAlgorithms{u"RS256"_s, u"RS384"_s, u"RS512"_s, u"PS256"_s, u"PS384"_s,
                                      u"PS512"_s, u"ES256"_s, u"ES384"_s, u"ES512"_s};

void CheckSignature(const QStringList& segments, const ValueMap& header, const QList<JsonWebKey>& keys) {
    // Only signatures by a published key, so that "none" or a hash keyed with the client's secret cannot pass.
    const QString algorithm = header["alg"].StringOr();
    if (!SignatureAlgorithms.contains(algorithm))
        Refuse(OidcError::InvalidSignature,
               Format("The identity token is not signed with an algorithm of a public key ({}).", Excerpt(algorithm)));
    const JsonWebKey& key = ChooseKey(header, algorithm, keys);
    // The signature covers the two segments as they were sent, still encoded. Encoding the parsed
    // JSON again could give other bytes and fail a good token.
    const QByteArray content = (segments[0] + u'.' + segments[1]).toLatin1();
    bool isValid = false;
    // A FormatException from the verifier is turned into a refusal, so that callers meet one type
    // of exception. A signature segment that is not Base64url is refused by the decoder itself and
    // keeps the kind InvalidResponse.
    try {
        isValid = OidcCrypto::VerifySignature(algorithm, content, DecodeBase64Url(segments[2]), key.Key);
    } catch (const FormatException& error) {
        Refuse(OidcError::InvalidSignature, error.Message());
    }
    if (!isValid)
        Refuse(OidcError::InvalidSignature, u"The signature of the identity token is wrong."_s);
}

// The claim may be a single string or a list, and both forms are gathered into one list here. A
// token without an audience leaves the list empty and is refused.
void CheckAudience(const ValueMap& claims, const QString& clientId) {
    const Value& audience = claims["aud"];
    QStringList audiences;
    if (audience.IsString())
        audiences.append(audience.AsString());
    for (const Value& item : audience.ListOrEmpty())
        audiences.append(item.StringOr());
    if (!audiences.contains(clientId))
        Refuse(OidcError::InvalidAudience, u"The identity token is meant for another client."_s);
    // Among several audiences, the one that it was issued to must be this client.
    if (audiences.size() > 1 && claims.Contains(u"azp") && claims["azp"].StringOr() != clientId)
        Refuse(OidcError::InvalidAudience, u"The identity token was issued to another client."_s);
}

// Claims count seconds since 1970 and may have a fraction: 1.5 becomes 1500 milliseconds. A
// missing claim is refused, which makes "exp" and "iat" compulsory, while CheckLifetime asks for
// "nbf" only where it is present.
DateTime InstantOf(const ValueMap& claims, const QString& name) {
    const Value& seconds = claims[name];
    if (!seconds.IsNumber())
        Refuse(OidcError::InvalidLifetime, Format("The identity token has no \"{}\".", name));
    return DateTime::FromUnixMilliseconds(qint64(seconds.AsDouble() * 1000));
}

// The skew widens the lifetime at both ends. At 12:00 with five minutes of skew, an expiry of
// 11:55:00 is refused and 11:55:01 passes; a start or issue time of 12:05:00 passes and 12:05:01
// is refused.
void CheckLifetime(const ValueMap& claims, const IdentityTokenExpectations& expected) {
    if (InstantOf(claims, u"exp"_s) + expected.ClockSkew <= expected.Now)
        Refuse(OidcError::InvalidLifetime, u"Lifetime validation failed: the identity token has expired."_s);
    if (claims.Contains(u"nbf") && expected.Now + expected.ClockSkew < InstantOf(claims, u"nbf"_s))
        Refuse(OidcError::InvalidLifetime, u"Lifetime validation failed: the identity token is not valid yet."_s);
    if (expected.Now + expected.ClockSkew < InstantOf(claims, u"iat"_s))
        Refuse(OidcError::InvalidLifetime, u"Lifetime validation failed: the identity token was issued in the "
                                           u"future."_s);
}

} // namespace

QList<JsonWebKey> ReadKeySet(const Value& keySet) {
    QList<JsonWebKey> keys;
    for (const Value& key : keySet["keys"].ListOrEmpty()) {
        const QString kind = key["kty"].StringOr();
        // A key without "use" counts as a signing key; only one that names another use is left
        // out.
        if ((kind != u"RSA" && kind != u"EC") || (key["use"].IsString() && key["use"].AsString() != u"sig"))
            continue;
        try {
            if (kind == u"RSA") {
                keys.append({key["kid"].StringOr(),
                             {.Modulus = DecodeBase64Url(key["n"].StringOr()),
                              .Exponent = DecodeBase64Url(key["e"].StringOr())},
                             key["alg"].StringOr()});
            } else {
                keys.append({key["kid"].StringOr(),
                             {.Kind = OidcCrypto::PublicKey::Kind::EllipticCurve,
                              .Curve = key["crv"].StringOr(),
                              .X = DecodeBase64Url(key["x"].StringOr()),
                              .Y = DecodeBase64Url(key["y"].StringOr())},
                             key["alg"].StringOr()});
            }
        } catch (const OidcValidationException&) {
            continue; // A key that cannot be read signs nothing that this client accepts.
        }
    }
    return keys;
}

std::optional<QString> KeyIdOf(const QString& token) {
    const ValueMap header = DecodeObject(Segments(token)[0]);
    if (!header["kid"].IsString())
        return std::nullopt;
    return header["kid"].AsString();
}

ValueMap Validate(const QString& token, const QList<JsonWebKey>& keys, const IdentityTokenExpectations& expected) {
    const QStringList segments = Segments(token);
    const ValueMap header = DecodeObject(segments[0]);
    const ValueMap claims = DecodeObject(segments[1]);
    // The claims are decoded by now, but none of them may be used before this call has returned.
    CheckSignature(segments, header, keys);
    if (claims["iss"].StringOr() != expected.Issuer)
        Refuse(OidcError::InvalidIssuer, u"The identity token comes from another issuer."_s);
    CheckAudience(claims, expected.ClientId);
    CheckLifetime(claims, expected);
    // A token without a nonce reads as an empty text here and so fails wherever one is expected.
    if (expected.Nonce && claims["nonce"].StringOr() != *expected.Nonce)
        Refuse(OidcError::InvalidNonce, u"The identity token does not answer this sign-in (nonce)."_s);
    // OidcClient compares this subject with that of the user info. If both could be missing, two
    // empty texts would pass for the same user.
    if (claims["sub"].StringOr().isEmpty())
        Refuse(OidcError::InvalidResponse, u"The identity token names no subject."_s);
    if (const QString hash = claims["at_hash"].StringOr(); !hash.isEmpty() && !expected.AccessToken.isEmpty()) {
        // Hashed with the hash of the token's own algorithm, whose signature was checked above.
        const QByteArray digest = OidcCrypto::AlgorithmHash(header["alg"].StringOr(), expected.AccessToken.toLatin1());
        // Only the left half of the digest is compared: for RS256 the first 16 of 32 bytes,
        // encoded as Base64url.
        if (OidcCrypto::Base64Url(digest.first(digest.size() / 2)) != hash)
            Refuse(OidcError::InvalidSignature, u"The access token does not belong to the identity token."_s);
    }
    return claims;
}

} // namespace Korvid::IdentityToken
