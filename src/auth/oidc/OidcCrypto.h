#pragma once

#include <QByteArray>
#include <QString>

/// The few cryptographic steps of the sign-in, all done by OpenSSL.
namespace Korvid::OidcCrypto {

/// `bytes` random bytes from the system's generator, in unpadded Base64url.
QString RandomUrlToken(int bytes = 32);
QByteArray Sha256(const QByteArray& data);
QString Base64Url(const QByteArray& bytes);
/// The S256 code challenge of a PKCE code verifier.
QString CodeChallenge(const QString& verifier);
/// Whether `signature` is the RS256 signature of `content` by the RSA key of modulus `n` and exponent `e`, both
/// big-endian. Throws FormatException for a key that OpenSSL cannot use.
bool VerifyRs256(const QByteArray& content, const QByteArray& signature, const QByteArray& n, const QByteArray& e);

} // namespace Korvid::OidcCrypto
