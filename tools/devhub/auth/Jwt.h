#pragma once

#include <QJsonObject>

#include <optional>

/// JSON web tokens. Identity tokens are signed with an RSA key that a client can fetch; the tokens that only the
/// backend verifies get a keyed hash, so they need no key pair and can outlive the process.
namespace DevHub::Jwt {

QString Base64Url(const QByteArray& bytes);
QByteArray Sha256(const QString& text);
QString RandomToken();
/// Takes the same time wherever the two differ.
bool IsSameSecret(const QString& left, const QString& right);

QString SignWithSecret(const QJsonObject& claims, const QString& secret);
std::optional<QJsonObject> VerifyWithSecret(const QString& token, const QString& secret);

/// The key pair is made on first use and lasts as long as the process. A forged signature is well-formed, but of
/// other claims.
QString SignWithKey(const QJsonObject& claims, bool isForged = false);
/// As a JSON web key.
QJsonObject PublicKey();

} // namespace DevHub::Jwt
