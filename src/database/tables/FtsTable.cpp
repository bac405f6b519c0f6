#include "database/tables/FtsTable.h"

#include "database/schema/DatabaseConstants.h"
#include "database/sqlite/SqlText.h"
#include "database/tables/Table.h"
#include "framework/support/Format.h"

namespace Korvid {

FtsTable::FtsTable(const Table& content)
    : contentName_(content.TableName), name_(content.TableName + DatabaseConstants::FtsTableSuffix) {
    // FTS5 refuses columns of these names. Not finding such a field is better than not installing the model.
    const QStringList reserved{u"rank"_s, u"rowid"_s, name_};
    for (const Column& column : content.Columns) {
        if (column.ColumnType == ValueType::String && !reserved.contains(column.ColumnName, Qt::CaseInsensitive))
            columns_.append(column.ColumnName);
    }
}

QString FtsTable::CreateStatement() const {
    return Format("CREATE VIRTUAL TABLE IF NOT EXISTS {} USING FTS5 (content = {}, content_rowid = `$id`, {}, "
                  "tokenize = 'trigram')",
                  Sql::Identifier(name_), Sql::Identifier(contentName_), Sql::Identifiers(columns_));
}

QString FtsTable::RebuildStatement() const {
    return Format("INSERT INTO {0} ({0}) VALUES ('rebuild')", Sql::Identifier(name_));
}

QStringList FtsTable::CreateTriggerStatements() const {
    const QString index = Sql::Identifier(name_);
    const QString columns = Sql::Identifiers(columns_);
    const QString add = Format("INSERT INTO {} (rowid, {}) VALUES ({});", index, columns, ValuesOf(u"new"_s));
    const QString remove =
        Format("INSERT INTO {0} ({0}, rowid, {1}) VALUES ('delete', {2});", index, columns, ValuesOf(u"old"_s));
    const QString content = Sql::Identifier(contentName_);
    const auto trigger = [&](const char* suffix, const QString& event, const QString& body) {
        return Format("CREATE TRIGGER IF NOT EXISTS {} AFTER {} BEGIN {} END", TriggerName(suffix), event, body);
    };
    // Indexing is what a write spends most of its time on, and adoption, for one, changes no text.
    const QString textChange =
        Format("UPDATE OF {} ON {} WHEN ({}) IS NOT ({})", columns, content, ValuesOf(u"old"_s), ValuesOf(u"new"_s));
    return {trigger("_au", textChange, remove + add), trigger("_ad", u"DELETE ON "_s + content, remove),
            trigger("_ai", u"INSERT ON "_s + content, add)};
}

QStringList FtsTable::DropTriggerStatements() const {
    QStringList statements;
    for (const char* suffix : {"_au", "_ad", "_ai"})
        statements.append(u"DROP TRIGGER IF EXISTS "_s + TriggerName(suffix));
    return statements;
}

QString FtsTable::TriggerName(const char* suffix) const {
    return Sql::Identifier(contentName_ + QLatin1StringView(suffix));
}

QString FtsTable::ValuesOf(const QString& row) const {
    QStringList values{Sql::Identifier(row, DatabaseConstants::IdColumnName)};
    for (const QString& column : columns_)
        values.append(Sql::Identifier(row, column));
    return values.join(u", ");
}

} // namespace Korvid
