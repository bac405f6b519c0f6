#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/adapter/IHubServerClientAdapter.h"

#include <functional>

namespace Korvid {

class BusinessModel;
class SyncRunner;
class SyncThread;
struct SyncDependencies;

/// Brings the database in line with a package, while no other run is at work. See `ISynchronizationFirstTimeSetup` for
/// the contract. UI thread.
class InitialSynchronization : public LifetimeBound {
public:
    struct Request {
        QString PackageVersion;
        QString PackageBaseDirectory;
        bool FullSync = false;
    };

    InitialSynchronization(const SyncDependencies& dependencies, SyncRunner& runner, SyncThread& scheduler);

    Task<HubServerAvailability> CanStartSyncAsync(QString dataModelVersion);
    Task<> StartAsync(Request request, std::function<void(bool)> finishedCallback, CancellationToken token);
    Task<> CommitAsync();
    Task<> RollbackAsync();
    /// Mends what a process that ended during a migration or set-up has left, before any run or initial
    /// synchronization gets the scheduler's turn: the database before the migration comes back, and a database that
    /// stays unfinished keeps runs waiting for the next initial synchronization.
    Task<> RecoverAsync();

    /// Why the last one failed; null after a success.
    std::exception_ptr LastFailure() const { return lastFailure_; }

    /// Makes those that have been started fail.
    void Cancel();

private:
    /// What the latest attempt has done to the database, and so what undoing it takes.
    enum class Change { Unknown, None, Kept, Migrated, SetUp };

    struct Installation {
        QString PackageVersion;
        std::shared_ptr<const BusinessModel> Model;
        UserPropertiesForDatabase User;
    };

    /// `longRunning` is the source that the system cancels when it withdraws the permission to run on; `token` ends
    /// the work.
    Task<> SynchronizeAsync(Request request, CancellationSource longRunning, CancellationToken token);
    Task<std::shared_ptr<const BusinessModel>> ReadModelAsync(QString packageBaseDirectory);
    Task<> KeepAsync(Installation installation);
    Task<> MigrateAsync(Installation installation);
    Task<> SetUpAsync(Installation installation);
    Task<> FillAsync(Installation installation, CancellationToken token);
    Task<> UndoAsync();
    Task<> RestoreAsync();
    /// Whether the database is one whose filling has not ended. A backup beside it is the database before the
    /// migration.
    Task<bool> IsUnfinishedAsync();
    /// Restores the backup of an unfinished database. Gives whether the database is complete now.
    Task<bool> RestoreUnfinishedAsync();

    const SyncDependencies& dependencies_;
    SyncRunner& runner_;
    SyncThread& scheduler_;
    CancellationSource cancellation_;
    Change change_ = Change::Unknown;
    std::exception_ptr lastFailure_;
    ThreadAffinity thread_;
};

} // namespace Korvid
