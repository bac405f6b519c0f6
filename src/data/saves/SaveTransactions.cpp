/*
 * Runs one save of a script at a time, from its start over its writes to commit or rollback.
 * `StartSaveAsync` takes the save lock and puts it into `open_`, which the other calls match by
 * id; writes, commit and rollback then take turns at the writer side of the data gate. Each write
 * is an inner unit of the save, so it can fail alone. Watchers abort a save that stays idle while
 * others wait, and `aborted_` keeps the reason for its later calls.
 */
#include "data/saves/SaveTransactions.h"

#include "data/saves/ChangeNotifier.h"
#include "data/transient/DataManagerStateMachine.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {

SaveTransactions::SaveTransactions(std::shared_ptr<IDatabaseManagerLocal> database, DataManagerStateMachine& states,
                                   ChangeNotifier& notifier, AsyncReaderWriterLock& dataApiGate)
    : database_(std::move(database)), states_(states), notifier_(notifier), dataApiGate_(dataApiGate) {}

Task<QString> SaveTransactions::StartSaveAsync(CancellationToken scriptAlive) {
    thread_.Check();
    Log::LogDebug("Start transaction.");
    AsyncLockGuard lock = co_await saveLock_.LockAsync(scriptAlive);
    std::shared_ptr<UnitOfWork> save;
    std::exception_ptr error;
    try {
        save = co_await states_.StartSaveAsync();
        save->AssignBlockId(co_await database_->CreateModificationBlockAsync());
        auto watch = scriptAlive.RegisterOnCurrentThread([this] { AbortOpenSave(u"The script engine was reset."_s); });
        open_.emplace(save, std::move(lock), std::move(watch));
        // `MarkEnded` cancels this token, which stops the watchers together with the save.
        const CancellationToken ended = open_->Watch.Token();
        Detach(WatchWaitersAsync(save->Id(),
                                 {[this](CancellationToken token) { return saveLock_.SomeoneWaitsAsync(token); },
                                  [this](CancellationToken token) { return saveLock_.NobodyWaitsAsync(token); }},
                                 ended));
        // Inside an editing session the transaction is the session's, which no rollback of the save would end.
        if (save->IsOutermost()) {
            Detach(WatchWaitersAsync(save->Id(),
                                     {[database = database_](CancellationToken token) {
                                          return database->SomeoneWaitsForTransactionAsync(std::move(token));
                                      },
                                      [database = database_](CancellationToken token) {
                                          return database->NobodyWaitsForTransactionAsync(std::move(token));
                                      }},
                                     ended));
        }
        co_return save->Id();
    } catch (...) {
        // A catch block cannot contain `co_await`, so the error is kept and the unit abandoned
        // below.
        error = std::current_exception();
    }
    Log::LogErrorException(
        error, Format("Exception in StartSaveInternalAsync, TransactionId = '{}'", save ? save->Id() : QString()));
    if (save) {
        Log::LogError("Rollback transaction {}, reason: {}", save->Id(), MessageOf(error));
        co_await save->AbandonAsync();
        Log::LogDebug("Rollback transaction.");
    }
    std::rethrow_exception(error);
}

Task<Value> SaveTransactions::WriteAsync(QString id, Write write) {
    thread_.Check();
    // Counted before the write waits for the gate, so a commit that the script starts right after
    // it sees it as unfinished.
    CountCall(id, +1, +1);
    return BusyAsync(id, RunWriteAsync(id, std::move(write)), -1);
}

Task<Value> SaveTransactions::RunWriteAsync(QString id, Write write) {
    const auto gate = co_await dataApiGate_.WriterLockAsync();
    // Looked up only behind the gate, because the save can end or be aborted during the wait.
    const std::shared_ptr<UnitOfWork> unit = co_await RequireSave(id)->BeginInnerAsync();
    std::exception_ptr error;
    try {
        const Value result = co_await write(unit);
        co_await unit->CommitAsync();
        notifier_.ClearCache(unit->OverallAffectedBusinessObjects());
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    // This ends the inner unit only: `open_` stays, and it is up to the script to go on or roll
    // back.
    co_await unit->AbandonAsync();
    // Pages read without the gate, and the write may not have got as far as naming its roots.
    notifier_.ClearWholeCache();
    std::rethrow_exception(error);
}

Task<> SaveTransactions::CommitSaveAsync(QString id) {
    thread_.Check();
    // Only the script knows whether it took up a write's failure, so it decides once all have ended: a commit that
    // overtook one would report as stored what the write may yet fail to store.
    const int unfinishedWrites = open_ && open_->Unit->Id() == id ? open_->RunningWrites : 0;
    CountCall(id, +1);
    return BusyAsync(id, RunCommitAsync(id, unfinishedWrites));
}

Task<> SaveTransactions::RunCommitAsync(QString id, int unfinishedWrites) {
    // Declared before the `try` so that both are held to the end, through the notification and the
    // release of the save.
    AsyncLockGuard pass;
    AsyncLockGuard gate;
    std::shared_ptr<UnitOfWork> save;
    try {
        // Refused at once: the gate would only wait for the writes that make the refusal certain.
        if (unfinishedWrites > 0) {
            throw InvalidOperationException(
                Format("Save {} cannot commit while {} of its writes have not ended.", id, unfinishedWrites));
        }
        pass = EnterCommit();
        gate = co_await dataApiGate_.WriterLockAsync();
        save = RequireSave(id);
        // Before the commit, so that the queue rows belong to the same transaction as the data.
        co_await FinishBlockAsync(save);
        co_await save->CommitAsync();
    } catch (...) {
        // `open_` is left as it was, so the save can still be rolled back.
        Log::LogErrorException(std::current_exception(), u"Exception in CommitInternalAsync."_s);
        Log::LogDebug("Commit transaction.");
        throw;
    }
    notifier_.TriggerDataChangedEvent(save->OverallAffectedBusinessObjects());
    MarkEnded(*open_);
    // This releases the save lock too, and the next save can start. `save` keeps the unit alive
    // for the test below.
    open_.reset();
    if (save->IsOutermost())
        notifier_.TriggerSync();
    Log::LogDebug("Commit transaction.");
}

Task<> SaveTransactions::RollbackSaveAsync(QString id, QString exceptionMessage) {
    thread_.Check();
    const auto gate = co_await dataApiGate_.WriterLockAsync();
    // A save that was aborted has nothing left to undo, and its script should see the error that led here.
    if (!open_ || open_->Unit->Id() != id)
        co_return;
    Log::LogError("Rollback transaction {}, reason: {}", id, exceptionMessage);
    MarkEnded(*open_);
    // Taken out before the first wait of the rollback, so that calls which come meanwhile find no
    // save. The local value still holds the save lock, so the next save starts only after the
    // rollback.
    const OpenSave save = *std::exchange(open_, std::nullopt);
    const Task<> rolledBack = save.Unit->RollbackAsync();
    // Waits without throwing, so that the cache is cleared after a failed rollback too; the last
    // line then throws the error.
    co_await ErrorOf(rolledBack);
    notifier_.ClearCache(save.Unit->OverallAffectedBusinessObjects());
    Log::LogDebug("Rollback transaction.");
    co_await rolledBack;
}

Task<> SaveTransactions::EndOfSaveAsync(QString id) {
    thread_.Check();
    RequireSave(id);
    // A task of its own, because `open_` may be reset during the wait.
    const Task<> ended = open_->Ended.GetTask();
    co_await ended;
}

AsyncLockGuard SaveTransactions::EnterCommit() {
    thread_.Check();
    try {
        return commits_.Enter();
    } catch (const OperationCanceledException&) {
        throw OperationCanceledException(u"Nothing more is saved: the application is closing."_s);
    }
}

Task<> SaveTransactions::CloseCommitsAsync() {
    thread_.Check();
    return commits_.CloseAsync();
}

void SaveTransactions::AbortOpenSave(const QString& reason) {
    thread_.Check();
    if (!open_)
        return;
    aborted_.emplace(open_->Unit->Id(), reason);
    // The order matters: the first result counts, so the completion in `MarkEnded` comes too late
    // and whoever awaits the end sees the reason.
    open_->Ended.TrySetException(std::make_exception_ptr(InvalidOperationException(reason)));
    MarkEnded(*open_);
    Detach(RollbackSaveAsync(open_->Unit->Id(), reason));
}

void SaveTransactions::MarkEnded(OpenSave& save) {
    save.Watch.Cancel();
    save.Ended.TrySetCompleted();
}

template <class T>
Task<T> SaveTransactions::BusyAsync(QString id, Task<T> call, int writes) {
    // Waits without throwing, so the call is taken off the count after a failure too. The second
    // `co_await` then hands on the result or the error.
    co_await ErrorOf(call);
    CountCall(id, -1, writes);
    co_return co_await std::move(call);
}

void SaveTransactions::CountCall(const QString& id, int change, int writes) {
    // A commit ends its save before it is counted off; without the comparison it could lower the
    // counts of the next one.
    if (!open_ || open_->Unit->Id() != id)
        return;
    open_->RunningCalls += change;
    open_->RunningWrites += writes;
    // Set at the start and at the end of a call, so the time a long call takes does not count as
    // idle.
    open_->LastCall = SteadyNow();
}

Task<> SaveTransactions::WatchWaitersAsync(QString id, Waiting waiting, CancellationToken ended) {
    for (;;) {
        co_await waiting.SomeoneWaits(ended);
        // The clock starts when somebody begins to wait, and again after each call of the save.
        const Timers::TimePoint waitedSince = SteadyNow();
        const Task<> nobodyWaits = waiting.NobodyWaits(ended);
        while (!nobodyWaits.IsCompleted()) {
            // Each pause may have let the save end or another begin.
            if (!open_ || open_->Unit->Id() != id)
                co_return;
            // Counts from the later of the two moments. Were the limit 10 seconds, a wait of 7
            // seconds and a last call 4 seconds ago would give 4 seconds idle and a pause of 6.
            const auto idle = SteadyNow() - std::max(waitedSince, open_->LastCall);
            if (open_->RunningCalls == 0 && idle >= IdleLimit) {
                AbortOpenSave(Format("Save {} was rolled back: its runAsync neither wrote nor ended for {} seconds, "
                                     "while every other write waited for it.",
                                     id, IdleLimit.count()));
                co_return;
            }
            // A running call moves the last call on when it ends.
            const auto wait = open_->RunningCalls > 0 ? IdleLimit : IdleLimit - idle;
            const CancellationSource pause = CancellationSource::Linked({ended});
            // Rounded up, as a pause cut short would wake just before the limit and look again for
            // nothing.
            co_await WhenAny({Delay(std::chrono::ceil<std::chrono::milliseconds>(wait), pause.Token()), nobodyWaits});
            // Ends the delay when the waiters left first.
            pause.Cancel();
            ended.ThrowIfCancellationRequested();
        }
    }
}

std::shared_ptr<UnitOfWork> SaveTransactions::RequireSave(const QString& id) const {
    // Its rollback may still wait for the writes before it: those after them must not write, nor a commit commit.
    if (aborted_ && aborted_->first == id)
        throw InvalidOperationException(aborted_->second);
    if (!open_ || open_->Unit->Id() != id)
        throw InvalidOperationException(Format("Transaction with id {} not found!", id));
    open_->Unit->RequireOpen();
    return open_->Unit;
}

Task<> SaveTransactions::FinishBlockAsync(std::shared_ptr<UnitOfWork> save) {
    const QString blockId = save->BlockId();
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    bool queued = false;
    for (const auto& [type, uid] : save->OverallAffectedBusinessObjects()) {
        // Views have no queues. One row after the other, so that a failure stops those after it.
        if (model->DataModel().Contains(type)) {
            co_await database_->CreateModificationBlockQueueRecordAsync(type, uid, blockId);
            queued = true;
        }
    }
    // A save without a queue row leaves an empty block, which is removed, and the locking below is
    // skipped.
    if (!queued) {
        Log::LogError("No affected Business Objects but block exists: {}", blockId);
        co_return co_await database_->RemoveModificationBlocksAsync({blockId});
    }
    co_await database_->LockAllOpenModificationBlocksAsync();
}

} // namespace Korvid
