#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "sync/facades/LastSyncInfo.h"

namespace Korvid {

/// The synchronization as the user sees it. UI thread; the getters are observable.
class ISyncInfo {
public:
    virtual ~ISyncInfo() = default;

    /// None until a synchronization has ever succeeded.
    virtual std::optional<LastSyncInfo> LastSuccessfulSync() const = 0;
    /// None until the first run of this start has ended.
    virtual std::optional<DateTime> NextScheduledSync() const = 0;
    /// Whether the last run failed because the device's storage is full; until a run succeeds.
    virtual bool IsStorageFull() const = 0;
    /// The hub's value at which the last run stopped because its field cannot hold it, named by record and field for
    /// the office to mend; empty when the last run did not stop so. Until a run succeeds.
    virtual QString UnstorableHubValue() const = 0;
    /// Whether a delta or full run is between `SynchronizationStarted` and `SynchronizationFinished`. Any thread; not
    /// observable: it is for one that subscribes to the two events while a run may already be going on.
    virtual bool IsSyncRunning() const = 0;

    /// Has a run start now, or right after the one in progress. Does not wait for it.
    virtual Task<> StartManualSyncAsync() = 0;

    /// Around each delta and full run, however it ends; raised on the synchronization thread (see `OwnerThread`).
    Event<> SynchronizationStarted;
    Event<> SynchronizationFinished;
};

} // namespace Korvid
