#pragma once

#include "database/records/DatabaseRecord.h"
#include "database/rows/LazyCommand.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Korvid {

struct BaseObjectDefinition;

/// The statements on one business-object table as a whole, whatever place of the model its rows belong to. Owned by
/// the database thread.
class FlatObjectCommands {
public:
    /// The full-text index writes a new segment for every statement, which costs many times what a row does.
    static constexpr std::size_t RowsPerInsert = 100;

    FlatObjectCommands(SqliteConnection& connection, const BaseObjectDefinition& table);

    /// The table's own columns, without the system columns.
    const QStringList& Columns() const { return columns_; }

    std::optional<DatabaseRecord> FindAdopted(const QString& uid, int hashNumber);
    /// The downloaded row if there is one, otherwise the adopted one.
    std::optional<DatabaseRecord> FindLatest(const QString& uid, int hashNumber);
    /// The same, or else a row of the uid at any other place.
    std::optional<DatabaseRecord> FindLatestOfUid(const QString& uid, int hashNumber);
    /// The adopted rows whose "$uid" or lookup `column` holds one of the values.
    std::vector<DatabaseRecord> QueryAdopted(const QString& column, const QStringList& values);
    /// The same over the adopted rows and the downloaded updates, these first.
    std::vector<DatabaseRecord> QueryUnlessDeleted(const QString& column, const QStringList& values);

    /// Takes row after row: a value for each of `Columns`, then the status, the uid and the hash number.
    void Insert(SqlValues rows);
    /// Takes a value for each of `Columns`.
    void Update(qint64 id, LocalStatus status, std::vector<Value> values);
    /// Returns whether the row exists.
    bool UpdateColumn(const QString& uid, int hashNumber, LocalStatus status, const QString& column,
                      const Value& value);

    bool HasAdoptedRows();
    bool HasTemporaryRows();
    /// The hash numbers that the downloaded rows have, each once.
    std::vector<int> TemporaryPlaces();
    void DeleteTemporaryRows(int hashNumber);
    /// Deletes the adopted rows that have a downloaded one, and the downloaded deletions.
    void DeleteRowsToBeReplaced();
    /// Deletes the adopted rows and the downloaded deletions. A deletion kept past a full adoption would, at the next
    /// delta, take with it the row of that uid that the full download brought.
    void DeleteAllButDownloadedUpdates();
    void AdoptUpdatedRows();

private:
    using CommandsByColumn = std::unordered_map<QString, LazyCommand>;

    /// `pattern` has "{0}" where the table's name goes.
    LazyCommand Statement(const char* pattern, const QString& first = {}, const QString& second = {}) const;
    LazyCommand& InsertOf(std::size_t rowCount);
    std::optional<DatabaseRecord> Find(LazyCommand& command, const QString& uid, int hashNumber) const;

    SqliteConnection& connection_;
    const BaseObjectDefinition& table_;
    QStringList columns_;

    LazyCommand findAdopted_;
    LazyCommand findLatest_;
    LazyCommand findLatestOfUid_;
    LazyCommand update_;
    LazyCommand hasAdoptedRows_;
    LazyCommand hasTemporaryRows_;
    LazyCommand temporaryPlaces_;
    LazyCommand deleteTemporaryRows_;
    LazyCommand deleteReplacedRows_;
    LazyCommand deleteDeletions_;
    LazyCommand deleteAllAdoptedRows_;
    LazyCommand adoptUpdatedRows_;
    std::unordered_map<std::size_t, LazyCommand> insertsByRowCount_;
    CommandsByColumn queries_;
    CommandsByColumn queriesUnlessDeleted_;
    CommandsByColumn columnUpdates_;
};

/// Throws `ArgumentException` unless rows of the table can be looked up by the column, that is, it is indexed.
void RequireKeyColumn(const BaseObjectDefinition& table, const QString& column);

} // namespace Korvid
