#pragma once

#include "database/sqlite/SqliteRow.h"
#include "foundation/values/Value.h"
#include "framework/tasks/Cancellation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

struct sqlite3_stmt;

namespace Korvid {

class SqliteConnection;

/// The parameter values of one execution: a view of a braced list or of any contiguous container of values.
class SqlValues : public std::span<const Value> {
public:
    using span::span;
    SqlValues(std::initializer_list<Value> values) : span(values.begin(), values.size()) {}
};

/// For a column in which an absent text is NULL.
inline Value TextOrNull(const QString& text) {
    return text.isEmpty() ? Value::Null() : Value(text);
}

/// One SQL statement, compiled once and executed any number of times. Owned by the database thread.
///
/// The n-th value is bound to the n-th parameter, and parameters without a value are NULL. Undefined is stored as
/// NULL, a bool as 1 or 0, a decimal or URI as its invariant text and an instant as its UTC ticks; other kinds are
/// refused. Every failure of SQLite is a `SqliteException`, also one that occurs after some rows were read.
class PreparedSQLiteCommand {
public:
    PreparedSQLiteCommand(SqliteConnection& connection, QString commandText);
    ~PreparedSQLiteCommand();
    Q_DISABLE_COPY_MOVE(PreparedSQLiteCommand)

    const QString& CommandText() const { return commandText_; }

    /// Returns the number of changed rows.
    int ExecuteNonQuery(SqlValues values = {});

    /// The integer in the first column of the first row, or 0 when there is no row.
    qint64 ExecuteScalar(SqlValues values = {});

    /// `visit` must not execute this same command.
    void ForEachRow(SqlValues values, const std::function<void(const SqliteRow&)>& visit,
                    const CancellationToken& cancellation = {});

    /// One element per row, made by `read(const SqliteRow&)`.
    template <class Read>
    auto ExecuteQuery(SqlValues values, Read read, const CancellationToken& cancellation = {}) {
        std::vector<std::invoke_result_t<Read&, const SqliteRow&>> rows;
        ForEachRow(values, [&](const SqliteRow& row) { rows.push_back(read(row)); }, cancellation);
        return rows;
    }

    /// The first column of every row as text.
    QStringList ExecuteTextQuery(SqlValues values = {}, const CancellationToken& cancellation = {});

    /// For a statement whose only parameters are `Sql::Placeholders()`: runs it once per chunk of the keys. A key that
    /// is given twice counts once.
    int ExecuteNonQueryInChunks(const QStringList& keys, const CancellationToken& cancellation = {});

    /// As `ExecuteNonQueryInChunks`; the rows come in chunk order.
    template <class Read>
    auto ExecuteQueryInChunks(const QStringList& keys, Read read, const CancellationToken& cancellation = {}) {
        std::vector<std::invoke_result_t<Read&, const SqliteRow&>> rows;
        ForEachChunk(keys, [&](SqlValues chunk) {
            ForEachRow(chunk, [&](const SqliteRow& row) { rows.push_back(read(row)); }, cancellation);
        });
        return rows;
    }

    /// For a statement that has other parameters besides the keys. Each key is in one chunk only, at its first place:
    /// one that fell into two chunks would give its rows twice.
    static void ForEachChunk(QStringList keys, const std::function<void(SqlValues)>& run);

private:
    friend class SqliteConnection;
    class Execution;

    void Compile();
    void FinalizeStatement();
    [[noreturn]] void ThrowError(int result) const;

    SqliteConnection& connection_;
    QString commandText_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace Korvid
