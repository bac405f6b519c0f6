#pragma once

#include "framework/events/Event.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/facades/LastSyncInfo.h"

namespace Korvid {

class IDateTimeService;
class ISettingsStorageProvider;

/// Keeps the facts of the last synchronization, and warns when it lies too far back. UI thread.
class LastSyncWatcher : public LifetimeBound {
public:
    LastSyncWatcher(std::shared_ptr<ISettingsStorageProvider> settings, std::shared_ptr<IDateTimeService> clock,
                    std::chrono::milliseconds staleWarningTime, std::chrono::milliseconds watchFrequency);
    ~LastSyncWatcher();

    /// Observable.
    std::optional<LastSyncInfo> LastSuccessfulSync() const { return lastSync_.Get(); }

    /// Observable. Not kept across restarts: the next run finds out again.
    bool IsStorageFull() const { return storageFull_.Get(); }
    /// Observable. What `ISyncInfo::UnstorableHubValue` says; not kept across restarts either.
    QString UnstorableHubValue() const { return unstorableHubValue_.Get(); }

    Task<> RecordSuccessAsync();
    /// Marks the last run failed, though not before the first success, and notes whether the storage was full.
    Task<> RecordFailureAsync(std::exception_ptr failure);

    /// False at each check that finds the last success too old, true at each success. Not at a recorded failure,
    /// though that updates the facts too: it would hide the warning while synchronization keeps failing.
    Event<bool> SynchronizationWorks;

private:
    Task<> LoadAsync();
    Task<> UpdateLastSyncAsync(LastSyncInfo lastSyncInfo);
    Task<> WatchSyncProgressionAsync(std::chrono::milliseconds staleWarningTime, std::chrono::milliseconds frequency);

    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const std::shared_ptr<IDateTimeService> clock_;
    Observable<std::optional<LastSyncInfo>> lastSync_;
    Observable<bool> storageFull_{false};
    Observable<QString> unstorableHubValue_;
    const CancellationSource watching_;
    /// Awaited by every update, so that a late load cannot overwrite it.
    Task<> loaded_;
    ThreadAffinity thread_;
};

} // namespace Korvid
