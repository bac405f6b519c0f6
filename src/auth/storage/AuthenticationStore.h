#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class ISecureStorage;

/// Keeps the one signed-in user, tokens included, as one JSON text under the secure store's key "user". Any thread;
/// the sign-in calls it one step at a time. Every failure of the store reaches the caller as SecureStorageException:
/// an unreadable store never looks like one without a user.
class AuthenticationStore {
public:
    static inline const QString StorageUser = u"user"_s;

    explicit AuthenticationStore(std::shared_ptr<ISecureStorage> storage);

    Task<> SaveUserAsync(AuthenticationUser user);
    /// None when nothing is stored. A stored text that is no user fails with JsonException and stays as it is.
    Task<std::optional<AuthenticationUser>> LoadUserAsync();
    Task<> RemoveUserAsync();

private:
    const std::shared_ptr<ISecureStorage> storage_;
};

} // namespace Korvid
