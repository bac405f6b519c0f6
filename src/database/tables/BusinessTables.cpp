#include "database/tables/BusinessTables.h"

#include "database/model/BusinessModel.h"
#include "database/schema/DatabaseConstants.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/tables/FtsTable.h"
#include "database/tables/Table.h"
#include "foundation/errors/DatabaseExceptions.h"

#include <ranges>

namespace Korvid {
namespace {

using namespace DatabaseConstants;

struct LookupIndex {
    QString Name;
    QStringList Columns;
};

/// The index over all lookups serves queries by the first one only, so each further lookup has its own.
std::vector<LookupIndex> LookupIndicesOf(const BaseObjectDefinition& table) {
    const QStringList lookups = table.Lookups.Keys();
    if (lookups.isEmpty())
        return {};
    std::vector<LookupIndex> indices{{u"IndexFor"_s + table.Name, lookups}};
    for (const QString& lookup : lookups.mid(1))
        indices.push_back({Format("$IndexFor{}.{}", table.Name, lookup), {lookup}});
    return indices;
}

QString StagedIndexName(const QString& table) {
    return Sql::Identifier(u"$Staged"_s + table);
}

/// Holds only the rows that wait for adoption, so that adopting costs nothing for the rows that do not.
QString CreateStagedIndexStatement(const QString& table) {
    return Format("CREATE INDEX IF NOT EXISTS {} ON {} (`$localStatus`) WHERE `$localStatus` > 0",
                  StagedIndexName(table), Sql::Identifier(table));
}

Table WithSystemColumns(Table table) {
    table.Columns.insert(table.Columns.begin(), Column::SystemColumns().begin(), Column::SystemColumns().end());
    table.TableConstraints = {TableConstraint::BuildUniqueConstraint(
        u"uq_UidAndSyncState"_s, {UidColumnName, LocalStatusColumnName, HashNumberColumnName})};
    return table;
}

std::vector<FtsTable> FtsTablesOf(const BusinessModel& model) {
    std::vector<FtsTable> tables;
    for (const auto& [type, definition] : model.DataModelFlat()) {
        if (FtsTable table(Table::FromDefinition(*definition), model); table.Exists())
            tables.push_back(std::move(table));
    }
    return tables;
}

void DropTable(SqliteConnection& connection, const QString& name) {
    connection.Execute(u"DROP TABLE IF EXISTS "_s + Sql::Identifier(name));
}

} // namespace

void BusinessTables::CreateTablesWithFts(const BusinessModel& model) {
    for (const auto& [type, definition] : model.DataModelFlat()) {
        connection_.Execute(WithSystemColumns(Table::FromDefinition(*definition)).BuildCreateTableStatement());
        connection_.Execute(CreateStagedIndexStatement(definition->Name));
    }
    for (const FtsTable& table : FtsTablesOf(model))
        connection_.Execute(table.CreateStatement());
}

void BusinessTables::RemoveDataTables() {
    DropFtsTables();
    try {
        for (const QString& name : connection_.TableNames()) {
            if (!name.startsWith(u'$') && !name.startsWith(u"sqlite_"))
                DropTable(connection_, name);
        }
    } catch (const Exception&) {
        throw CorruptDatabaseException::New(u"Cannot remove data tables."_s, std::current_exception());
    }
}

void BusinessTables::DropFtsTables() {
    try {
        // A business type may have such a name too, but only virtual tables have no root page.
        PreparedSQLiteCommand query(connection_,
                                    u"SELECT name FROM sqlite_master WHERE type = 'table' AND rootpage = 0"_s);
        for (const QString& name : query.ExecuteTextQuery()) {
            if (name.endsWith(FtsTableSuffix))
                DropTable(connection_, name);
        }
    } catch (const Exception&) {
        throw CorruptDatabaseException::New(u"Cannot remove tfs data tables."_s, std::current_exception());
    }
}

void BusinessTables::RebuildFtsTables(const BusinessModel& model) {
    for (const FtsTable& table : FtsTablesOf(model))
        connection_.Execute(table.RebuildStatement());
}

void BusinessTables::CreateFtsTriggers(const BusinessModel& model) {
    for (const FtsTable& table : FtsTablesOf(model)) {
        for (const QString& statement : table.CreateTriggerStatements())
            connection_.Execute(statement);
    }
}

void BusinessTables::DropAndRecreateFtsTables(const BusinessModel& model) {
    DropFtsTables();
    for (const FtsTable& table : FtsTablesOf(model)) {
        // The old triggers name the old table's columns.
        for (const QString& statement : table.DropTriggerStatements())
            connection_.Execute(statement);
        connection_.Execute(table.CreateStatement());
    }
    RebuildFtsTables(model);
    CreateFtsTriggers(model);
}

void BusinessTables::CreateIndices(const BusinessModel& model) {
    for (const auto& [type, definition] : model.DataModelFlat()) {
        // A file that an earlier version set up lacks it.
        connection_.Execute(CreateStagedIndexStatement(definition->Name));
        for (const LookupIndex& index : LookupIndicesOf(*definition)) {
            connection_.Execute(Format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", Sql::Identifier(index.Name),
                                       Sql::Identifier(definition->Name), Sql::Identifiers(index.Columns)));
        }
    }
}

void BusinessTables::DropIndices(const BusinessModel& model) {
    for (const auto& [type, definition] : model.DataModelFlat()) {
        // A full download stages every row, where the index would only be written and then emptied again.
        connection_.Execute(u"DROP INDEX IF EXISTS "_s + StagedIndexName(definition->Name));
        // Also for a type without lookups now: an earlier model may have given it some, and so this index.
        connection_.Execute(u"DROP INDEX IF EXISTS "_s + Sql::Identifier(u"IndexFor"_s + definition->Name));
        for (const LookupIndex& index : LookupIndicesOf(*definition) | std::views::drop(1))
            connection_.Execute(u"DROP INDEX IF EXISTS "_s + Sql::Identifier(index.Name));
    }
}

} // namespace Korvid
