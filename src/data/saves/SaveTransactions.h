#pragma once

#include "data/saves/UnitOfWork.h"
#include "foundation/values/Value.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/AsyncReaderWriterLock.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "framework/tasks/Timers.h"
#include "framework/tasks/WorkFence.h"

namespace Korvid {

class ChangeNotifier;
class DataManagerStateMachine;

/// Runs the scripts' saves, one at a time: each is one unit of work with one modification block. Owned by the script
/// thread.
///
/// Editing sessions open and close only between saves, so a save ends as the transaction or savepoint that it began as.
///
/// An open save holds the save lock and, outside an editing session, the database's write transaction. Its function may
/// await the user for minutes, which costs nothing while nobody waits. But a save that keeps another save or the
/// synchronization waiting for `IdleLimit`, and neither writes nor ends meanwhile, is rolled back on behalf of its
/// script: it is most likely awaiting something that never comes, or that itself waits for it. (A session that waits
/// gives up sooner.)
class SaveTransactions : public LifetimeBound {
public:
    using Write = UniqueFunction<Task<Value>(std::shared_ptr<UnitOfWork>)>;

    /// How long an open save may keep others waiting without a write or its end. A save's writes take milliseconds;
    /// one that is still busy writing after this is never cut off.
    static constexpr std::chrono::seconds IdleLimit{30};

    SaveTransactions(std::shared_ptr<IDatabaseManagerLocal> database, DataManagerStateMachine& states,
                     ChangeNotifier& notifier, AsyncReaderWriterLock& dataApiGate);

    /// Gives the save's id. When `scriptAlive` is cancelled nobody is left to end the save, and it is rolled back.
    Task<QString> StartSaveAsync(CancellationToken scriptAlive);
    /// Runs one write operation of the save, after those before it and apart from the scripts' queries. It gets a unit
    /// of its own, to which it adds the roots that it changes; when it fails, all that it wrote is undone.
    Task<Value> WriteAsync(QString id, Write write);
    /// After a failure the save stays open until `RollbackSaveAsync`. A save that was rolled back on behalf of its
    /// script refuses this and every write with the reason, also those that were called before and wait for their turn.
    /// Refused while a write of the save has not ended: the script asks for the commit once it knows how each of its
    /// writes ended, and whether it took up the failure of one that failed.
    Task<> CommitSaveAsync(QString id);
    Task<> RollbackSaveAsync(QString id, QString exceptionMessage);
    /// Completes when the save ends, and fails with the reason when it is rolled back on behalf of its script, so that
    /// the script need not wait for a function that will not end.
    Task<> EndOfSaveAsync(QString id);

    /// Waits until no save is open and holds back later ones.
    Task<AsyncLockGuard> PauseAsync(const CancellationToken& token = {}) { return saveLock_.LockAsync(token); }
    /// Rolls back the open save, if there is one, on behalf of its script.
    void AbortOpenSave(const QString& reason);

    /// A pass for a commit of a save or an editing session, held until the commit has ended. Throws
    /// `OperationCanceledException` once the application has begun to close.
    AsyncLockGuard EnterCommit();
    /// Completes once every commit that had begun has ended, and refuses all later ones: the database must not go
    /// while one is under way, however long a loaded device takes for it.
    Task<> CloseCommitsAsync();

private:
    struct OpenSave {
        std::shared_ptr<UnitOfWork> Unit;
        AsyncLockGuard Lock;
        CancellationRegistration ScriptWatch;
        TaskCompletionSource<> Ended = {};
        CancellationSource Watch = {};
        int RunningCalls = 0;
        /// Those of the running calls that are writes.
        int RunningWrites = 0;
        Timers::TimePoint LastCall = SteadyNow();
    };

    /// Tells when somebody waits for what an open save holds.
    struct Waiting {
        UniqueFunction<Task<>(CancellationToken)> SomeoneWaits;
        UniqueFunction<Task<>(CancellationToken)> NobodyWaits;
    };

    std::shared_ptr<UnitOfWork> RequireSave(const QString& id) const;
    /// Runs a call of the save's script, during which the save counts as busy; `writes` is -1 for a write.
    template <class T>
    Task<T> BusyAsync(QString id, Task<T> call, int writes = 0);
    void CountCall(const QString& id, int change, int writes = 0);
    /// Rolls the save back once it has kept somebody waiting for `IdleLimit` without a call of its script.
    Task<> WatchWaitersAsync(QString id, Waiting waiting, CancellationToken ended);
    /// For a save that has been committed or is being rolled back.
    static void MarkEnded(OpenSave& save);
    Task<Value> RunWriteAsync(QString id, Write write);
    Task<> RunCommitAsync(QString id, int unfinishedWrites);
    Task<> FinishBlockAsync(std::shared_ptr<UnitOfWork> save);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    DataManagerStateMachine& states_;
    ChangeNotifier& notifier_;
    AsyncReaderWriterLock& dataApiGate_;
    AsyncMutex saveLock_;
    std::optional<OpenSave> open_;
    /// The save that was last rolled back on behalf of its script, and why: what its script still calls fails with
    /// that.
    std::optional<std::pair<QString, QString>> aborted_;
    WorkFence commits_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
