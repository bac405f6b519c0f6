#pragma once

#include "auth/oidc/OidcResults.h"
#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QUrl>

#include <memory>

namespace Korvid {

class HttpClientHandlerExtension;
class IAuthenticationBrowser;
class IDateTimeService;

struct OidcClientOptions {
    /// The identity provider's base address; its discovery document lies below it.
    QUrl Authority;
    QString ClientId;
    QString ClientSecret;
    /// Separated by blanks.
    QString Scope;
    QString RedirectUri;
    std::shared_ptr<IAuthenticationBrowser> Browser;
    std::shared_ptr<IDateTimeService> Clock;
};

struct LoginRequest {
    /// Added to the authorization request, such as the identity provider to show.
    ValueMap FrontChannelExtraParameters = {};
};

/// The authorization-code flow of OpenID Connect with PKCE, state and nonce, the refresh of the access token, and the
/// user's claims. Identity tokens are checked for their signature, issuer, audience, lifetime and nonce. Every
/// request goes through the back channel; what it found out about the provider is kept for the client's life.
///
/// No call fails for a refusal or a broken answer: the result says why, with an error kind. They fail only when
/// cancelled. Belongs to the thread that created it; made with make_shared, and a running call keeps it alive.
class OidcClient : public std::enable_shared_from_this<OidcClient> {
public:
    OidcClient(OidcClientOptions options, std::shared_ptr<HttpClientHandlerExtension> backChannel);

    Task<LoginResultInternal> LoginAsync(LoginRequest request, CancellationToken token = {});
    /// The result's refresh token is empty unless the provider issued a new one; a new one goes to `keep` as soon as
    /// it arrives, also when the rest of the answer is then refused.
    Task<RefreshResultInternal> RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep = {},
                                                  CancellationToken token = {});
    Task<UserInfoResult> GetUserInfoAsync(QString accessToken, CancellationToken token = {});
    /// Ends the grant of `refreshToken` at the provider, where its discovery names a revocation endpoint; nothing
    /// otherwise. Throws OidcValidationException when the provider refuses.
    Task<> RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token = {});

private:
    struct Provider;
    struct TokenAnswer;

    Task<std::shared_ptr<const Provider>> ProviderAsync(bool reloadKeys, CancellationToken token);
    QString ClientAuthorization() const;
    Task<Value> GetJsonAsync(QUrl address, QString bearer, CancellationToken token);
    /// A refresh token in the answer other than the one presented goes to `keep` before anything else of the answer
    /// is checked.
    Task<TokenAnswer> RequestTokenAsync(QList<std::pair<QString, QString>> form, RefreshTokenKeeper keep,
                                        CancellationToken token);
    Task<ValueMap> ValidateIdentityTokenAsync(QString identityToken, std::optional<QString> nonce, QString accessToken,
                                              CancellationToken token);
    Task<Claims> UserClaimsAsync(ValueMap identityClaims, QString accessToken, CancellationToken token);

    ThreadAffinity thread_;
    const OidcClientOptions options_;
    const std::shared_ptr<HttpClientHandlerExtension> backChannel_;
    std::shared_ptr<const Provider> provider_;
};

} // namespace Korvid
