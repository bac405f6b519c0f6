#include "auth/storage/AuthenticationStore.h"

#include "foundation/logging/Log.h"
#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

AuthenticationStore::AuthenticationStore(std::shared_ptr<ISecureStorage> storage) : storage_(std::move(storage)) {}

Task<> AuthenticationStore::SaveUserAsync(AuthenticationUser user) {
    return storage_->SetAsync(StorageUser, user.ToJson());
}

Task<std::optional<AuthenticationUser>> AuthenticationStore::LoadUserAsync() {
    const std::optional<QString> stored = co_await storage_->GetAsync(StorageUser);
    if (!stored)
        co_return std::nullopt;
    co_return AuthenticationUser::FromJson(*stored);
}

Task<> AuthenticationStore::RemoveUserAsync() {
    co_await storage_->RemoveAsync(StorageUser);
    Log::LogInfo("User removed from secure storage.");
}

} // namespace Korvid
