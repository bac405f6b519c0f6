#include "database/schema/Migration.h"

#include "database/metadata/MetadataStore.h"
#include "database/model/BusinessModel.h"
#include "database/schema/DatabaseConstants.h"
#include "database/schema/MetaTables.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/sqlite/SqliteException.h"
#include "database/tables/BusinessTables.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

namespace Korvid::Migration {
namespace {

using DatabaseConstants::RequiredVersion;

/// How a step that adds columns reports itself: the first one names only the columns, the later ones the table too.
enum class ColumnReport { ColumnsOnly, WithTable };

/// Adds the columns that `table` lacks: a file that an earlier client left mid-migration has some of them already.
void AddColumns(SqliteConnection& connection, const Table& table, const std::vector<Column>& columns,
                ColumnReport report = ColumnReport::WithTable) {
    const QStringList existing = connection.ColumnNames(table.TableName);
    std::vector<Column> missing;
    for (const Column& column : columns) {
        if (existing.contains(column.ColumnName))
            Log::LogWarn("Column '{}' already exists.", column.ColumnName);
        else
            missing.push_back(column);
    }
    if (missing.empty()) {
        Log::LogWarn("All columns that have to be added already exist.");
        return;
    }
    QStringList names;
    for (const Column& column : missing)
        names.append(column.ColumnName);
    const bool withTable = report == ColumnReport::WithTable;
    if (withTable)
        Log::LogInfo("Updating table: {}", table.TableName);
    Log::LogInfo("Creating columns: {}", names.join(u", "));
    for (const Column& column : missing) {
        connection.Execute(
            Format("ALTER TABLE {} ADD {}", Sql::Identifier(table.TableName), Column::ParseColumns({column})));
    }
    Log::LogInfo(withTable ? "Successfully updated table." : "Columns successfully created.");
}

/// The search tables are derived from the stored model. One that this client cannot read leaves them as they are:
/// the next set-up or reset of the model builds them, and the file's changes are not given up for them.
void RecreateSearchTables(SqliteConnection& connection, MetadataStore& metadata) {
    std::shared_ptr<const BusinessModel> model;
    try {
        model = metadata.Model();
    } catch (...) {
        // A disk that fails the read postpones the migration as it does every other step.
        if (IsPassingFailure(std::current_exception()))
            throw;
        Log::LogErrorException(std::current_exception(), u"The stored model cannot be read; the search tables stay."_s);
        return;
    }
    BusinessTables(connection).DropAndRecreateFtsTables(*model);
}

void CreateFirstAttachmentHandlerTable(SqliteConnection& connection) {
    constexpr size_t ColumnsOfVersion5 = 13;
    Table table = MetaTables::AttachmentHandler();
    table.Columns.resize(ColumnsOfVersion5);
    Log::LogInfo("Creating table: {}", table.TableName);
    connection.Execute(table.BuildCreateTableStatement());
    Log::LogInfo("Table successfully created.");
}

void AddBackendColumns(SqliteConnection& connection) {
    const std::vector<Column> values = MetaTables::ValueColumns(u"Value"_s);
    const std::vector<Column> copies = MetaTables::ValueColumns(u"Backend"_s);
    AddColumns(connection, MetaTables::Modification(), copies);

    QStringList assignments;
    for (size_t index = 0; index < copies.size(); ++index)
        assignments.append(Format("{} = {}", copies[index].ColumnName, values[index].ColumnName));
    const int count = connection.Execute(u"UPDATE `$Modification` SET "_s + assignments.join(u", "));
    Log::LogInfo("Copied the values of {} modifications.", count);
}

/// Brings a file from `FromVersion` to the next version.
struct Step {
    qint64 FromVersion;
    std::function<void()> Run;
};

void RunSteps(SqliteConnection& connection, MetadataStore& metadata, qint64 currentVersion) {
    const Step steps[] = {
        {3,
         [&] {
             AddColumns(connection, MetaTables::Modification(), {{"UidFieldName"}, {"DataModelType"}},
                        ColumnReport::ColumnsOnly);
         }},
        {4, [&] { CreateFirstAttachmentHandlerTable(connection); }},
        {5, [&] { AddColumns(connection, MetaTables::ModificationBlock(), {{"ErrorCode"}, {"RetryAt"}}); }},
        {6, [&] { AddColumns(connection, MetaTables::AttachmentHandler(), {{"FileExtension"}}); }},
        {7, [&] { AddColumns(connection, MetaTables::AttachmentHandler(), {{"DownloadMode"}}); }},
        {8, [&] { AddBackendColumns(connection); }},
        {9, [&] { RecreateSearchTables(connection, metadata); }},
    };
    for (const Step& step : steps) {
        const qint64 target = step.FromVersion + 1;
        if (step.FromVersion < currentVersion) {
            Log::LogInfo("Migration to version {} skipped.", target);
            continue;
        }
        Log::LogInfo("Migration to version {} started.", target);
        step.Run();
        Log::LogInfo("Migration to version {} succeeded.", target);
    }
}

} // namespace

qint64 GetSchemaVersion(SqliteConnection& connection) {
    return PreparedSQLiteCommand(connection, u"PRAGMA user_version"_s).ExecuteScalar();
}

void SetDatabaseVersion(SqliteConnection& connection) {
    if (GetSchemaVersion(connection) < RequiredVersion)
        connection.Execute(Format("PRAGMA user_version = {}", RequiredVersion));
}

void MigrateDatabase(SqliteConnection& connection, MetadataStore& metadata, qint64 currentVersion) {
    if (currentVersion > RequiredVersion)
        Log::LogWarn("The database has the later schema version {} and is used as it is.", currentVersion);
    if (currentVersion >= RequiredVersion)
        return;

    Log::LogInfo("Migrating from {} to {}.", currentVersion, RequiredVersion);
    try {
        // Also while the holder of a transaction that a restore ended is unfinished: the file is not its.
        connection.AsConnection([&] {
            connection.Atomically([&] {
                RunSteps(connection, metadata, currentVersion);
                SetDatabaseVersion(connection);
            });
        });
    } catch (...) {
        throw CorruptDatabaseException::New(Format("Migration from {} to {} failed.", currentVersion, RequiredVersion),
                                            std::current_exception());
    }
}

} // namespace Korvid::Migration
