#pragma once

#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

class InstallationSettings;

/// Orders, checks and logs the calls to the store that the installation chose. Any thread; the store itself is only
/// used on the UI thread, one call at a time.
class SecureStorage final : public ISecureStorage {
public:
    /// Over the desktop's keyring, or over a file in `dataFolder` where the setting "secretStore" is "file".
    SecureStorage(const InstallationSettings& settings, const QString& dataFolder);

    Task<std::optional<QString>> GetAsync(QString key) override;
    /// A null `value` is refused, and the stored one stays.
    Task<> SetAsync(QString key, QString value) override;
    Task<bool> RemoveAsync(QString key) override;

private:
    struct State;

    /// Shared with the running calls.
    std::shared_ptr<State> state_;
};

} // namespace Korvid
