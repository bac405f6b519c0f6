#pragma once

#include "database/model/UserPropertiesForDatabase.h"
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

    Task<> SynchronizeAsync(Request request, CancellationSource cancellation);
    Task<std::shared_ptr<const BusinessModel>> ReadModelAsync(QString packageBaseDirectory);
    Task<> KeepAsync(Installation installation);
    Task<> MigrateAsync(Installation installation);
    Task<> SetUpAsync(Installation installation);
    Task<> FillAsync(Installation installation, CancellationToken token);
    Task<> UndoAsync();
    Task<> RestoreAsync();

    const SyncDependencies& dependencies_;
    SyncRunner& runner_;
    SyncThread& scheduler_;
    CancellationSource cancellation_;
    Change change_ = Change::Unknown;
};

} // namespace Korvid
