#include "database/tables/FtsTable.h"

#include "database/model/BusinessModel.h"
#include "database/schema/DatabaseConstants.h"
#include "database/sqlite/SqlText.h"
#include "database/tables/Table.h"
#include "framework/support/Format.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace Korvid {

namespace {

/// What FTS5 creates beside an index of an external-content table, each named by the index and the suffix.
constexpr std::array ShadowSuffixes{"_data", "_idx", "_content", "_docsize", "_config"};

/// SQLite compares names without regard to case.
QString Folded(const QString& name) {
    return name.toCaseFolded();
}

/// An index is named after its table, unless that name, or one that FTS5 derives from it, is already taken by a
/// table of the model or by the index of a type before it: then a number follows the type's name. Every name keeps
/// the suffix by which the indices are found and dropped.
QHash<QString, QString> IndexNamesOf(const BusinessModel& model) {
    QSet<QString> tables;
    for (const auto& [type, definition] : model.DataModelFlat())
        tables.insert(Folded(definition->Name));
    QSet<QString> indices;
    const auto isFree = [&](const QString& name) {
        const QString folded = Folded(name);
        if (tables.contains(folded) || indices.contains(folded))
            return false;
        return std::ranges::none_of(
            ShadowSuffixes, [&](const char* suffix) { return tables.contains(folded + QLatin1StringView(suffix)); });
    };
    QHash<QString, QString> names;
    for (const auto& [type, definition] : model.DataModelFlat()) {
        const QString& table = definition->Name;
        QString name = table + DatabaseConstants::FtsTableSuffix;
        for (int number = 2; !isFree(name); ++number)
            name = Format("{}_{}{}", table, number, DatabaseConstants::FtsTableSuffix);
        indices.insert(Folded(name));
        names.insert(table, name);
    }
    return names;
}

} // namespace

FtsTable::FtsTable(const Table& content, const BusinessModel& model)
    : contentName_(content.TableName),
      name_(IndexNamesOf(model).value(content.TableName, content.TableName + DatabaseConstants::FtsTableSuffix)) {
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
