#pragma once

#include "hub/adapter/IHubServerClientAdapter.h"

#include <functional>

namespace Korvid {

/// How the package manager brings the database in line with a package. A version is the package's entity tag with its
/// quotes. Called, and calls back, on the UI thread.
class ISynchronizationFirstTimeSetup {
public:
    virtual ~ISynchronizationFirstTimeSetup() = default;

    /// Whether the hub server answers for this data model.
    virtual Task<HubServerAvailability> CanStartSyncAsync(QString dataModelVersion) = 0;

    /// Keeps, migrates or sets up the database, in the last two cases with a download of everything, and gives
    /// `finishedCallback` the outcome. After a failure the database is as before, or gone if it was being set up. The
    /// task itself fails, without a callback, only when that could not be achieved.
    virtual Task<> StartInitialSyncAsync(QString customizingPackageVersion, QString packageBaseDirectory,
                                         std::function<void(bool)> finishedCallback, CancellationToken token,
                                         bool fullSync) = 0;
    /// Why the last initial synchronization told its callback false; null after one that succeeded.
    virtual std::exception_ptr InitialSyncFailure() const = 0;
    /// Deletes the backup of the database.
    virtual Task<> CommitInitialSyncAsync() = 0;
    /// Brings back the database from before a migration. Fails when there was none.
    virtual Task<> RollbackInitialSyncAsync() = 0;

    /// Drops the database. Nothing is synchronized until the next initial synchronization has succeeded.
    virtual Task<> CleanUpAsync() = 0;

    /// `versionError` hears that the hub server wants a newer package. `syncIssue` hears false while synchronization
    /// is overdue, and true after each success. Either may be empty.
    virtual void SetSyncIssuesCallback(std::function<void()> versionError, std::function<void(bool)> syncIssue) = 0;
};

} // namespace Korvid
