#pragma once

#include "auth/oidc/IOidcClientWrapper.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class HttpClientHandlerExtension;
class IHttpClient;

/// The OpenID Connect client over its own recording back channel, whose last exchange tells why a sign-in or a
/// refresh failed. Belongs to the UI thread.
class OidcClientWrapper final : public IOidcClientWrapper {
public:
    /// Every request goes through `http`, never following a redirect.
    OidcClientWrapper(OidcClientOptions options, std::shared_ptr<IHttpClient> http);

    Task<LoginResultInternal> LoginAsync(LoginRequest request, CancellationToken token = {}) override;
    Task<RefreshResultInternal> RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep = {},
                                                  CancellationToken token = {}) override;
    Task<UserInfoResult> GetUserInfoAsync(QString accessToken, CancellationToken token = {}) override;
    Task<> RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token = {}) override;

private:
    const std::shared_ptr<HttpClientHandlerExtension> backChannel_;
    const std::shared_ptr<OidcClient> client_;
    ThreadAffinity thread_;
};

} // namespace Korvid
