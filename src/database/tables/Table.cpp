/*
 * Turns a business-object definition into a table layout, and the layout into a CREATE TABLE
 * statement. FromDefinition collects the columns, a caller may then put the system columns in
 * front and add constraints, and BuildCreateTableStatement joins both into SQL. Names go through
 * Sql::Identifier, while column constraints and the ON DELETE action are inserted as they stand
 * and so must be valid SQL. Nothing here runs a statement.
 */
#include "database/tables/Table.h"

#include "database/model/BaseObjectDefinition.h"
#include "database/schema/DatabaseConstants.h"
#include "database/sqlite/SqlText.h"
#include "foundation/errors/DatabaseExceptions.h"

namespace Korvid {

QString Column::ParseColumns(const std::vector<Column>& columns) {
    QStringList definitions;
    for (const Column& column : columns) {
        definitions.append(Format("{} {} {}", Sql::Identifier(column.ColumnName),
                                  TypeParser::ValueTypeToDatabase(column.ColumnType), column.Constraint));
    }
    return definitions.join(u", ");
}

TableConstraint::TableConstraint(const QString& name, const QString& definition)
    : constraint_(Format("CONSTRAINT {} {}", Sql::Identifier(name), definition)) {}

TableConstraint TableConstraint::BuildPrimaryKeyConstraint(const QString& name, const QStringList& columns) {
    return {name, Format("PRIMARY KEY ({})", Sql::Identifiers(columns))};
}

TableConstraint TableConstraint::BuildUniqueConstraint(const QString& name, const QStringList& columns) {
    return {name, Format("UNIQUE ({})", Sql::Identifiers(columns))};
}

TableConstraint TableConstraint::BuildForeignKeyConstraint(const QString& name, const QStringList& columns,
                                                           const QString& referencedTable,
                                                           const QStringList& referencedColumns,
                                                           const QString& onDelete) {
    return {name, Format("FOREIGN KEY ({}) REFERENCES {} ({}) ON DELETE {}", Sql::Identifiers(columns),
                         Sql::Identifier(referencedTable), Sql::Identifiers(referencedColumns), onDelete)};
}

// Int64 has to map to INTEGER in TypeParser, because SQLite accepts AUTOINCREMENT on no other
// type. The list is built on the first call and shared by reference afterwards.
const std::vector<Column>& Column::SystemColumns() {
    static const std::vector<Column> columns{
        {DatabaseConstants::IdColumnName, ValueType::Int64, u"PRIMARY KEY AUTOINCREMENT"_s},
        {DatabaseConstants::UidColumnName, ValueType::String, u"NOT NULL"_s},
        {DatabaseConstants::HashNumberColumnName, ValueType::Int64, u"NOT NULL"_s},
        {DatabaseConstants::LocalStatusColumnName, ValueType::Int32, u"DEFAULT 0"_s},
    };
    return columns;
}

bool Column::IsSystemColumn(const QString& name) {
    return std::ranges::count(SystemColumns(), name, &Column::ColumnName) > 0;
}

// A name that is both a field and a lookup becomes one column, as text: fields Title and Owner
// with a lookup Owner give Title, Owner.
Table Table::FromDefinition(const BaseObjectDefinition& definition) {
    Table table{definition.Name, {}};
    for (const auto& [name, field] : definition.Fields) {
        if (!definition.Lookups.Contains(name))
            table.Columns.push_back({name, TypeParser::FieldDataTypeToValueType(field.Type)});
    }
    for (const auto& [name, lookup] : definition.Lookups)
        table.Columns.push_back({name, ValueType::String});
    // A system column kept here would appear twice once a caller puts SystemColumns in front, and
    // SQLite rejects duplicate column names.
    std::erase_if(table.Columns, [](const Column& column) { return Column::IsSystemColumn(column.ColumnName); });
    return table;
}

QStringList Table::ColumnNames() const {
    QStringList names;
    for (const Column& column : Columns)
        names.append(column.ColumnName);
    return names;
}

QString Table::BuildCreateTableStatement() const {
    if (Columns.empty())
        throw DatabaseException::New(u"Cannot create a table without columns. Table: "_s + TableName);
    // SQLite wants table constraints after all column definitions, so the columns form the first
    // part. With IF NOT EXISTS, a table that is already there keeps its old layout.
    QStringList parts{Column::ParseColumns(Columns)};
    for (const TableConstraint& constraint : TableConstraints)
        parts.append(constraint.ToString());
    return Format("CREATE TABLE IF NOT EXISTS {} ( {});", Sql::Identifier(TableName), parts.join(u", "));
}

} // namespace Korvid
