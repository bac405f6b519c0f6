#pragma once

#include "database/sqlite/PreparedSQLiteCommand.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;

namespace Korvid {

/// The connection to one SQLite file and the statements compiled for it. Owned by the database thread.
///
/// The object outlives the file: it opens it on first use and again after `Close`, and its commands then compile
/// themselves anew. Collaborators can therefore keep references to both across a drop or a restore.
class SqliteConnection {
public:
    explicit SqliteConnection(QString path);
    ~SqliteConnection();
    Q_DISABLE_COPY_MOVE(SqliteConnection)

    const QString& Path() const { return path_; }

    /// Opens the file in write-ahead-log mode. Nothing else creates it: any other use of a missing file throws.
    void Create();

    /// Rolls back an open transaction, finalizes every statement and closes the file.
    void Close();

    /// The command for this text, compiled once. The reference is valid for as long as this object. For a text that
    /// is built per call, make a `PreparedSQLiteCommand` on the stack instead.
    PreparedSQLiteCommand& Command(const QString& sql);

    /// Compiles and runs one statement without keeping it. Returns the number of changed rows.
    int Execute(const QString& sql, SqlValues values = {});

    /// False, rather than an error, when there is no file.
    bool TableExists(const QString& name);
    QStringList TableNames();
    QStringList ColumnNames(const QString& table);

    /// A transaction that will write takes the file's write lock at once, so that it cannot fail half-way as busy.
    enum class Intent { Read, Write };

    /// After a full disk or an I/O error SQLite may roll a transaction back by itself. From then until `Rollback`
    /// every write is refused, as it would otherwise be committed on its own. A write is also refused while the file
    /// at the path is no longer the one open, or the one open is write-protected; the file is opened afresh next time.
    void Begin(Intent intent);
    /// Ends the transaction in every case: a commit that fails is rolled back.
    void Commit();
    void Rollback();
    bool IsInTransaction() const { return transactionBegun_; }
    /// Which writes are refused, because a holder's transaction or savepoint was ended for it and its next writes
    /// would land where they do not belong: outside a transaction they would be committed one by one, and inside the
    /// transaction that goes on they would be committed with it.
    enum class Refusal { None, OutsideTransactions, All };
    /// `reason` is the text of the refusal.
    void RefuseWrites(Refusal refusal, QString reason = {});
    /// Throws while writes outside a transaction are refused.
    void RequireWritesOutsideTransactions() const;
    /// Runs statements of the connection's own, such as the set-up of a new file, which no holder's refusal stops.
    void AsConnection(const std::function<void()>& statements);

    /// Savepoints exist inside a transaction only. Returns the name.
    QString CreateSavepoint();
    void ReleaseSavepoint(const QString& name);
    /// Undoes the work since the savepoint and ends it.
    void RollbackToSavepoint(const QString& name);

    /// Runs `work` all or nothing: in a savepoint of the open transaction, or else in a transaction of its own.
    void Atomically(const std::function<void()>& work);

    /// Moves what is committed from the write-ahead log into the file. Does nothing inside a transaction.
    void Checkpoint();

    /// Writes a consistent, self-contained copy of the database to a new file and flushes it to the disk.
    void CopyTo(const QString& path);

private:
    friend class PreparedSQLiteCommand;

    sqlite3* Handle();
    void Open(bool mayCreate);
    bool WasTransactionLost() const;
    void ThrowIfTransactionWasLost() const;
    /// Whether writes still reach the file at `path_`: SQLite writes on into a deleted file in write-ahead-log mode,
    /// and keeps a file that it opened read-only so until it is closed.
    void ThrowIfFileTakesNoWrites();
    /// The check for a statement that writes.
    void ThrowIfWriteWouldBeLost();
    [[noreturn]] void ThrowRefusal() const;

    ThreadAffinity affinity_;
    QString path_;
    sqlite3* handle_ = nullptr;
    bool transactionBegun_ = false;
    Refusal refusal_ = Refusal::None;
    QString refusalReason_;
    quint64 savepointCount_ = 0;
    std::unordered_set<PreparedSQLiteCommand*> commands_;
    std::unordered_map<QString, std::unique_ptr<PreparedSQLiteCommand>> cache_;
};

} // namespace Korvid
