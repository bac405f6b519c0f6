#pragma once

#include "foundation/settings/ISettingsStorageProvider.h"
#include "framework/tasks/OrderedQueue.h"

namespace Korvid {

/// Stores settings as JSON files in the folder "settings". The files are touched on the pool, one at a time, and are
/// replaced atomically: after a crash a file holds the old settings or the new ones.
class SettingsStorageProvider final : public ISettingsStorageProvider {
public:
    explicit SettingsStorageProvider(const QString& dataFolder);
    /// Lets the pending saves finish.
    ~SettingsStorageProvider() override;

private:
    Task<Value> LoadAsync(QString name) override;
    Task<> SaveAsync(QString name, Value settings) override;
    Task<> RemoveAsync(QString name) override;
    Task<QString> SetAsideAsync(QString name) override;

    QString PathOf(const QString& name) const;

    const QString folder_;
    OrderedQueue queue_;
};

} // namespace Korvid
