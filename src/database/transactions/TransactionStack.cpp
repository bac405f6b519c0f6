/*
 * Gives out transactions and savepoints by id and ends them, keeping one real SQLite transaction
 * open at a time through an async lock. A start waits for the lock, begins on the connection and
 * pushes an entry; Finish looks the entry up, runs the SQL and removes it, which frees a
 * transaction's lock for the next flow. Nested customizing reads get an entry but no SQL. Entries
 * that end without their holder's doing are remembered in endedEarly_, and the writers among them
 * in abortedWriters_, which holds back new transactions and refuses writes until those holders
 * call Finish.
 */
#include "database/transactions/TransactionStack.h"

#include "database/sqlite/SqliteConnection.h"
#include "database/transactions/TransactionDetails.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/guid/GuidService.h"
#include "foundation/logging/Log.h"

#include <QScopeGuard>

#include <algorithm>

namespace Korvid {

namespace {

const char* NameOf(TransactionFinishType finishType) {
    return finishType == TransactionFinishType::Commit ? "Commit" : "Rollback";
}

/// What the caller asks for, in the words of the log.
const char* ActionOf(TransactionFinishType finishType) {
    return finishType == TransactionFinishType::Commit ? "CommitOrRelease" : "Rollback";
}

const char* NameOf(TransactionEntryType entryType) {
    return entryType == TransactionEntryType::Transaction ? "Transaction" : "Savepoint";
}

} // namespace

QString TransactionStack::Entry::ToString() const {
    if (EntryKind == Kind::Savepoint)
        return Format("Savepoint {}, internal id: {}", Id, SavepointName);
    return Format("Transaction {}-{}-{}{}", Id, Type == TransactionType::Read ? 'R' : 'W',
                  Source == TransactionSource::Background ? 'B' : 'C',
                  FinishType ? Format(" ({})", NameOf(*FinishType)) : QString());
}

Task<QString> TransactionStack::StartTransactionAsync(TransactionSource source, TransactionType type, bool breakSeal) {
    if (IsSuppressed(source, type))
        co_return Push({Kind::Suppressed, source, type});

    AsyncLockGuard lock = co_await LockOnceAbortedWritersFinishedAsync();
    try {
        using enum SqliteConnection::Intent;
        connection_.Begin(type == TransactionType::Read ? Read : Write);
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               u"Db transaction could not be started or failed with exception."_s);
        throw;
    }
    // Until here the guard is local, so a failing Begin frees the lock on the way out. From here
    // on Remove frees it, after the transaction's entry is gone.
    heldLock_ = std::move(lock);
    // Cancels the flows waiting in RunOutsideEditingSessionsAsync, which would otherwise wait for
    // the whole session. The exchange leaves a fresh source for those that come later.
    if (type == TransactionType::TransientContext)
        std::exchange(sessionStarted_, CancellationSource()).Cancel();
    if (source == TransactionSource::Background && type != TransactionType::Read)
        noBackgroundWrite_.Reset();
    if (breakSeal && type == TransactionType::Write)
        seal_.Renew();
    co_return Push({Kind::Transaction, source, type});
}

Task<QString> TransactionStack::CreateSavepointAsync() {
    // On its own a savepoint is a transaction to SQLite, so it has to queue like one. But one that the holder of a
    // write which the closing of the file ended asks for belongs in that write: in a transaction of its own, its
    // writes would be committed into the file that comes next.
    if (!heldLock_) {
        connection_.RequireWritesOutsideTransactions();
        return StartTransactionAsync(TransactionSource::Customizing, TransactionType::Write, true);
    }
    // The lock is held just before a transaction is pushed and freed after its removal, so one is
    // found here. The savepoint copies its source, by which IsSuppressed judges nested reads.
    const Entry& transaction = *std::ranges::find(entries_, Kind::Transaction, &Entry::EntryKind);
    QString name;
    try {
        name = connection_.CreateSavepoint();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Savepoint could not be created or failed with exception."_s);
        throw;
    }
    return TaskFromResult(Push({Kind::Savepoint, transaction.Source, TransactionType::Write, name}));
}

// The entryType only shapes the log and the messages. The entry's own kind picks the SQL, so a
// savepoint that CreateSavepointAsync had to open as a transaction is committed as one.
void TransactionStack::Finish(const QString& id, TransactionFinishType finishType, TransactionEntryType entryType) {
    const bool isLast = !entries_.empty() && entries_.back().Id == id;
    if (isLast) {
        Log::LogTrace("{} to be {} ({}) is the last one on the stack and gets removed from the stack.",
                      NameOf(entryType), ActionOf(finishType), id);
    } else if (!entries_.empty()) {
        Log::LogTrace("{} to be {} {} is NOT the last one on the stack which is {}, try to find it.", NameOf(entryType),
                      ActionOf(finishType), id, [&] { return entries_.back().ToString(); });
    }
    const auto found = std::ranges::find(entries_, id, &Entry::Id);
    if (found == entries_.end())
        return FinishEndedEntry(id, finishType, entryType);

    if (!isLast && entryType == TransactionEntryType::Savepoint)
        Log::LogFatal("Savepoint with id ({}) to be {} is not the last one on the stack.", id, ActionOf(finishType));
    // Committing an outer entry would take the inner savepoint's changes with it while its holder
    // could still want them rolled back. The throw leaves the stack as it was. A rollback is
    // allowed and ends the inner savepoints too.
    if (found->EntryKind != Kind::Suppressed && finishType == TransactionFinishType::Commit) {
        const auto inside = std::ranges::find(std::next(found), entries_.end(), Kind::Savepoint, &Entry::EntryKind);
        if (inside != entries_.end()) {
            throw InvalidOperationException(
                Format("{} cannot be committed while {} inside it is open.", found->ToString(), inside->ToString()));
        }
    }
    // A copy, because Remove replaces entries_ and still reads the entry afterwards.
    Entry entry = *found;
    entry.FinishType = finishType;
    if (entry.EntryKind == Kind::Suppressed) {
        Log::LogTrace("{} transaction suppressed (nested transaction) {}", NameOf(finishType),
                      [&] { return entry.ToString(); });
    } else {
        Log::LogTrace("Transaction {} gets marked as {}.", [&] { return entry.ToString(); }, NameOf(finishType));
    }
    if (entry.EntryKind == Kind::Suppressed)
        return Remove(entry, finishType);

    const bool isSavepoint = entry.EntryKind == Kind::Savepoint;
    if (finishType == TransactionFinishType::Rollback) {
        Log::LogTrace("Rollback {} {}", NameOf(entryType), [&] { return entry.ToString(); });
        return Rollback(entry);
    }
    Log::LogTrace("{} {}", isSavepoint ? "Release Savepoint" : "Commit Db Transaction",
                  [&] { return entry.ToString(); });
    try {
        Commit(entry);
    } catch (...) {
        // SQLite can leave a transaction open after a failed commit, so it is rolled back here.
        // The holder learns of it by the exception and may still call Finish with a rollback; this
        // record lets that call pass instead of failing as unknown.
        endedEarly_.insert(id, TransactionFinishType::Rollback);
        Rollback(entry);
        throw;
    }
}

void TransactionStack::AbortAll() {
    const auto transaction = std::ranges::find(entries_, Kind::Transaction, &Entry::EntryKind);
    if (transaction == entries_.end())
        return;
    const Entry entry = *transaction;
    Log::LogWarn("{} is rolled back because the database is closed.", entry.ToString());
    endedEarly_.insert(entry.Id, TransactionFinishType::Rollback);
    refusalReason_ = u"The transaction was rolled back because the database was closed."_s;
    // Marked before the rollback, so that all writes are refused at once and, when Remove has
    // taken the transaction off, those outside transactions. Remove also sees the mark and keeps
    // the closing as the reason. A reader's holder is not waited for.
    if (entry.Type != TransactionType::Read)
        EndOnHoldersBehalf(entry.Id);
    Rollback(entry);
}

void TransactionStack::EndOnHoldersBehalf(const QString& id) {
    abortedWriters_.insert(id);
    UpdateRefusal();
}

// Has to run after a change of abortedWriters_ or of the open transaction, as the refusal depends
// on both. With T, S1 and S2 open, rolling back S1 ends S2 as well; T goes on, so all writes, T's
// own included, are refused until the holder of S2 calls Finish.
void TransactionStack::UpdateRefusal() {
    using enum SqliteConnection::Refusal;
    if (abortedWriters_.isEmpty()) {
        connection_.RefuseWrites(None);
        abortedWritersFinished_.Set();
        return;
    }
    abortedWritersFinished_.Reset();
    // Inside a transaction that goes on, a holder's writes would be committed with it.
    const bool goesOn = std::ranges::find(entries_, Kind::Transaction, &Entry::EntryKind) != entries_.end();
    connection_.RefuseWrites(goesOn ? All : OutsideTransactions, refusalReason_);
}

Task<AsyncLockGuard> TransactionStack::LockOnceAbortedWritersFinishedAsync() {
    for (;;) {
        while (!abortedWritersFinished_.IsSet())
            co_await abortedWritersFinished_.WaitAsync();
        // A lock that comes too early is freed at the end of the round, before the next wait.
        AsyncLockGuard lock = co_await transactionLock_.LockAsync();
        // The file may have been closed while this flow queued for the lock.
        if (abortedWriters_.isEmpty())
            co_return lock;
    }
}

// Holds the lock without an entry on the stack, so no transaction of this stack is open while work
// runs. It does not wait for abortedWriters_, so work may run before those holders have finished.
Task<> TransactionStack::RunBetweenTransactionsAsync(UniqueFunction<void()> work) {
    const AsyncLockGuard lock = co_await transactionLock_.LockAsync();
    work();
}

Task<> TransactionStack::RunOutsideEditingSessionsAsync(UniqueFunction<void()> work) {
    std::optional<AsyncLockGuard> lock;
    // An open session fails the call at once, and one that starts during the wait cancels it; in
    // both cases the lock stays empty.
    if (!HasEditingSession()) {
        try {
            lock.emplace(co_await transactionLock_.LockAsync(sessionStarted_.Token()));
        } catch (const OperationCanceledException&) {
        }
    }
    if (!lock)
        throw InvalidOperationException(u"A page that edits data is open, and its changes are not stored until it is "
                                        u"closed: close it first."_s);
    work();
}

// Takes no lock, so transactions of other kinds may be open while work runs. The loop covers a
// background write that starts between the signal and this flow's turn.
Task<> TransactionStack::RunBetweenBackgroundWritesAsync(UniqueFunction<void()> work) {
    while (!noBackgroundWrite_.IsSet())
        co_await noBackgroundWrite_.WaitAsync();
    work();
}

std::shared_ptr<ITransactionDetails> TransactionStack::GetDetails(const QString& id) const {
    // Push and Remove change entries_ under this mutex. The other methods read it without the
    // mutex and so must stay on the thread that makes the changes. A finished id throws, but
    // details fetched earlier live on through the shared pointer.
    const std::lock_guard lock(entriesMutex_);
    const auto entry = std::ranges::find(entries_, id, &Entry::Id);
    if (entry == entries_.end())
        throw InvalidOperationException(Format("Transaction with id {} not found!", id));
    return entry->Details;
}

bool TransactionStack::IsSuppressed(TransactionSource source, TransactionType type) const {
    if (source != TransactionSource::Customizing || type != TransactionType::Read || entries_.empty())
        return false;
    // A savepoint on top counts as the transaction that it lies in: a read that queued for the lock there would wait
    // for the very flow that waits for the read.
    return entries_.back().Source == TransactionSource::Customizing || HasEditingSession();
}

bool TransactionStack::HasEditingSession() const {
    return std::ranges::count(entries_, TransactionType::TransientContext, &Entry::Type) > 0;
}

QString TransactionStack::Push(Entry entry) {
    entry.Id = GuidService().NewGuidAsString();
    entry.Details = std::make_shared<TransactionDetails>();
    QString id;
    {
        const std::lock_guard lock(entriesMutex_);
        id = entries_.emplace_back(std::move(entry)).Id;
    }
    Log::LogTrace("{}", [&] { return DescribeStart(entries_.back()); });
    return id;
}

QString TransactionStack::DescribeStart(const Entry& entry) const {
    QStringList open;
    for (auto other = entries_.rbegin(); other != entries_.rend(); ++other)
        open.append(other->ToString());
    const QString stack = Format("Transactions-And-S.P.-Details-Stack count={} {}", entries_.size(), open.join(u", "));
    switch (entry.EntryKind) {
    case Kind::Suppressed:
        return Format("Db transaction prevented. {}", stack);
    case Kind::Savepoint:
        return Format("Savepoint created {}. {}.", entry.ToString(), stack);
    case Kind::Transaction:
        break;
    }
    return Format("Db transaction started {}. {}.", entry.ToString(), stack);
}

void TransactionStack::Commit(const Entry& entry) {
    if (entry.EntryKind == Kind::Transaction)
        connection_.Commit();
    else
        connection_.ReleaseSavepoint(entry.SavepointName);
    Remove(entry, TransactionFinishType::Commit);
}

void TransactionStack::Rollback(const Entry& entry) {
    // The guard runs even if the SQL fails, so neither the entry nor a transaction's lock outlives
    // a failed rollback. RolledBack is raised after Remove, for savepoints too, as their type is
    // Write.
    const auto cleanUp = qScopeGuard([&] {
        Remove(entry, TransactionFinishType::Rollback);
        if (entry.Type != TransactionType::Read)
            RolledBack.Raise();
    });
    if (entry.EntryKind == Kind::Transaction)
        connection_.Rollback();
    else
        connection_.RollbackToSavepoint(entry.SavepointName);
}

// Savepoints above a real entry end with it in SQLite, so they go as well, while suppressed
// entries stay until their own Finish. With T, S1, a suppressed read and S2 on the stack, removing
// T leaves only the read, and removing the read leaves the other three.
void TransactionStack::Remove(const Entry& entry, TransactionFinishType outcome) {
    std::vector<Entry> remaining;
    bool isAbove = false;
    for (const Entry& other : entries_) {
        if (other.Id == entry.Id) {
            isAbove = entry.EntryKind != Kind::Suppressed;
        } else if (isAbove && other.EntryKind == Kind::Savepoint) {
            Log::LogError("{} ends with {}, which is not the last one on the stack.", other.ToString(),
                          entry.ToString());
            endedEarly_.insert(other.Id, outcome);
            // Nothing commits over an open savepoint, so this is a rollback, and its holder does not know yet.
            abortedWriters_.insert(other.Id);
            if (!abortedWriters_.contains(entry.Id))
                refusalReason_ =
                    Format("{} was rolled back with {} before it was finished.", other.ToString(), entry.ToString());
        } else {
            remaining.push_back(other);
        }
    }
    {
        const std::lock_guard lock(entriesMutex_);
        entries_ = std::move(remaining);
    }
    UpdateRefusal();
    if (entry.EntryKind == Kind::Transaction) {
        // In this order the waiting readers run before the next holder of the lock.
        noBackgroundWrite_.Set();
        heldLock_.Release();
    }
}

void TransactionStack::FinishEndedEntry(const QString& id, TransactionFinishType finishType,
                                        TransactionEntryType entryType) {
    const auto ended = endedEarly_.constFind(id);
    // Whichever way it finishes, the holder now knows that its transaction is gone.
    if (abortedWriters_.remove(id))
        UpdateRefusal();
    if (ended == endedEarly_.cend()) {
        const QString message =
            entries_.empty() ? Format("{} {} ({}) called but no transaction was started / no savepoint created before.",
                                      ActionOf(finishType), NameOf(entryType), id)
                             : Format("Transaction with id {} could not be found", id);
        Log::LogFatal(message);
        throw InvalidOperationException(message);
    }
    // A commit after a rollback throws but keeps the record, so that a rollback by the holder
    // afterwards still passes. That call erases the record, and a further one counts as unknown.
    if (*ended != finishType) {
        throw DatabaseException::New(Format("Transaction with id {} was already {}.", id,
                                            *ended == TransactionFinishType::Commit ? "committed" : "rolled back"));
    }
    endedEarly_.erase(ended);
}

} // namespace Korvid
