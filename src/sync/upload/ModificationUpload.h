#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/models/ModificationBlock.h"

namespace Korvid {

class IDatabaseManagerSync;
class IDateTimeService;
class IHubServerClientAdapter;
class ISettingsStorageProvider;

/// Sends the locked modification blocks to the hub server. Owned by the synchronization thread.
class ModificationUpload : public LifetimeBound {
public:
    ModificationUpload(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<IHubServerClientAdapter> hub,
                       std::shared_ptr<ISettingsStorageProvider> settings, std::shared_ptr<IDateTimeService> clock,
                       QString clientVersion);

    /// While it is stopped, an upload sends nothing and succeeds.
    void SetTransferStopped(bool isStopped) { stopModificationTransfer_ = isStopped; }

    /// Sends all locked blocks in one request and marks them transferred. After any failure they are still locked, and
    /// the next upload repeats them under the same ids, by which the hub server applies each only once.
    Task<> SendModificationsAsync(UserPropertiesForDatabase user, CancellationToken token);

    /// Logs the request that an upload would send. Never fails, and waits for no transaction.
    Task<> LogOpenModificationsAsync();

private:
    Task<QList<ModificationBlock>> PrepareModificationBlocksForHubAsync();
    Task<QList<ModificationBlock>> PrepareCommittedBlocksAsync(CancellationToken token);
    Task<> MarkTransferredAsync(QStringList blockIds, CancellationToken token);

    const std::shared_ptr<IDatabaseManagerSync> database_;
    const std::shared_ptr<IHubServerClientAdapter> hub_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const std::shared_ptr<IDateTimeService> clock_;
    const QString clientVersion_;
    bool stopModificationTransfer_ = false;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
