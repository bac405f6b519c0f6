#pragma once

#include "framework/tasks/Task.h"

#include <optional>

namespace Korvid {

/// The store of secrets could not be used: it is missing, locked or damaged. This says nothing about what it holds.
class SecureStorageException : public Exception {
public:
    using Exception::Exception;
};

/// A small store of secret texts that survive a restart. Any thread may use it; calls take effect in their order.
/// A store that cannot be used fails the call with SecureStorageException, and never looks like an empty one.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;

    /// Nothing when the key is absent.
    virtual Task<std::optional<QString>> GetAsync(QString key) = 0;
    virtual Task<> SetAsync(QString key, QString value) = 0;
    /// Whether there was a value.
    virtual Task<bool> RemoveAsync(QString key) = 0;
};

} // namespace Korvid
