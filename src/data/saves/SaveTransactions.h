#pragma once

#include "data/saves/UnitOfWork.h"
#include "foundation/values/Value.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/AsyncReaderWriterLock.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class ChangeNotifier;
class DataManagerStateMachine;

/// Runs the scripts' saves, one at a time: each is one unit of work with one modification block. Owned by the script
/// thread.
///
/// Editing sessions open and close only between saves, so a save ends as the transaction or savepoint that it began as.
class SaveTransactions : public LifetimeBound {
public:
    using Write = UniqueFunction<Task<Value>(std::shared_ptr<UnitOfWork>)>;

    SaveTransactions(std::shared_ptr<IDatabaseManagerLocal> database, DataManagerStateMachine& states,
                     ChangeNotifier& notifier, AsyncReaderWriterLock& dataApiGate);

    /// Gives the save's id. When `scriptAlive` is cancelled nobody is left to end the save, and it is rolled back.
    Task<QString> StartSaveAsync(CancellationToken scriptAlive);
    /// Runs one write operation of the save, after those before it and apart from the scripts' queries. It gets a unit
    /// of its own, to which it adds the roots that it changes; when it fails, all that it wrote is undone.
    Task<Value> WriteAsync(QString id, Write write);
    /// After a failure the save stays open until `RollbackSaveAsync`.
    Task<> CommitSaveAsync(QString id);
    Task<> RollbackSaveAsync(QString id, QString exceptionMessage);

    /// Waits until no save is open and holds back later ones.
    Task<AsyncLockGuard> PauseAsync(const CancellationToken& token = {}) { return saveLock_.LockAsync(token); }
    /// Rolls back the open save, if there is one, on behalf of its script.
    void AbortOpenSave(const QString& reason);

private:
    struct OpenSave {
        std::shared_ptr<UnitOfWork> Unit;
        AsyncLockGuard Lock;
        CancellationRegistration ScriptWatch;
    };

    std::shared_ptr<UnitOfWork> RequireSave(const QString& id) const;
    Task<> FinishBlockAsync(std::shared_ptr<UnitOfWork> save);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    DataManagerStateMachine& states_;
    ChangeNotifier& notifier_;
    AsyncReaderWriterLock& dataApiGate_;
    AsyncMutex saveLock_;
    std::optional<OpenSave> open_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
