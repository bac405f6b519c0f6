#pragma once

#include "devhub/auth/TokenIssuer.h"
#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <QUrl>

#include <mutex>

namespace DevHub {

/// The authentication service: an OpenID Connect provider whose sample accounts need no password. Any thread may
/// call it.
class AuthService {
public:
    AuthService(QString url, AuthSettings settings);

    /// Nothing for a path that is not this service's.
    std::optional<Response> Handle(const Request& request);
    /// The owner of the request's bearer token.
    std::optional<User> Authenticate(const Request& request) const;
    /// The owner of the request's session cookie, which a browser got at the sign-in.
    std::optional<User> SessionOwner(const Request& request) const;
    /// The CRM user whose backend token this is.
    std::optional<User> BackendTokenOwner(const QString& token) const;

    AuthSettings Settings() const;
    void Configure(const std::function<void(AuthSettings&)>& change);

    // An empty `userId` is the first user.
    QString IssueAccessToken(const QString& userId = {}) const;
    QString IssueRefreshToken(const QString& userId = {}) const;
    /// Stands in for a browser and its user: gives the address that the login page would redirect to. Throws if it
    /// would show an error instead.
    QUrl SignIn(const QUrl& authorizeUrl, const QString& userId = {});

    /// The access tokens issued so far are refused, though the client takes them for valid.
    void ExpireAccessTokens();
    /// Ends all sessions too, and a refresh gets "invalid_grant".
    void RevokeAllTokens();
    /// A refresh gets "invalid_grant", and the access tokens are refused; the browser's session stays.
    void RevokeGrants();

    QJsonObject Save() const;
    void Restore(const QJsonObject& saved);

private:
    /// What a single-use code stands for.
    struct Grant {
        QString UserId;
        /// The authorization request; empty for a code that was exchanged for an access token.
        Parameters Authorization;
        QDateTime Expiry;
    };

    Response Welcome(const Request& request);
    Response Providers(const Request& request);
    Response Discovery(const Request& request);
    Response Keys(const Request& request);
    Response Authorize(const Request& request);
    Response Token(const Request& request);
    Response UserInfo(const Request& request);
    Response Token2Cookie(const Request& request);
    Response Token2Code(const Request& request);
    Response Redirect(const Request& request);

    Response ReturnToClient(const Parameters& authorization, Parameters result) const;
    bool IsClient(const Request& request) const;
    Response RedeemCode(const Parameters& form);
    Response RedeemRefreshToken(const Parameters& form);
    QJsonObject NewAccessToken(const User& user) const;
    std::optional<User> UserOfBrowser(const Request& request) const;
    Response WithSession(Response response, const User& user) const;
    QString NewCode(const User& user, const Parameters& authorization = {});
    std::optional<Grant> TakeCode(const QString& code);
    User RequireBearer(const Request& request) const;
    User RequireUser(const QString& userId) const;

    const QString url_;
    mutable std::mutex mutex_;
    AuthSettings settings_;
    TokenIssuer tokens_;
    QMap<QString, Grant> codes_;
};

} // namespace DevHub
