#pragma once

#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

/// Keeps secrets unencrypted in a file that only its owner can read, for machines without a keyring. The work happens
/// on the pool; the caller makes one call at a time.
class FileSecretStore final : public ISecureStorage {
public:
    explicit FileSecretStore(QString path) : path_(std::move(path)) {}

    Task<std::optional<QString>> GetAsync(QString key) override;
    Task<> SetAsync(QString key, QString value) override;
    Task<bool> RemoveAsync(QString key) override;

private:
    const QString path_;
};

} // namespace Korvid
