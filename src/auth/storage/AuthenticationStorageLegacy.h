#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class ISecureStorage;

/// The access token as earlier releases stored it.
struct StorageAccessToken {
    QString Token;
};

/// Reads and deletes the sign-in data that earlier releases kept under six keys of the secure store, so that start-up
/// can move it into the one stored user. Any thread; failures of the store and JsonException reach the caller.
class AuthenticationStorageLegacy {
public:
    static inline const QString StorageRefreshTokenLegacy = u"refresh_token"_s;
    static inline const QString StorageAccessTokenLegacy = u"access_token"_s;
    static inline const QString StorageUserInfoLegacy = u"userInfo"_s;
    static inline const QString StorageOidcClientLegacy = u"oidc_client"_s;
    static inline const QString Provider = u"pro"_s;
    static inline const QString StorageServiceUrlLegacy = u"service"_s;

    explicit AuthenticationStorageLegacy(std::shared_ptr<ISecureStorage> storage);

    /// As it was stored.
    Task<std::optional<QString>> LoadRefreshTokenAsync();
    /// None for an absent or empty text.
    Task<std::optional<StorageAccessToken>> LoadAccessTokenAsync();
    /// Claim type to text; none when absent.
    Task<std::optional<ValueMap>> LoadUserClaimAsync();
    /// Deletes the six keys in the order above.
    Task<> RemoveAllAsync();

private:
    const std::shared_ptr<ISecureStorage> storage_;
};

} // namespace Korvid
