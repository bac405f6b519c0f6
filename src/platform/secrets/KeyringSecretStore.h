#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

/// Keeps secrets in the desktop's Secret Service. UI thread, one call at a time; the caller keeps it alive meanwhile.
class KeyringSecretStore final : public ISecureStorage {
public:
    /// `service` is the name that the secrets are filed under.
    explicit KeyringSecretStore(QString service) : service_(std::move(service)) {}

    Task<std::optional<QString>> GetAsync(QString key) override;
    Task<> SetAsync(QString key, QString value) override;
    Task<bool> RemoveAsync(QString key) override;

private:
    Task<> ConfirmAbsentAsync(QString key) const;

    const QString service_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
