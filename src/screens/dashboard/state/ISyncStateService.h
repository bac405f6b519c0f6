#pragma once

#include "framework/commands/ICommand.h"
#include "screens/dashboard/state/QueueStatus.h"
#include "screens/dashboard/state/TransferState.h"
#include "sync/facades/LastSyncInfo.h"

namespace Korvid {

/// What the dashboard shows of the synchronization, in one place: the saves that the hub server has not confirmed,
/// the attachment transfers that have not finished, the last and the next run, whether one runs, and the way to start
/// one at once. UI thread; every getter is observable.
class ISyncStateService {
public:
    virtual ~ISyncStateService() = default;

    /// One entry per unconfirmed save, however many roots it touched.
    virtual QList<QueueStatus> Queues() const = 0;
    virtual TransferStateList Downloads() const = 0;
    virtual TransferStateList Uploads() const = 0;
    virtual std::optional<LastSyncInfo> LastSuccessfulSync() const = 0;
    virtual std::optional<DateTime> NextScheduledSync() const = 0;
    virtual std::shared_ptr<ICommand> ManualSyncCommand() const = 0;
    virtual bool IsSyncRunning() const = 0;
    /// Whether the last run failed on a full storage.
    virtual bool IsStorageFull() const = 0;
    /// The hub's value at which the last run stopped, for the office to mend; empty when none.
    virtual QString UnstorableHubValue() const = 0;
    /// Whether the storage stays short after the attachment clean-up has deleted all it may.
    virtual bool IsDiskShort() const = 0;
};

} // namespace Korvid
