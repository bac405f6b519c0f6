#pragma once

#include "database/model/TypeParser.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Korvid {

struct BaseObjectDefinition;

struct Column {
    /// The column definitions of a CREATE TABLE or ALTER TABLE statement.
    static QString ParseColumns(const std::vector<Column>& columns);

    /// "$id", "$uid", "$hashNumber" and "$localStatus", with which every business-object table begins.
    static const std::vector<Column>& SystemColumns();
    static bool IsSystemColumn(const QString& name);

    QString ColumnName;
    ValueType ColumnType = ValueType::String;
    /// SQL that follows the type, such as "NOT NULL". Never text from outside.
    QString Constraint = {};
};

/// A constraint over whole columns, as SQL.
class TableConstraint {
public:
    static TableConstraint BuildPrimaryKeyConstraint(const QString& name, const QStringList& columns);
    static TableConstraint BuildUniqueConstraint(const QString& name, const QStringList& columns);
    static TableConstraint BuildForeignKeyConstraint(const QString& name, const QStringList& columns,
                                                     const QString& referencedTable,
                                                     const QStringList& referencedColumns, const QString& onDelete);

    const QString& ToString() const { return constraint_; }

private:
    TableConstraint(const QString& name, const QString& definition);

    QString constraint_;
};

/// The layout of one table. A plain value, usable from any thread.
struct Table {
    /// The definition's fields followed by its lookups, without the system columns.
    static Table FromDefinition(const BaseObjectDefinition& definition);

    QStringList ColumnNames() const;

    /// Throws `DatabaseException` for a table without columns.
    QString BuildCreateTableStatement() const;

    QString TableName;
    std::vector<Column> Columns;
    std::vector<TableConstraint> TableConstraints = {};
};

} // namespace Korvid
