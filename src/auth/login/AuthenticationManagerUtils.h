#pragma once

#include "auth/oidc/OidcClient.h"
#include "auth/user/AuthenticationUser.h"

namespace Korvid {

class AuthenticationStore;
class IBrowserService;
class InstallationSettings;
class IOidcClientWrapper;

/// Who the application is to the authentication service.
struct OidcClientCredentials {
    /// "authentication.clientId" and "authentication.clientSecret"; without them, those that the local backend
    /// knows.
    static OidcClientCredentials FromInstallation(const InstallationSettings& settings);

    /// A 44-character Base64 text.
    QString ClientId;
    /// 16 decimal digits.
    QString ClientSecret;
};

/// How the sign-in talks to the authentication service. Pure functions; any thread.
namespace AuthenticationManagerUtils {

inline const QString Scope = u"openid refresh_token api custom_permissions web"_s;
/// The scheme of the redirect that ends a sign-in.
inline const QString AuthScheme = u"tambrelauth"_s;
inline const QString OidcClientOptionsRedirectUri = AuthScheme + u"://callback"_s;

/// The browser is that of `browserService`, which must be there.
OidcClientOptions GetOidcClientOptions(const QUrl& authServerBaseUrl, const OidcClientCredentials& credentials,
                                       const std::shared_ptr<IBrowserService>& browserService,
                                       std::shared_ptr<IDateTimeService> clock);
/// Whether `page` is the identity provider's sign-in page, which a web page reaches when the backend's session ended.
bool IsOnlineLoginUrl(const QUrl& page, IdentityProviderType type);
/// `user` with renewed tokens. A refresh token that the service issues in place of the old one is kept at once, in
/// `user` and in the store, before the rest of the answer is checked: a rotating service takes the old one, presented
/// again, for a stolen token and ends the whole grant. Throws the typed errors of sign-in, TokenRefreshException also
/// for a user without a refresh token, and SecureStorageException.
Task<AuthenticationUser> RenewTokensAsync(std::shared_ptr<IOidcClientWrapper> client,
                                          std::shared_ptr<AuthenticationStore> store,
                                          std::shared_ptr<AuthenticationUser> user,
                                          std::shared_ptr<IDateTimeService> clock, CancellationToken token = {});
/// The user that RenewTokensAsync gave, its claims read again with its new access token and its environment found
/// again; stored before it is returned. Throws as RenewTokensAsync.
Task<AuthenticationUser> RecreateRenewedUserAsync(std::shared_ptr<IOidcClientWrapper> client,
                                                  std::shared_ptr<AuthenticationStore> store,
                                                  AuthenticationUser renewed, CancellationToken token = {});

} // namespace AuthenticationManagerUtils
} // namespace Korvid
