/*
 * Runs the SQL of one business-object table, whose rows are addressed by uid, hash number and
 * local status. Status 0 marks an adopted row, and a higher one a temporary row: 1 for an update,
 * 2 for a deletion. Statements with a fixed text are set up in the constructor; those that depend
 * on a column or a row count are made at first use and kept. To take over temporary rows, the rows
 * they replace and the deletions go first, and then the updates are adopted.
 */
#include "database/rows/FlatObjectCommands.h"

#include "database/model/BaseObjectDefinition.h"
#include "database/sqlite/SqlText.h"
#include "database/tables/Table.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

using namespace DatabaseConstants;

// Each row given to Insert ends with these values in this order, after the values of the table's
// own columns.
const QStringList InsertedSystemColumns{LocalStatusColumnName, UidColumnName, HashNumberColumnName};

// Columns a and b give two assignments joined by a comma, each with its own placeholder, so values
// are bound in the order of the columns.
QString Assignments(const QStringList& columns) {
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(Sql::Identifier(column) + u" = ?"_s);
    return assignments.join(u", ");
}

} // namespace

// SQLite uses the index of the downloaded rows only where a statement repeats its condition, "`$localStatus` > 0".
// "OR FAIL" spares a statement over many rows a journal of its own: the transaction is what undoes a failure.
FlatObjectCommands::FlatObjectCommands(SqliteConnection& connection, const BaseObjectDefinition& table)
    : connection_(connection),
      table_(table),
      columns_(Table::FromDefinition(table).ColumnNames()),
      findAdopted_(Statement("SELECT * FROM {0} WHERE `$uid` = ? AND `$hashNumber` = ? AND `$localStatus` = 0")),
      findLatest_(
          Statement("SELECT * FROM {0} WHERE `$uid` = ? AND `$hashNumber` = ? ORDER BY `$localStatus` DESC LIMIT 1")),
      findLatestOfUid_(Statement("SELECT * FROM {0} WHERE `$uid` = ?1 "
                                 "ORDER BY `$hashNumber` = ?2 DESC, `$localStatus` DESC LIMIT 1")),
      update_(
          Statement("UPDATE {0} SET {1} WHERE `$id` = ?", Assignments(columns_ + QStringList{LocalStatusColumnName}))),
      hasAdoptedRows_(Statement("SELECT EXISTS (SELECT 1 FROM {0} WHERE `$localStatus` = 0)")),
      hasTemporaryRows_(Statement("SELECT EXISTS (SELECT 1 FROM {0} WHERE `$localStatus` > 0)")),
      temporaryPlaces_(Statement("SELECT DISTINCT `$hashNumber` FROM {0} WHERE `$localStatus` > 0")),
      deleteTemporaryRows_(Statement("DELETE FROM {0} WHERE `$localStatus` > 0 AND `$hashNumber` = ?")),
      deleteReplacedRows_(Statement("DELETE FROM {0} WHERE `$id` IN ("
                                    "SELECT adopted.`$id` FROM {0} AS staged CROSS JOIN {0} AS adopted "
                                    "WHERE staged.`$localStatus` > 0 AND adopted.`$localStatus` = 0 "
                                    "AND adopted.`$uid` = staged.`$uid` "
                                    "AND adopted.`$hashNumber` = staged.`$hashNumber`)")),
      deleteDeletions_(Statement("DELETE FROM {0} WHERE `$localStatus` > 0 AND `$localStatus` = 2")),
      deleteAllAdoptedRows_(Statement("DELETE FROM {0} WHERE `$localStatus` = 0")),
      adoptUpdatedRows_(
          Statement("UPDATE OR FAIL {0} SET `$localStatus` = 0 WHERE `$localStatus` > 0 AND `$localStatus` = 1")) {}

std::optional<DatabaseRecord> FlatObjectCommands::FindAdopted(const QString& uid, int hashNumber) {
    return Find(findAdopted_, uid, hashNumber);
}

// The highest status wins: a deletion comes before an update, and an update before the adopted
// row. A deletion is returned as a record with that status, not as an empty result.
std::optional<DatabaseRecord> FlatObjectCommands::FindLatest(const QString& uid, int hashNumber) {
    return Find(findLatest_, uid, hashNumber);
}

// The hash number is a preference here, not a condition. With an adopted row at 5 and a deletion
// at 7, asking for 5 gives the adopted row, because the match sorts before the status; asking for
// 6 gives the deletion.
std::optional<DatabaseRecord> FlatObjectCommands::FindLatestOfUid(const QString& uid, int hashNumber) {
    return Find(findLatestOfUid_, uid, hashNumber);
}

std::vector<DatabaseRecord> FlatObjectCommands::QueryAdopted(const QString& column, const QStringList& values) {
    // The column becomes part of the SQL text, so it is checked before its statement is built.
    // Later calls find the statement in the map, which only holds columns that passed.
    if (!queries_.contains(column)) {
        RequireKeyColumn(table_, column);
        queries_.emplace(column, Statement("SELECT * FROM {0} WHERE `$localStatus` = 0 AND {1} IN ({2})",
                                           Sql::Identifier(column), Sql::Placeholders()));
    }
    return queries_.at(column)->ExecuteQueryInChunks(
        values, [&](const SqliteRow& row) { return DatabaseRecord::FromRow(table_.Name, row); });
}

// Reads adopted rows and temporary updates, so an object with both comes twice. Within one run of
// the statement the update comes before the adopted row.
std::vector<DatabaseRecord> FlatObjectCommands::QueryUnlessDeleted(const QString& column, const QStringList& values) {
    if (!queriesUnlessDeleted_.contains(column)) {
        RequireKeyColumn(table_, column);
        queriesUnlessDeleted_.emplace(column, Statement("SELECT * FROM {0} WHERE `$localStatus` < 2 AND {1} IN ({2}) "
                                                        "ORDER BY `$localStatus` DESC",
                                                        Sql::Identifier(column), Sql::Placeholders()));
    }
    return queriesUnlessDeleted_.at(column)->ExecuteQueryInChunks(
        values, [&](const SqliteRow& row) { return DatabaseRecord::FromRow(table_.Name, row); });
}

// Takes the values of all rows in one flat sequence, which must consist of whole rows of this
// width.
void FlatObjectCommands::Insert(SqlValues rows) {
    const std::size_t width = columns_.size() + InsertedSystemColumns.size();
    std::size_t done = 0;
    // The largest statement goes first and the smaller ones take the rest. If RowsPerInsert were
    // 100, 234 rows would go as two statements of 100, three of 10 and four of 1.
    for (const std::size_t rowCount : {RowsPerInsert, RowsPerInsert / 10, std::size_t(1)}) {
        const std::size_t count = rowCount * width;
        // A row count that needs more parameters than allowed is skipped, and the next smaller one
        // takes its rows.
        for (; count <= Sql::MaxParameters && rows.size() - done >= count; done += count)
            InsertOf(rowCount)->ExecuteNonQuery(SqlValues(rows.data() + done, count));
    }
}

void FlatObjectCommands::Update(qint64 id, LocalStatus status, std::vector<Value> values) {
    // The status fills the last assignment and the id the condition, so the values passed in must
    // match the table's columns in number and order.
    values.insert(values.end(), {int(status), id});
    update_->ExecuteNonQuery(values);
}

bool FlatObjectCommands::UpdateColumn(const QString& uid, int hashNumber, LocalStatus status, const QString& column,
                                      const Value& value) {
    if (!columnUpdates_.contains(column)) {
        columnUpdates_.emplace(
            column, Statement("UPDATE {0} SET {1} WHERE `$uid` = ? AND `$hashNumber` = ? AND `$localStatus` = ?",
                              Assignments({column})));
    }
    // The status is part of the condition and is not changed. The result is false when no row has
    // this uid, hash number and status.
    return columnUpdates_.at(column)->ExecuteNonQuery({value, uid, hashNumber, int(status)}) > 0;
}

bool FlatObjectCommands::HasAdoptedRows() {
    return hasAdoptedRows_->ExecuteScalar() != 0;
}

bool FlatObjectCommands::HasTemporaryRows() {
    return hasTemporaryRows_->ExecuteScalar() != 0;
}

// Gives each hash number that has temporary rows once; DeleteTemporaryRows clears one such number
// at a time.
std::vector<int> FlatObjectCommands::TemporaryPlaces() {
    return temporaryPlaces_->ExecuteQuery({}, [](const SqliteRow& row) { return int(row.At(0).AsInt64()); });
}

void FlatObjectCommands::DeleteTemporaryRows(int hashNumber) {
    deleteTemporaryRows_->ExecuteNonQuery({hashNumber});
}

void FlatObjectCommands::DeleteRowsToBeReplaced() {
    // This must run before the deletions are removed, because a deletion also marks its adopted
    // row for removal. In the other order, the adopted row of a deleted object would find no
    // partner and stay.
    deleteReplacedRows_->ExecuteNonQuery();
    deleteDeletions_->ExecuteNonQuery();
}

// Removes adopted rows whether or not a temporary row replaces them, so only temporary updates are
// left, ready for AdoptUpdatedRows.
void FlatObjectCommands::DeleteAllButDownloadedUpdates() {
    deleteAllAdoptedRows_->ExecuteNonQuery();
    deleteDeletions_->ExecuteNonQuery();
}

// Belongs after one of the two deleting methods. An adopted row still in place would otherwise
// share uid, hash number and status 0 with the row that replaces it.
void FlatObjectCommands::AdoptUpdatedRows() {
    adoptUpdatedRows_->ExecuteNonQuery();
}

// The table name fills {0} and the two texts fill {1} and {2}; a pattern may leave out those it
// does not need. The pattern is only known at run time, hence the runtime wrapper.
LazyCommand FlatObjectCommands::Statement(const char* pattern, const QString& first, const QString& second) const {
    return {connection_, Format(fmt::runtime(pattern), Sql::Identifier(table_.Name), first, second)};
}

LazyCommand& FlatObjectCommands::InsertOf(std::size_t rowCount) {
    if (!insertsByRowCount_.contains(rowCount)) {
        const QStringList columns = columns_ + InsertedSystemColumns;
        // Repeats one bracketed group of placeholders for each row: 10 rows of 6 columns take 60
        // parameters.
        const QStringList rows(qsizetype(rowCount), Format("({})", Sql::Placeholders(columns.size())));
        insertsByRowCount_.emplace(rowCount, Statement("INSERT OR FAIL INTO {0} ({1}) VALUES {2}",
                                                       Sql::Identifiers(columns), rows.join(u',')));
    }
    return insertsByRowCount_.at(rowCount);
}

std::optional<DatabaseRecord> FlatObjectCommands::Find(LazyCommand& command, const QString& uid, int hashNumber) const {
    std::optional<DatabaseRecord> found;
    // Each row overwrites the one before, so the statement has to give at most one. The uid is
    // bound first and the hash number second, an order that all three finding statements keep.
    command->ForEachRow({uid, hashNumber},
                        [&](const SqliteRow& row) { found = DatabaseRecord::FromRow(table_.Name, row); });
    return found;
}

// The uid column is tested by name, and any other column has to be a lookup of the table.
void RequireKeyColumn(const BaseObjectDefinition& table, const QString& column) {
    if (column != UidColumnName && !table.Lookups.Contains(column))
        throw ArgumentException(Format("'{}' has no lookup '{}' to query by.", table.Name, column));
}

} // namespace Korvid
