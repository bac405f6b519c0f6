/*
 * Answers simple queries in place by passing them to the member that holds the fact, and leaves
 * calls with several steps or a thread check to the source file. The manager's own state is small:
 * two callbacks, the switch that stops the transfer, and the flag of a run in progress. The order
 * of the members matters, as it decides what is built from what and, in reverse, what is torn down
 * first.
 */
#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/lifecycle/IScheduleServiceTask.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/facades/ISynchronizationFirstTimeSetup.h"
#include "sync/facades/ISynchronizationManager.h"
#include "sync/initial/InitialSynchronization.h"
#include "sync/manager/LastSyncWatcher.h"
#include "sync/runs/SyncDependencies.h"
#include "sync/runs/SyncRunner.h"
#include "sync/scheduler/BackGroundSync.h"
#include "sync/scheduler/ForegroundSyncTimer.h"
#include "sync/scheduler/SyncThread.h"

namespace Korvid {

// Used here only through pointers and references, so the full types are needed just in the source
// file.
class IModificationCleanup;
class ISyncInterrupter;
struct SyncInterruptArgs;

/// The one component of the synchronization that others see: it owns the collaborators and connects them to each other
/// and to the application's events. UI thread. Destroying it cancels the run in progress and waits for its end.
class SynchronizationManager final : public ISynchronizationManager,
                                     public ISynchronizationFirstTimeSetup,
                                     public IApplicationEventReceiver,
                                     public IScheduleServiceTask,
                                     public ICanStartSync,
                                     public LifetimeBound {
public:
    struct Options {
        /// Goes with every upload.
        QString ClientVersion;
        // With these defaults a success at 12:00 counts as too old from 14:00 on, and since the
        // checks lie ten minutes apart, the warning comes by about 14:10.
        std::chrono::milliseconds SyncStaleWarningTime = 2h;
        // Also sets how often the warning is repeated, because each check that finds the success
        // too old raises it again.
        std::chrono::milliseconds SyncStaleWatchFrequency = 10min;
    };

    // `longRunningTasks` may stay null; declaring a long activity then yields an empty
    // subscription. `data`, `authentication` and `interrupter` must be set, since the constructor
    // subscribes to their events without testing them.
    SynchronizationManager(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<IDataManager> data,
                           std::shared_ptr<IHubServerClientAdapter> hub,
                           std::shared_ptr<ISyncAuthentication> authentication, std::shared_ptr<IFileManager> files,
                           std::shared_ptr<ISettingsStorageProvider> settings, std::shared_ptr<IDateTimeService> clock,
                           std::shared_ptr<IPlatformServices> platform, std::shared_ptr<ISyncTelemetry> telemetry,
                           std::shared_ptr<ISyncInterrupter> interrupter,
                           std::shared_ptr<IModificationCleanup> modificationCleanup,
                           Deferred<ISyncAttachments> attachments, Options options,
                           std::shared_ptr<ILongRunningTasks> longRunningTasks = nullptr);
    ~SynchronizationManager() override;

    std::optional<LastSyncInfo> LastSuccessfulSync() const override { return lastSync_.LastSuccessfulSync(); }
    std::optional<DateTime> NextScheduledSync() const override { return timer_.NextScheduledSync(); }
    bool IsStorageFull() const override { return lastSync_.IsStorageFull(); }
    QString UnstorableHubValue() const override { return lastSync_.UnstorableHubValue(); }
    // Reads an atomic and can be asked from other threads, unlike the facts above, which come from
    // members of the UI thread.
    bool IsSyncRunning() const override { return isSyncRunning_; }
    Task<> StartManualSyncAsync() override;
    void RunVersionErrorCallback() override;
    void RunSyncIssueCallback(bool synchronizationWorks) override;
    // Runs on the synchronization thread, like the uploads it reports on.
    Task<> LogOpenModificationsAsync() override { return runner_.LogOpenModificationsAsync(); }

    Task<HubServerAvailability> CanStartSyncAsync(QString dataModelVersion) override;
    Task<> StartInitialSyncAsync(QString customizingPackageVersion, QString packageBaseDirectory,
                                 std::function<void(bool)> finishedCallback, CancellationToken token,
                                 bool fullSync) override;
    Task<> CommitInitialSyncAsync() override { return initial_.CommitAsync(); }
    Task<> RollbackInitialSyncAsync() override { return initial_.RollbackAsync(); }
    std::exception_ptr InitialSyncFailure() const override { return initial_.LastFailure(); }
    // Drops the whole database. Before that, the scheduler is told to require an initial
    // synchronization.
    Task<> CleanUpAsync() override;
    void SetSyncIssuesCallback(std::function<void()> versionError, std::function<void(bool)> syncIssue) override;

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    Task<> NotifyApplicationStartupFinishedAsync() override;
    void NotifyApplicationPaused() override { timer_.NotifyApplicationPaused(); }
    void NotifyApplicationResumed() override { timer_.NotifyApplicationResumed(); }

    Task<bool> RunInSuspendedModeAsync(CancellationToken token) override;

    Task<SyncOutcome> StartSyncAsync(CancellationToken token) override;
    Task<> UnblockAuthenticationManualResetEventAsync() override;

private:
    void ConnectRuns();
    void ConnectApplication();
    void OnDataChanged(const DataChangedEventArgs& change);
    void OnStartInterrupt(SyncInterruptArgs& interruption);
    Task<> OnUnauthenticatedAsync();
    // Keep the returned guard for as long as the work that follows must not meet a run; dropping
    // it gives the turn away.
    Task<AsyncLockGuard> StopUntilInitialSyncAsync();

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    // Stands before the runner, the scheduler and the initial synchronization, which are
    // constructed from it.
    const SyncDependencies dependencies_;
    const std::shared_ptr<ISyncInterrupter> interrupter_;
    const std::shared_ptr<IModificationCleanup> modificationCleanup_;
    // Both callbacks are empty until `SetSyncIssuesCallback`; what happens before that is not
    // reported later.
    std::function<void()> versionErrorCallback_;
    std::function<void(bool)> syncIssueCallback_;
    // Set once the command line has been read, and used again when the startup has finished.
    bool stopModificationTransfer_ = false;
    /// Changed on the synchronization thread, before the event that tells of it.
    std::atomic<bool> isSyncRunning_ = false;

    /// Before the runner, so that its last run is still reported as finished.
    Subscriptions subscriptions_;
    // Outlives the runner below, whose last run may still report a success while it is being
    // waited for.
    LastSyncWatcher lastSync_;
    // Declared before the members that use it, so they are destroyed first: the background and
    // foreground triggers, then the initial synchronization and the scheduler. Only when none of
    // them can ask for another run does the runner's destructor wait for the last one.
    SyncRunner runner_;
    SyncThread scheduler_;
    InitialSynchronization initial_;
    ForegroundSyncTimer timer_;
    BackGroundSync background_;
};

} // namespace Korvid
