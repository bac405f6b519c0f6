#pragma once

#include "auth/oidc/OidcClient.h"

namespace Korvid {

/// What the sign-in states ask of the identity provider. A failed exchange fails the call with the typed errors of
/// sign-in (UserCancelException, TokenRefreshException, LoginIssueException). Belongs to the UI thread.
class IOidcClientWrapper {
public:
    virtual ~IOidcClientWrapper() = default;

    virtual Task<LoginResultInternal> LoginAsync(LoginRequest request, CancellationToken token = {}) = 0;
    /// A refresh token that the service issues goes to `keep` before the answer is checked.
    virtual Task<RefreshResultInternal> RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep = {},
                                                          CancellationToken token = {}) = 0;
    /// As the provider gave it; not classified.
    virtual Task<UserInfoResult> GetUserInfoAsync(QString accessToken, CancellationToken token = {}) = 0;
    /// Ends the grant at the provider where it offers revocation. Throws when the provider refuses.
    virtual Task<> RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token = {}) = 0;
};

} // namespace Korvid
