#pragma once

#include <QByteArray>
#include <QString>

/// The few cryptographic steps of the sign-in, all done by OpenSSL.
namespace Korvid::OidcCrypto {

/// `bytes` random bytes from the system's generator, in unpadded Base64url.
QString RandomUrlToken(int bytes = 32);
QByteArray Sha256(const QByteArray& data);
/// `data` hashed with the SHA-2 of the JSON web algorithm `algorithm`, by the bits it ends in (256, 384 or 512), as
/// the hashes of tokens in an identity token are. Empty for an algorithm that names none.
QByteArray AlgorithmHash(const QString& algorithm, const QByteArray& data);
QString Base64Url(const QByteArray& bytes);
/// The S256 code challenge of a PKCE code verifier.
QString CodeChallenge(const QString& verifier);
/// A public key of a signature algorithm of JSON web tokens: RSA with modulus and exponent, or an elliptic curve
/// ("P-256", "P-384", "P-521") with its two coordinates; all numbers big-endian.
struct PublicKey {
    enum class Kind { Rsa, EllipticCurve } Kind = Kind::Rsa;
    QByteArray Modulus;
    QByteArray Exponent;
    QString Curve;
    QByteArray X;
    QByteArray Y;
};

/// Whether `key` is of the kind, and for ES of the curve, that the JSON web algorithm `algorithm` signs with: RSA for
/// "RS" and "PS", the curve of the bits for "ES". False for any other algorithm.
bool IsKeyFor(const QString& algorithm, const PublicKey& key);
/// Whether `signature` is the signature of `content` by `key` under the JSON web algorithm `algorithm`: "RS", "PS"
/// or "ES" with 256, 384 or 512. An algorithm of another family, or a key of another kind or curve than the
/// algorithm names, never verifies. Throws FormatException for a key that OpenSSL cannot use.
bool VerifySignature(const QString& algorithm, const QByteArray& content, const QByteArray& signature,
                     const PublicKey& key);

} // namespace Korvid::OidcCrypto
