#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/runs/SyncRunEvents.h"
#include "sync/runs/SynchronizationAction.h"

namespace Korvid {

class SuspendGate;
class SyncRuns;
struct SyncDependencies;

/// Owns the thread "sync" and hands each call to `SyncRuns` there, which says what they do. The caller sees to it that
/// runs do not overlap, and cancels the last one before it destroys this. UI thread.
class SyncRunner {
public:
    SyncRunner(const SyncDependencies& dependencies, const QString& clientVersion);
    ~SyncRunner();

    SuspendGate& Gate() const { return *gate_; }
    const SyncRunEvents& Events() const { return events_; }

    Task<bool> NeedsFullSyncAsync(UserPropertiesForDatabase user);
    Task<> RunAsync(SynchronizationAction action, std::optional<UserPropertiesForDatabase> user,
                    CancellationToken token);
    Task<> InitialDownloadAsync(UserPropertiesForDatabase user, CancellationToken token);
    Task<> ForgetDownloadsAsync();
    Task<> LogOpenModificationsAsync();
    void SetTransferStopped(bool isStopped);

private:
    template <class Work>
    auto OnThreadAsync(Work work);

    ThreadAffinity uiThread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<SuspendGate> gate_;
    SyncRunEvents events_;
    Task<> lastRun_;
    std::unique_ptr<SyncRuns> runs_;
    BackgroundTaskQueue thread_;
};

} // namespace Korvid
