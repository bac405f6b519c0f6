/*
 * Compiles one SQL statement, binds values to it and steps it through SQLite. Each run lives in an
 * `Execution`, which checks the thread and whether writing is allowed, compiles the statement
 * again if the connection has closed since, and resets it at the end. Queries for several rows go
 * through `ForEachRow`, and long key lists are cut into chunks that reuse the statement. The
 * connection holds a set of its commands, so that closing it can finalize them.
 */
#include "database/sqlite/PreparedSQLiteCommand.h"

#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/sqlite/SqliteException.h"

#include <sqlite3.h>

#include <cmath>

namespace Korvid {
namespace {

// SQLite takes a null pointer for NULL. `constData` is never null, so an empty text or blob stays one.
int BindText(sqlite3_stmt* statement, int position, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // `SQLITE_TRANSIENT` makes SQLite take a copy, as `utf8` is gone when this function returns.
    return sqlite3_bind_text64(statement, position, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int position, const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
        return sqlite3_bind_null(statement, position);
    case ValueKind::Bool:
        return sqlite3_bind_int(statement, position, value.AsBool() ? 1 : 0);
    case ValueKind::Int32:
    case ValueKind::Int64:
        return sqlite3_bind_int64(statement, position, value.AsInt64());
    case ValueKind::Double:
        // SQLite would quietly store NULL.
        if (std::isnan(value.AsDouble()))
            throw NotSupportedException(u"Cannot store NaN."_s);
        return sqlite3_bind_double(statement, position, value.AsDouble());
    case ValueKind::DateTime:
        return sqlite3_bind_int64(statement, position, value.AsDateTime().UtcTicks());
    case ValueKind::String:
        return BindText(statement, position, value.AsString());
    case ValueKind::Decimal:
    case ValueKind::Uri:
        return BindText(statement, position, value.ToString());
    case ValueKind::Bytes:
        // SQLite keeps this pointer and copies nothing. The caller's values must therefore live
        // until `~Execution` clears the bindings.
        return sqlite3_bind_blob64(statement, position, value.AsBytes().constData(),
                                   static_cast<sqlite3_uint64>(value.AsBytes().size()), SQLITE_STATIC);
    default:
        throw NotSupportedException(u"Cannot store type: "_s + NameOf(value.Kind()));
    }
}

} // namespace

/// One run of the statement. However it ends, the statement is left reset and without bindings.
class PreparedSQLiteCommand::Execution {
public:
    explicit Execution(PreparedSQLiteCommand& command) : command_(command) {
        command_.connection_.affinity_.Check();
        if (!command_.statement_)
            command_.Compile();
        Q_ASSERT_X(!sqlite3_stmt_busy(command_.statement_), "PreparedSQLiteCommand", "executed from its own row");
        // To SQLite, COMMIT, ROLLBACK and the savepoint statements are read-only, so a transaction
        // can still be ended while writes are refused. BEGIN IMMEDIATE counts as a write and is
        // checked.
        if (!sqlite3_stmt_readonly(command_.statement_)) {
            command_.connection_.ThrowIfWriteWouldBeLost();
            // The check may have opened the file afresh.
            if (!command_.statement_)
                command_.Compile();
        }
    }
    ~Execution() {
        // A query left early, as by `ExecuteScalar` after its first row, would otherwise keep its
        // read open.
        sqlite3_reset(command_.statement_);
        // Without this, a later run with fewer values would see old ones instead of NULL.
        sqlite3_clear_bindings(command_.statement_);
    }
    Q_DISABLE_COPY_MOVE(Execution)

    void Bind(SqlValues values) {
        int position = 0;
        for (const Value& value : values) {
            // Positions start at 1: of two values, the first goes to 1 and the second to 2. A
            // value beyond the last parameter gives `SQLITE_RANGE` and throws.
            if (const int result = BindValue(command_.statement_, ++position, value); result != SQLITE_OK)
                command_.ThrowError(result);
        }
    }

    /// Whether the step produced a row.
    bool Step() {
        const int result = sqlite3_step(command_.statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            command_.ThrowError(result);
        return result == SQLITE_ROW;
    }

private:
    PreparedSQLiteCommand& command_;
};

PreparedSQLiteCommand::PreparedSQLiteCommand(SqliteConnection& connection, QString commandText)
    : connection_(connection), commandText_(std::move(commandText)) {
    // Compiled before it is registered: if this throws, no destructor runs to take the pointer out
    // of `commands_` again.
    Compile();
    connection_.commands_.insert(this);
}

PreparedSQLiteCommand::~PreparedSQLiteCommand() {
    FinalizeStatement();
    connection_.commands_.erase(this);
}

int PreparedSQLiteCommand::ExecuteNonQuery(SqlValues values) {
    Execution execution(*this);
    execution.Bind(values);
    if (execution.Step())
        throw SqliteException(SQLITE_ROW, u"Row"_s, commandText_);
    return sqlite3_changes(connection_.Handle());
}

qint64 PreparedSQLiteCommand::ExecuteScalar(SqlValues values) {
    Execution execution(*this);
    execution.Bind(values);
    if (!execution.Step())
        return 0;
    // A NULL is not taken for 0: `SELECT MAX(x)` over an empty table yields one row holding NULL
    // and so throws.
    if (const std::optional<qint64> value = SqliteRow(statement_).IntegerAt(0))
        return *value;
    throw FormatException(u"The query gave NULL instead of a number: "_s + commandText_);
}

void PreparedSQLiteCommand::ForEachRow(SqlValues values, const std::function<void(const SqliteRow&)>& visit,
                                       const CancellationToken& cancellation) {
    Execution execution(*this);
    execution.Bind(values);
    // One object serves every row, as it reads whatever row the statement stands on. `visit` must
    // copy what it wants to keep.
    const SqliteRow row(statement_);
    while (execution.Step()) {
        cancellation.ThrowIfCancellationRequested();
        visit(row);
    }
}

QStringList PreparedSQLiteCommand::ExecuteTextQuery(SqlValues values, const CancellationToken& cancellation) {
    QStringList texts;
    ForEachRow(values, [&](const SqliteRow& row) { texts.append(row.TextAt(0)); }, cancellation);
    return texts;
}

int PreparedSQLiteCommand::ExecuteNonQueryInChunks(const QStringList& keys, const CancellationToken& cancellation) {
    int changedRows = 0;
    ForEachChunk(keys, [&](SqlValues chunk) {
        cancellation.ThrowIfCancellationRequested();
        changedRows += ExecuteNonQuery(chunk);
    });
    return changedRows;
}

void PreparedSQLiteCommand::ForEachChunk(QStringList keys, const std::function<void(SqlValues)>& run) {
    keys.removeDuplicates();
    std::vector<Value> chunk;
    // With a chunk size of 100, 250 keys give runs of 100, 100 and 50 values, and no keys give no
    // run. In the last run the other 50 placeholders are NULL, which matches nothing in an `IN`
    // list but would make `NOT IN` true for no row.
    for (qsizetype start = 0; start < keys.size(); start += Sql::ChunkSize) {
        chunk.assign(keys.begin() + start, keys.begin() + std::min(start + Sql::ChunkSize, keys.size()));
        run(chunk);
    }
}

void PreparedSQLiteCommand::Compile() {
    const QByteArray sql = commandText_.toUtf8();
    const char* rest = nullptr;
    const int result = sqlite3_prepare_v2(connection_.Handle(), sql.constData(), -1, &statement_, &rest);
    if (result != SQLITE_OK)
        ThrowError(result);
    // SQLite would compile the first statement and ignore the others.
    if (!statement_ || !QByteArrayView(rest, sql.cend()).trimmed().isEmpty()) {
        // `DELETE FROM a; DELETE FROM b` leaves its second part in `rest`, while a closing
        // semicolon or trailing blanks leave nothing. An empty text compiles to a null statement.
        FinalizeStatement();
        throw ArgumentException(u"A command takes exactly one statement: "_s + commandText_);
    }
}

void PreparedSQLiteCommand::FinalizeStatement() {
    sqlite3_finalize(std::exchange(statement_, nullptr));
}

void PreparedSQLiteCommand::ThrowError(int result) const {
    // The message belongs to the latest call on the connection, so it is read before `~Execution`
    // resets the statement.
    QString message = QString::fromUtf8(sqlite3_errmsg(connection_.Handle()));
    // The connection gives extended codes, such as SQLITE_ERROR_MISSING_COLLSEQ.
    if ((result & 0xff) == SQLITE_ERROR)
        message += u" in command: \n"_s + commandText_;
    throw SqliteException(result, message, commandText_);
}

} // namespace Korvid
