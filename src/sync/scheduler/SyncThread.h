#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/runs/SynchronizationAction.h"
#include "sync/scheduler/ICanStartSync.h"
#include "sync/scheduler/SyncTuning.h"

namespace Korvid {

class SyncRunner;
class SynchronizationException;
struct SyncDependencies;

/// The scheduler: it decides when a run starts, what it does and what follows from its failure. It lives on the UI
/// thread, beside the events that it reacts to, and has the work done on the synchronization thread.
class SyncThread final : public ICanStartSync, public LifetimeBound {
public:
    SyncThread(const SyncDependencies& dependencies, SyncRunner& runner);
    ~SyncThread() override;

    Task<SyncOutcome> StartSyncAsync(CancellationToken token) override;
    Task<> UnblockAuthenticationManualResetEventAsync() override;

    void OnLoggedIn() { authentication_.Set(); }
    /// No run starts until there has been a sign-in and an initial synchronization.
    void OnUnauthenticated();
    void RequireInitialSync() { noInitialSyncRequired_.Reset(); }
    /// Lets runs pass once the database that the last process left has been looked at.
    void OnStartUpChecked() { startUpChecked_.Set(); }
    void OnInitialSyncSucceeded();

    /// Cancels the run in progress, if any, and completes when it has ended. Never fails.
    Task<> AbortCurrentSyncExecutionAsync();
    /// Aborts the run in progress and keeps further ones, and other callers, waiting while the guard lives.
    Task<AsyncLockGuard> PreemptAsync();

    /// Work has failed, even if another action is going to cure that; with the failure as the work gave it.
    Event<std::exception_ptr> WorkFailed;
    /// The hub server wants a newer package.
    Event<> VersionError;

private:
    enum class PassResult { Succeeded, Failed, TokenRefreshed };

    Task<> ServeRequestsAsync();
    Task<bool> ServeAsync();
    Task<> PassGatesAsync();
    Task<PassResult> StartSyncAndHandleSyncErrorsAsync();
    Task<PassResult> HandleFailureAsync(std::exception_ptr failure);
    Task<> RunSyncAsync(CancellationToken token);
    Task<> WorkAsync(CancellationToken token);
    void ReportPass(SynchronizationAction action, std::chrono::nanoseconds duration, const std::exception_ptr& error);

    const SyncDependencies& dependencies_;
    SyncRunner& runner_;

    AsyncEvent startSync_;
    AsyncEvent authentication_;
    AsyncEvent noInitialSyncRequired_{true};
    AsyncEvent startUpChecked_;
    /// Held by whoever changes the database as a whole: a run's work, an initial synchronization, a clean-up.
    AsyncMutex turn_;

    /// What the requests that are waiting or being served share.
    TaskCompletionSource<SyncOutcome> served_;
    CancellationToken requestToken_;
    /// That of the pass in progress, or of the last one.
    CancellationSource passCancellation_;
    Task<> work_;

    SynchronizationAction nextSyncAction_ = SynchronizationAction::Delta;
    /// What the pass in progress set out to do, once its first work has decided: a full run that the database owes is
    /// found only then.
    std::optional<SynchronizationAction> passAction_;
    std::chrono::minutes minutesUntilNextSync_ = SyncTuning::RegularWait;
    ThreadAffinity thread_;
};

} // namespace Korvid
