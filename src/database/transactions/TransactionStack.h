#pragma once

#include "database/facades/ITransactionDetails.h"
#include "database/transactions/DatabaseSeal.h"
#include "database/transactions/TransactionTypes.h"
#include "framework/events/Event.h"
#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/LifetimeBound.h"

#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>
#include <vector>

namespace Korvid {

class SqliteConnection;

/// Shares the one transaction that a connection can have among independent flows. Owned by the database thread.
///
/// A transaction holds the transaction lock from its start to its end, however long its holder awaits in between,
/// and gives it back on every path. Savepoints nest in the running transaction.
class TransactionStack : public LifetimeBound {
public:
    explicit TransactionStack(SqliteConnection& connection) : connection_(connection) {}

    /// These two give the id with which to finish.
    Task<QString> StartTransactionAsync(TransactionSource source, TransactionType type, bool breakSeal);
    Task<QString> CreateSavepointAsync();

    /// What cannot be committed is rolled back. Rolling back what was rolled back on the holder's behalf succeeds.
    ///
    /// Nothing is committed while a savepoint inside it is open, since that would commit part of the savepoint's work:
    /// the refusal leaves everything open. A rollback also ends the savepoints inside it, and until their holders have
    /// finished them, their next writes are refused as those of `AbortAll` are.
    void Finish(const QString& id, TransactionFinishType finishType,
                TransactionEntryType entryType = TransactionEntryType::Transaction);

    /// Rolls back whatever is open, because the file is about to go. The holders learn of it when they commit, and
    /// until each holder of a write or savepoint has finished, no write runs outside a transaction: its next ones
    /// would otherwise land one by one in the file that comes next. Nor does a transaction start until then, as they
    /// would land in that one and be committed with it, half a save without the rest.
    void AbortAll();

    /// Queues for the transaction lock and runs `work` while it holds it.
    Task<> RunBetweenTransactionsAsync(UniqueFunction<void()> work);
    /// As `RunBetweenTransactionsAsync`, but refused while an editing session holds the lock, or once one takes it
    /// first: a session lasts as long as its page, and whoever waited for `work` would wait with nothing that says why.
    Task<> RunOutsideEditingSessionsAsync(UniqueFunction<void()> work);
    /// Runs `work` as soon as no `Background` write transaction is open, inside any other.
    Task<> RunBetweenBackgroundWritesAsync(UniqueFunction<void()> work);

    /// Complete once a flow waits for the transaction lock, or once none does. Any thread.
    Task<> SomeoneWaitsAsync(const CancellationToken& token) { return transactionLock_.SomeoneWaitsAsync(token); }
    Task<> NobodyWaitsAsync(const CancellationToken& token) { return transactionLock_.NobodyWaitsAsync(token); }

    /// Any thread.
    std::shared_ptr<ITransactionDetails> GetDetails(const QString& id) const;
    /// Any thread.
    DatabaseSeal& Seal() { return seal_; }

    /// Raised after writes may have been undone.
    Event<> RolledBack;

private:
    enum class Kind {
        Transaction,
        Savepoint,
        /// A script's read inside a script's transaction, which would wait for ever for its own flow's lock.
        Suppressed,
    };

    struct Entry {
        QString ToString() const;

        Kind EntryKind;
        TransactionSource Source;
        TransactionType Type;
        QString SavepointName = {};
        QString Id = {};
        std::shared_ptr<ITransactionDetails> Details = {};
        /// Set as the entry is finished.
        std::optional<TransactionFinishType> FinishType = {};
    };

    /// The transaction lock, once no holder of a write that was ended on its behalf is left.
    Task<AsyncLockGuard> LockOnceAbortedWritersFinishedAsync();
    bool IsSuppressed(TransactionSource source, TransactionType type) const;
    bool HasEditingSession() const;
    QString Push(Entry entry);
    /// The entry is on top.
    QString DescribeStart(const Entry& entry) const;
    void Commit(const Entry& entry);
    void Rollback(const Entry& entry);
    /// Also removes the savepoints above the entry, which SQLite ends with it.
    void Remove(const Entry& entry, TransactionFinishType outcome);
    void FinishEndedEntry(const QString& id, TransactionFinishType finishType, TransactionEntryType entryType);
    /// The holder of `id` writes nothing until it has finished it.
    void EndOnHoldersBehalf(const QString& id);
    /// Tells the connection which writes the unfinished holders of ended entries make it refuse.
    void UpdateRefusal();

    SqliteConnection& connection_;
    DatabaseSeal seal_;
    AsyncMutex transactionLock_;
    AsyncLockGuard heldLock_;
    AsyncEvent noBackgroundWrite_{true};
    /// Cancelled as an editing session takes the lock, and replaced.
    CancellationSource sessionStarted_;

    /// Guards changes of `entries_` against `GetDetails`.
    mutable std::mutex entriesMutex_;
    /// The open entries, oldest first.
    std::vector<Entry> entries_;
    /// What became of the entries that ended before their holders finished them.
    QHash<QString, TransactionFinishType> endedEarly_;
    /// The holders of writes and savepoints that were ended on their behalf and that have not finished yet.
    QSet<QString> abortedWriters_;
    /// Why their writes are refused.
    QString refusalReason_;
    /// Set while `abortedWriters_` is empty.
    AsyncEvent abortedWritersFinished_{true};
};

} // namespace Korvid
