#include "database/sqlite/SqliteConnection.h"

#include "database/sqlite/SqliteException.h"
#include "framework/errors/FailureReport.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

namespace Korvid {
namespace {

/// The first version with RETURNING.
constexpr int MinimumLibraryVersion = 3035000;

/// Only another process, such as a diagnostic tool, can hold the file, and then only briefly.
constexpr int BusyTimeoutMs = 5000;

constexpr auto ConnectionSettings =
    // In write-ahead-log mode anything less leaves the last commits to the page cache, where a power cut loses them.
    "PRAGMA synchronous = FULL;"
    // 16 MB keeps the upper levels of the indices in memory during a large download.
    "PRAGMA cache_size = -16384;"
    // Gives the space back after the log has grown to hold one large transaction.
    "PRAGMA journal_size_limit = 16777216;";

} // namespace

SqliteConnection::SqliteConnection(QString path) : path_(std::move(path)) {}

SqliteConnection::~SqliteConnection() {
    Close();
    cache_.clear();
    Q_ASSERT_X(commands_.empty(), "SqliteConnection", "a command outlives its connection");
}

void SqliteConnection::Create() {
    Close();
    Open(true);
    AsConnection([&] { PreparedSQLiteCommand(*this, u"PRAGMA journal_mode = WAL"_s).ExecuteTextQuery(); });
}

void SqliteConnection::Close() {
    for (PreparedSQLiteCommand* command : commands_)
        command->FinalizeStatement();
    sqlite3_close(std::exchange(handle_, nullptr));
    transactionBegun_ = false;
}

sqlite3* SqliteConnection::Handle() {
    affinity_.Check();
    if (!handle_)
        Open(false);
    return handle_;
}

void SqliteConnection::Open(bool mayCreate) {
    if (sqlite3_libversion_number() < MinimumLibraryVersion) {
        throw NotSupportedException(u"SqLite version < 3.35.0 is not supported. An update of your operating system "
                                    "possibly could resolve this issue."_s);
    }

    // One thread owns the connection, so SQLite's own mutex would only cost time.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE | (mayCreate ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(QFile::encodeName(path_).constData(), &handle, flags, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(handle, BusyTimeoutMs);
        result = sqlite3_exec(handle, ConnectionSettings, nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_close(handle);
        throw SqliteException(result, Format("{}: {}", reason, path_));
    }
    handle_ = handle;
}

PreparedSQLiteCommand& SqliteConnection::Command(const QString& sql) {
    if (const auto cached = cache_.find(sql); cached != cache_.end())
        return *cached->second;
    return *cache_.emplace(sql, std::make_unique<PreparedSQLiteCommand>(*this, sql)).first->second;
}

int SqliteConnection::Execute(const QString& sql, SqlValues values) {
    return PreparedSQLiteCommand(*this, sql).ExecuteNonQuery(values);
}

bool SqliteConnection::TableExists(const QString& name) {
    if (!handle_ && !QFile::exists(path_))
        return false;
    return Command(u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s).ExecuteScalar({name}) > 0;
}

QStringList SqliteConnection::TableNames() {
    return Command(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s).ExecuteTextQuery();
}

QStringList SqliteConnection::ColumnNames(const QString& table) {
    return Command(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s).ExecuteTextQuery({table});
}

void SqliteConnection::Begin(Intent intent) {
    Q_ASSERT(!transactionBegun_);
    if (intent == Intent::Write)
        ThrowIfFileTakesNoWrites();
    AsConnection([&] { Command(intent == Intent::Write ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s).ExecuteNonQuery(); });
    transactionBegun_ = true;
}

void SqliteConnection::Commit() {
    try {
        ThrowIfTransactionWasLost();
        Command(u"COMMIT"_s).ExecuteNonQuery();
        transactionBegun_ = false;
    } catch (...) {
        Rollback();
        throw;
    }
}

void SqliteConnection::Rollback() {
    const bool isOpen = transactionBegun_ && !WasTransactionLost();
    transactionBegun_ = false;
    if (!isOpen)
        return;
    try {
        Command(u"ROLLBACK"_s).ExecuteNonQuery();
    } catch (...) {
        // Closing discards the transaction just as well, and leaves nothing open for the next one to run into.
        ReportFailure(u"Rolling back failed; the database is reopened."_s, std::current_exception());
        Close();
    }
}

QString SqliteConnection::CreateSavepoint() {
    Q_ASSERT(transactionBegun_);
    ThrowIfTransactionWasLost();
    const QString name = Format("S{}", ++savepointCount_);
    Execute(u"SAVEPOINT "_s + name);
    return name;
}

void SqliteConnection::ReleaseSavepoint(const QString& name) {
    ThrowIfTransactionWasLost();
    Execute(u"RELEASE "_s + name);
}

void SqliteConnection::RollbackToSavepoint(const QString& name) {
    if (WasTransactionLost())
        return;
    try {
        Execute(u"ROLLBACK TO "_s + name);
        Execute(u"RELEASE "_s + name);
    } catch (...) {
        // Work that should be undone must not be committed with the rest, so the whole transaction is given up.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteConnection::Atomically(const std::function<void()>& work) {
    const bool isNested = transactionBegun_;
    QString savepoint;
    if (isNested) {
        savepoint = CreateSavepoint();
    } else {
        // A transaction of its own would commit what is refused outside one.
        RequireWritesOutsideTransactions();
        Begin(Intent::Write);
    }

    try {
        work();
    } catch (...) {
        isNested ? RollbackToSavepoint(savepoint) : Rollback();
        throw;
    }
    isNested ? ReleaseSavepoint(savepoint) : Commit();
}

void SqliteConnection::Checkpoint() {
    if (!transactionBegun_)
        AsConnection([&] { PreparedSQLiteCommand(*this, u"PRAGMA wal_checkpoint(TRUNCATE)"_s).ExecuteScalar(); });
}

void SqliteConnection::CopyTo(const QString& path) {
    Q_ASSERT(!transactionBegun_);
    SqliteConnection copy(path);
    copy.Open(true);
    if (sqlite3_backup* backup = sqlite3_backup_init(copy.handle_, "main", Handle(), "main")) {
        const int result = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (result != SQLITE_DONE)
            throw SqliteException(result, QString::fromUtf8(sqlite3_errstr(result)));
    } else {
        throw SqliteException(sqlite3_extended_errcode(copy.handle_), QString::fromUtf8(sqlite3_errmsg(copy.handle_)));
    }
}

bool SqliteConnection::WasTransactionLost() const {
    return transactionBegun_ && sqlite3_get_autocommit(handle_) != 0;
}

void SqliteConnection::ThrowIfFileTakesNoWrites() {
    // A file system that cannot tell leaves the answer at 0.
    int hasMoved = 0;
    sqlite3_file_control(Handle(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    if (hasMoved) {
        Close();
        throw SqliteException(SQLITE_READONLY_DBMOVED,
                              Format("The database file was deleted or replaced while it was open: {}", path_));
    }
    if (sqlite3_db_readonly(handle_, "main") != 1)
        return;
    // The protection may have gone since the file was opened.
    Close();
    if (sqlite3_db_readonly(Handle(), "main") == 1) {
        Close();
        throw SqliteException(SQLITE_READONLY, Format("The database file is write-protected: {}", path_));
    }
}

void SqliteConnection::RefuseWrites(Refusal refusal, QString reason) {
    refusal_ = refusal;
    refusalReason_ = std::move(reason);
}

void SqliteConnection::AsConnection(const std::function<void()>& statements) {
    const Refusal refusal = std::exchange(refusal_, Refusal::None);
    const auto restore = qScopeGuard([&] { refusal_ = refusal; });
    statements();
}

void SqliteConnection::ThrowIfWriteWouldBeLost() {
    ThrowIfTransactionWasLost();
    if (refusal_ == Refusal::All)
        ThrowRefusal();
    // A transaction has been checked when it began.
    if (transactionBegun_)
        return;
    RequireWritesOutsideTransactions();
    ThrowIfFileTakesNoWrites();
}

void SqliteConnection::RequireWritesOutsideTransactions() const {
    if (refusal_ != Refusal::None)
        ThrowRefusal();
}

void SqliteConnection::ThrowRefusal() const {
    throw SqliteException(SQLITE_ABORT_ROLLBACK, refusalReason_);
}

void SqliteConnection::ThrowIfTransactionWasLost() const {
    if (WasTransactionLost())
        throw SqliteException(SQLITE_ABORT_ROLLBACK, u"The transaction was rolled back after an earlier error."_s);
}

} // namespace Korvid
