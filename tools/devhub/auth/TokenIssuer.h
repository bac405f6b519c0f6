#pragma once

#include "devhub/auth/AuthSettings.h"

#include <optional>

namespace DevHub {

/// Issues the backend's tokens and recognises them again. Its owner does the locking.
class TokenIssuer {
public:
    enum class Kind { Access, Refresh, Session };

    TokenIssuer(QString issuer, const AuthSettings& settings);

    QString Issue(Kind kind, const User& user) const;
    QString IdentityToken(const User& user, const QString& nonce, const QString& accessToken) const;
    /// Nothing if the token is forged, expired, revoked or of another kind, or if its user is gone.
    std::optional<User> OwnerOf(Kind kind, const QString& token) const;
    void RevokeAll(Kind kind);

    /// The CRM's session id, which travels inside an access token.
    static QString BackendToken(const User& user);

    QJsonObject Save() const;
    void Restore(const QJsonObject& saved);

private:
    QJsonObject StandardClaims(const User& user, std::chrono::seconds lifetime) const;

    QString issuer_;
    const AuthSettings& settings_;
    /// One for each kind. Replacing it revokes the tokens that it signed.
    QStringList secrets_;
};

} // namespace DevHub
