/*
 * Turns each call into work for the thread "sync", where the `SyncRuns` object is created, used
 * and destroyed. The tasks of the two kinds of run are also kept, so that the destructor can wait
 * for the latest.
 */
#include "sync/runs/SyncRunner.h"

#include "foundation/logging/Log.h"
#include "sync/runs/SuspendGate.h"
#include "sync/runs/SyncRuns.h"
#include "sync/scheduler/SyncTuning.h"

namespace Korvid {

// `runs_` is read when the work executes, not when it is queued. Work should capture its arguments
// by value, since the caller's own may be gone by then.
template <class Work>
auto SyncRunner::OnThreadAsync(Work work) {
    return thread_.GetExecutor()->RunAsync([this, work = std::move(work)] { return work(*runs_); });
}

SyncRunner::SyncRunner(const SyncDependencies& dependencies, const QString& clientVersion)
    : gate_(std::make_shared<SuspendGate>()), thread_(u"sync"_s, [&](BackgroundTaskQueue&) {
          runs_ = std::make_unique<SyncRuns>(dependencies, gate_, events_, clientVersion);
      }) {}

SyncRunner::~SyncRunner() {
    if (!lastRun_.WaitFor(SyncTuning::ExitPatience))
        Log::LogWarn("The synchronization did not end in time and is cut off.");
    // Posted, so that the object ends on the thread it belongs to; this has to be queued before
    // the thread is disposed of.
    thread_.GetExecutor()->Post([this] { runs_.reset(); });
    thread_.Dispose();
}

Task<bool> SyncRunner::NeedsFullSyncAsync(UserPropertiesForDatabase user) {
    return OnThreadAsync([user](SyncRuns& runs) { return runs.NeedsFullSyncAsync(user); });
}

Task<> SyncRunner::RunAsync(SynchronizationAction action, std::optional<UserPropertiesForDatabase> user,
                            CancellationToken token) {
    // `lastRun_` has no lock, so only the UI thread may write it.
    uiThread_.Check();
    return lastRun_ = OnThreadAsync([=](SyncRuns& runs) { return runs.RunAsync(action, user, token); });
}

Task<> SyncRunner::InitialDownloadAsync(UserPropertiesForDatabase user, CancellationToken token) {
    uiThread_.Check();
    return lastRun_ = OnThreadAsync([=](SyncRuns& runs) { return runs.InitialDownloadAsync(user, token); });
}

Task<> SyncRunner::ForgetDownloadsAsync() {
    return OnThreadAsync([](SyncRuns& runs) { return runs.ForgetDownloadsAsync(); });
}

Task<> SyncRunner::LogOpenModificationsAsync() {
    return OnThreadAsync([](SyncRuns& runs) { return runs.Upload().LogOpenModificationsAsync(); });
}

// Does not wait: the setting is queued, and the caller learns nothing of a failure.
void SyncRunner::SetTransferStopped(bool isStopped) {
    Detach(OnThreadAsync([isStopped](SyncRuns& runs) { runs.Upload().SetTransferStopped(isStopped); }));
}

} // namespace Korvid
