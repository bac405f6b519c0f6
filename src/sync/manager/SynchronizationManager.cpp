/*
 * Joins the parts of the synchronization: calls from the application go down to the timer, the
 * scheduler, the runner or the initial synchronization, and what those report comes back through
 * subscriptions and is raised again as the manager's own events. Handlers run on the thread that
 * raises the event, so those that need the UI thread are carried there by `OwnerThread`. Logout
 * and cleanup share one stopping sequence, which hands back a lock that its caller holds until it
 * is done.
 */
#include "sync/manager/SynchronizationManager.h"

#include "auth/facades/ISyncAuthentication.h"
#include "data/facades/IDataManager.h"
#include "database/facades/IDatabaseManagerSync.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/OwnerThread.h"
#include "sync/facades/IModificationCleanup.h"
#include "sync/facades/ISyncInterrupter.h"
#include "sync/runs/SideFeatures.h"
#include "sync/runs/SuspendGate.h"

namespace Korvid {

// `settings`, `clock` and `authentication` are copied into `dependencies_` and not moved, because
// initializers further down still read them. The scheduler gets the runner, and the initial
// synchronization gets both, so the members must be built in this order.
SynchronizationManager::SynchronizationManager(
    std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<IDataManager> data,
    std::shared_ptr<IHubServerClientAdapter> hub, std::shared_ptr<ISyncAuthentication> authentication,
    std::shared_ptr<IFileManager> files, std::shared_ptr<ISettingsStorageProvider> settings,
    std::shared_ptr<IDateTimeService> clock, std::shared_ptr<IPlatformServices> platform,
    std::shared_ptr<ISyncTelemetry> telemetry, std::shared_ptr<ISyncInterrupter> interrupter,
    std::shared_ptr<IModificationCleanup> modificationCleanup, Deferred<ISyncAttachments> attachments, Options options,
    std::shared_ptr<ILongRunningTasks> longRunningTasks)
    : dependencies_{database,        data,     hub,
                    authentication,  files,    settings,
                    clock,           platform, std::make_shared<SideFeatures>(std::move(telemetry)),
                    longRunningTasks},
      interrupter_(std::move(interrupter)),
      modificationCleanup_(std::move(modificationCleanup)),
      lastSync_(settings, clock, options.SyncStaleWarningTime, options.SyncStaleWatchFrequency),
      runner_(dependencies_, options.ClientVersion),
      scheduler_(dependencies_, runner_),
      initial_(dependencies_, runner_, scheduler_),
      timer_(scheduler_, clock),
      background_(scheduler_, authentication, std::move(attachments)) {
    // Both connections come before the recovery, so that an event raised while it works already
    // finds its handlers.
    ConnectRuns();
    ConnectApplication();
    // Detached, since a constructor cannot wait: the first calls may arrive while the recovery is
    // still going on.
    Detach(initial_.RecoverAsync());
}

SynchronizationManager::~SynchronizationManager() {
    Log::LogInfo("SynchronizationManager Disposed");
    // Must come before the members go: the runner's destructor waits for its last run, but only up
    // to a limit.
    initial_.Cancel();
}

Task<> SynchronizationManager::StartManualSyncAsync() {
    thread_.Check();
    // If this throws, the timer is not asked for a run and the caller receives the error.
    co_await interrupter_->VerifyEndInterruptConditionsAsync();
    timer_.ManualSync();
}

// Also reached from the scheduler's `VersionError` event. Does nothing until a callback is set.
void SynchronizationManager::RunVersionErrorCallback() {
    thread_.Check();
    if (versionErrorCallback_)
        versionErrorCallback_();
}

// Also reached from the watcher: false when a check finds the last success too old, true as soon
// as a run succeeds again.
void SynchronizationManager::RunSyncIssueCallback(bool synchronizationWorks) {
    thread_.Check();
    if (syncIssueCallback_)
        syncIssueCallback_(synchronizationWorks);
}

Task<HubServerAvailability> SynchronizationManager::CanStartSyncAsync(QString dataModelVersion) {
    return initial_.CanStartSyncAsync(std::move(dataModelVersion));
}

Task<> SynchronizationManager::StartInitialSyncAsync(QString customizingPackageVersion, QString packageBaseDirectory,
                                                     std::function<void(bool)> finishedCallback,
                                                     CancellationToken token, bool fullSync) {
    thread_.Check();
    // The user is waiting for this one, and cannot leave the search page that may lie beneath its progress view.
    runner_.Gate().Resume();
    return initial_.StartAsync({std::move(customizingPackageVersion), std::move(packageBaseDirectory), fullSync},
                               std::move(finishedCallback), std::move(token));
}

// Works under the lock of the stopping sequence. `turn` lives until the coroutine ends, so the
// lock is still held while the database is dropped.
Task<> SynchronizationManager::CleanUpAsync() {
    thread_.Check();
    const AsyncLockGuard turn = co_await StopUntilInitialSyncAsync();
    co_await dependencies_.Database->DropDatabaseAsync();
}

// Replaces both callbacks together. An empty function switches its callback off, because each is
// tested before it is called.
void SynchronizationManager::SetSyncIssuesCallback(std::function<void()> versionError,
                                                   std::function<void(bool)> syncIssue) {
    thread_.Check();
    versionErrorCallback_ = std::move(versionError);
    syncIssueCallback_ = std::move(syncIssue);
}

void SynchronizationManager::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    thread_.Check();
    // Without the switch on the command line the transfer goes on. The answer is kept, since the
    // end of the startup asks for it again.
    stopModificationTransfer_ =
        arguments.TryPopBoolean(CommandLineArguments::StopModificationTransferSwitchName).value_or(false);
    // Handed to the synchronization thread before the timer hears of the start, so that it is
    // queued ahead of a run the timer may ask for.
    runner_.SetTransferStopped(stopModificationTransfer_);
    timer_.NotifyApplicationInitialized();
}

// Relies on `NotifyApplicationInitialized` having read the switch; before that the flag is false
// and no menu item appears.
Task<> SynchronizationManager::NotifyApplicationStartupFinishedAsync() {
    thread_.Check();
    if (stopModificationTransfer_)
        modificationCleanup_->ShowMainMenuItem();
    co_return;
}

Task<bool> SynchronizationManager::RunInSuspendedModeAsync(CancellationToken token) {
    return background_.RunInSuspendedModeAsync(std::move(token));
}

// A coroutine, although it only forwards: `logged` has to live until the run has ended. Returning
// the scheduler's task directly would drop the registration at once, and a later cancellation
// would not be logged.
Task<SyncOutcome> SynchronizationManager::StartSyncAsync(CancellationToken token) {
    // The log then tells which request ended the run: the timer's hour, or the background task's end.
    const CancellationRegistration logged = RegisterWithIdentifier(token, u"SynchronizationManager.SyncCancellation"_s);
    co_return co_await scheduler_.StartSyncAsync(std::move(token));
}

Task<> SynchronizationManager::UnblockAuthenticationManualResetEventAsync() {
    return scheduler_.UnblockAuthenticationManualResetEventAsync();
}

void SynchronizationManager::ConnectRuns() {
    const SyncRunEvents& runs = runner_.Events();
    subscriptions_ += runs.Started.Subscribe([this] {
        isSyncRunning_ = true;
        SynchronizationStarted.Raise();
    });
    subscriptions_ += runs.Finished.Subscribe([this] {
        isSyncRunning_ = false;
        SynchronizationFinished.Raise();
    });
    subscriptions_ += runs.AdoptingData.Subscribe([this] { AdoptingData.Raise(); });
    subscriptions_ += runs.DataAdopted.Subscribe([this](const DataChangedEventArgs& change) { OnDataChanged(change); });
    // The watcher belongs to the UI thread, while a run reports its success on the synchronization
    // thread.
    subscriptions_ +=
        runs.Succeeded.Subscribe(OwnerThread(*this).Handler([this] { return lastSync_.RecordSuccessAsync(); }));

    // `owner` is made while subscribing and not inside the handler. `error` is captured by value,
    // so the exception stays alive until the recording has run.
    subscriptions_ += scheduler_.WorkFailed.Subscribe([this, owner = OwnerThread(*this)](std::exception_ptr error) {
        Detach(owner.RunAsync([this, error] { return lastSync_.RecordFailureAsync(error); }));
    });
    subscriptions_ += scheduler_.VersionError.Subscribe([this] { RunVersionErrorCallback(); });
    subscriptions_ += lastSync_.SynchronizationWorks.Subscribe([this](bool works) { RunSyncIssueCallback(works); });
}

void SynchronizationManager::ConnectApplication() {
    const ISyncAuthentication& authentication = *dependencies_.Authentication;
    subscriptions_ += authentication.LoggedIn.Subscribe([this] { scheduler_.OnLoggedIn(); });
    subscriptions_ += authentication.Unauthenticated.Subscribe([this] { return OnUnauthenticatedAsync(); });
    subscriptions_ +=
        interrupter_->StartInterrupt.Subscribe([this](SyncInterruptArgs& arguments) { OnStartInterrupt(arguments); });
    subscriptions_ += interrupter_->EndInterrupt.Subscribe([this] { runner_.Gate().Resume(); });
    // Takes the same way as a manual start, including the check of the interrupt conditions, and
    // changes to the owner's thread because that method checks it.
    subscriptions_ += dependencies_.Data->SynchronizationRequested.Subscribe(
        OwnerThread(*this).Handler([this] { return StartManualSyncAsync(); }));
}

// Tells of a change in a fixed order: the data manager, then `DataChanging`, then `DataChanged`.
// If the data manager throws, neither event is raised.
void SynchronizationManager::OnDataChanged(const DataChangedEventArgs& change) {
    Log::LogTrace("[SynchronizationManager] OnDataChanged");
    dependencies_.Data->OnDataChanging(change);
    try {
        DataChanging.Raise(change);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Failed to notify about the changed data."_s);
        // `DataChanged` follows only when the first round went through.
        return;
    }
    DataChanged.Raise(change);
}

void SynchronizationManager::OnStartInterrupt(SyncInterruptArgs& interruption) {
    // The gate closes before the run is cancelled. A full synchronization that ends by
    // cancellation looks at the gate: if it is closed, the indices are left to the next run; if it
    // were still open, they would be built while the user waits. Without the abort, a run goes on
    // to its next safe point and waits there.
    runner_.Gate().Suspend();
    // Completes when the run has ended, also when it failed: the run's error is the scheduler's to write and weigh,
    // and it must not fail the editing session that waits here to open.
    if (interruption.InterruptRunningSync)
        interruption.AbortSyncTask = scheduler_.AbortCurrentSyncExecutionAsync();
}

// Unlike `CleanUpAsync`, this keeps the database and forgets only the downloads. The lock is
// released as soon as that is done.
Task<> SynchronizationManager::OnUnauthenticatedAsync() {
    scheduler_.OnUnauthenticated();
    Log::LogInfo("Will delete preserved responses due to logout.");
    const AsyncLockGuard turn = co_await StopUntilInitialSyncAsync();
}

// Bars ordinary runs first, then cancels the initial synchronization, and only then waits for the
// turn, which that one may be holding. The lock is returned, not released, so that the caller can
// finish its own work under it.
Task<AsyncLockGuard> SynchronizationManager::StopUntilInitialSyncAsync() {
    scheduler_.RequireInitialSync();
    initial_.Cancel();
    AsyncLockGuard turn = co_await scheduler_.PreemptAsync();
    // An initial synchronization that was past being cancelled has opened the gate and may have let a pass in.
    scheduler_.RequireInitialSync();
    Detach(scheduler_.AbortCurrentSyncExecutionAsync());
    // Besides the preserved responses this clears the verdicts and the note that indices exist, so
    // the next delta run creates the indices before it uploads.
    co_await runner_.ForgetDownloadsAsync();
    co_return turn;
}

} // namespace Korvid
