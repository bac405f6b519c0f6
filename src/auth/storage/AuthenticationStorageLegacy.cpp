#include "auth/storage/AuthenticationStorageLegacy.h"

#include "foundation/values/Json.h"
#include "platform/secrets/ISecureStorage.h"

namespace Korvid {
namespace {

ValueMap RequireObject(const QString& json, const char* what) {
    Value document = ParseJson(json);
    if (!document.IsMap())
        throw JsonException(Format("The stored {} is no JSON object.", what));
    return std::move(document).AsMap();
}

} // namespace

AuthenticationStorageLegacy::AuthenticationStorageLegacy(std::shared_ptr<ISecureStorage> storage)
    : storage_(std::move(storage)) {}

Task<std::optional<QString>> AuthenticationStorageLegacy::LoadRefreshTokenAsync() {
    return storage_->GetAsync(StorageRefreshTokenLegacy);
}

Task<std::optional<StorageAccessToken>> AuthenticationStorageLegacy::LoadAccessTokenAsync() {
    const std::optional<QString> stored = co_await storage_->GetAsync(StorageAccessTokenLegacy);
    if (!stored || stored->isEmpty())
        co_return std::nullopt;
    co_return StorageAccessToken{RequireObject(*stored, "access token")["Token"].StringOr()};
}

Task<std::optional<ValueMap>> AuthenticationStorageLegacy::LoadUserClaimAsync() {
    const std::optional<QString> stored = co_await storage_->GetAsync(StorageUserInfoLegacy);
    if (!stored)
        co_return std::nullopt;
    co_return RequireObject(*stored, "user info");
}

Task<> AuthenticationStorageLegacy::RemoveAllAsync() {
    for (const QString& key : {StorageRefreshTokenLegacy, StorageAccessTokenLegacy, StorageUserInfoLegacy,
                               StorageOidcClientLegacy, Provider, StorageServiceUrlLegacy})
        co_await storage_->RemoveAsync(key);
}

} // namespace Korvid
