#pragma once

namespace Korvid {

class BusinessModel;
class SqliteConnection;

/// Creates and drops what a business model puts into the file: its tables, their full-text tables and triggers, and
/// their indices. Owned by the database thread. Every operation can be repeated, and none opens a transaction.
class BusinessTables {
public:
    explicit BusinessTables(SqliteConnection& connection) : connection_(connection) {}

    /// Without triggers and lookup indices: the first download is faster when both are built after it.
    void CreateTablesWithFts(const BusinessModel& model);

    /// Drops everything but the meta tables. Throws `CorruptDatabaseException`.
    void RemoveDataTables();

    /// Throws `CorruptDatabaseException`.
    void DropFtsTables();
    void RebuildFtsTables(const BusinessModel& model);
    void CreateFtsTriggers(const BusinessModel& model);
    void DropAndRecreateFtsTables(const BusinessModel& model);

    void CreateIndices(const BusinessModel& model);
    void DropIndices(const BusinessModel& model);

private:
    SqliteConnection& connection_;
};

} // namespace Korvid
