/*
 * Turns one place of a record tree into SQL over its table and reads the result into records. The
 * filter and the sort become text once, on construction, and the statements for all rows and for
 * lookups by column share both. Values that depend on the time are bound at each run, so the texts
 * can be reused. The search goes through the full-text index and back to the table, and like the
 * deletion it is tied to the place by its hash number alone.
 */
#include "database/rows/ObjectCommands.h"

#include "database/filters/Additions.h"
#include "database/model/BusinessModel.h"
#include "database/rows/FlatObjectCommands.h"
#include "database/sqlite/SqlText.h"
#include "database/tables/FtsTable.h"
#include "database/tables/Table.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

using namespace DatabaseConstants;

const QString AllColumns = RowSelection::Alias + u".*"_s;

bool IsRelationChild(const BaseObjectDefinition& node) {
    return node.IncomingLink && node.IncomingLink->RelationType == RelationType::Relation;
}

// A filter is applied at a root or at a child reached through a relation. At any other place, such
// as the target of a lookup, the selection carries none, even if the definition has one.
RowSelection SelectionOf(const BaseObjectDefinition& node, const FilterContext& context) {
    if (!node.HasFilter() || !(node.IsRootDefinition() || IsRelationChild(node)))
        return {node, {}};
    // A view may filter by fields and links that it does not show.
    const BaseObjectDefinition& stored = node.Model->HashIds().GetDataModelDefinitionFromHashNumber(node.HashNumber);
    // A relation child has its filter on the link that leads to it. A root without an incoming
    // link takes that of its business definition.
    const Value& filter = node.IncomingLink ? node.IncomingLink->Filter : node.BusinessDefinition->Filter;
    return {node, Filter::Create(filter, stored, context, FilterType::StaticFilter)};
}

// Gives an empty text where there is nothing to sort by, so that it can be appended to a query in
// either case. A view's root sorts as the view says, a relation child as its link says; the root
// of a plain business object is left unsorted.
QString OrderByOf(const BaseObjectDefinition& node) {
    const auto orderBy = [&](const auto& sorted) {
        return sorted.SortBy.isEmpty()
                   ? QString()
                   : Additions::ToSql(node, {Additions::MapToAdditionSort(sorted.SortBy, sorted.Sort)});
    };
    if (node.IsRootDefinition() && node.BusinessDefinition->AsView())
        return orderBy(*node.BusinessDefinition->AsView());
    return IsRelationChild(node) ? orderBy(*node.IncomingLink) : QString();
}

} // namespace

// The initializers build on one another in the order of the declarations: `queryAll_` needs the
// selection and the sort, and `SearchCommand` reads `connection_`, `model_` and `node_`. Moving a
// member in the header can make one of them read another that is not yet set.
ObjectCommands::ObjectCommands(SqliteConnection& connection, const BaseObjectDefinition& node,
                               const FilterContext& context)
    : connection_(connection),
      model_(node.Model->shared_from_this()),
      node_(node),
      selection_(SelectionOf(node, context)),
      orderBy_(OrderByOf(node)),
      queryAll_(connection, selection_.Select(AllColumns) + orderBy_),
      delete_(connection, Format("DELETE FROM {} WHERE `$localStatus` = 0 AND `$hashNumber` = {} AND `$uid` IN ({})",
                                 Sql::Identifier(node.Name), node.HashNumber, Sql::Placeholders())),
      search_(SearchCommand()) {}

std::vector<DatabaseRecord> ObjectCommands::QueryAll(DateTime now, const CancellationToken& cancellation) {
    std::vector<DatabaseRecord> records;
    ForEachOfAll(now, [&](DatabaseRecord record) { records.push_back(std::move(record)); }, cancellation);
    return records;
}

void ObjectCommands::ForEachOfAll(DateTime now, const std::function<void(DatabaseRecord)>& take,
                                  const CancellationToken& cancellation) {
    cancellation.ThrowIfCancellationRequested();
    queryAll_->ForEachRow(
        selection_.ParametersAt(now), [&](const SqliteRow& row) { take(DatabaseRecord::FromRow(node_.Name, row)); },
        cancellation);
}

std::vector<DatabaseRecord> ObjectCommands::Query(const QString& column, const QStringList& values, DateTime now,
                                                  const CancellationToken& cancellation) {
    // The column is checked when its statement is first made; later calls find the statement and
    // skip the check. A column that is refused leaves no entry behind.
    if (!queriesByColumn_.contains(column)) {
        RequireKeyColumn(model_->GetFlatDefinition(node_.Name), column);
        const QString text = Format("{} AND {} IN ({}){}", selection_.Select(AllColumns),
                                    Sql::Identifier(RowSelection::Alias, column), Sql::Placeholders(), orderBy_);
        queriesByColumn_.try_emplace(column, connection_, text);
    }
    LazyCommand& command = queriesByColumn_.at(column);
    std::vector<Value> parameters = selection_.ParametersAt(now);
    const std::size_t filterParameterCount = parameters.size();
    std::vector<DatabaseRecord> records;
    // The filter's parameters come first in the text, so they stay at the front while the values
    // behind them change. With 2 filter parameters and a chunk of 50 values the list has 52
    // entries; the next chunk cuts it back to 2 before adding its own.
    PreparedSQLiteCommand::ForEachChunk(values, [&](SqlValues chunk) {
        parameters.resize(filterParameterCount);
        parameters.insert(parameters.end(), chunk.begin(), chunk.end());
        AppendRows(command, parameters, records, cancellation);
    });
    return records;
}

// A place without a search statement gives no rows instead of an error, so a caller can ask every
// place of a tree.
std::vector<DatabaseRecord> ObjectCommands::Search(const QString& matchExpression,
                                                   const CancellationToken& cancellation) {
    std::vector<DatabaseRecord> records;
    if (search_)
        AppendRows(*search_, {matchExpression}, records, cancellation);
    return records;
}

void ObjectCommands::Delete(const QStringList& uids) {
    delete_->ExecuteNonQueryInChunks(uids);
}

// There is no statement for a place that shows no fields, whose type has no table, or whose table
// has no index. In the text, `hit.{1}` is the hidden column that SQLite names like the full-text
// table; matching it searches all indexed columns. The index covers the whole table, so status and
// place are tested on the joined row.
std::optional<LazyCommand> ObjectCommands::SearchCommand() const {
    const auto* table = model_->DataModelFlat().Find(node_.Name);
    if (node_.Fields.IsEmpty() || !table)
        return std::nullopt;
    const FtsTable index(Table::FromDefinition(**table), *model_);
    if (!index.Exists())
        return std::nullopt;

    QStringList columns;
    for (const QString& column :
         QStringList{UidColumnName, IdColumnName, HashNumberColumnName, LocalStatusColumnName} + node_.Lookups.Keys())
        columns.append(Sql::Identifier(u"content", column));
    // CROSS JOIN makes SQLite start from the hits instead of matching row by row.
    return LazyCommand(connection_,
                       Format("SELECT {0} FROM {1} AS hit CROSS JOIN {2} AS content ON content.`$id` = hit.rowid "
                              "WHERE hit.{1} MATCH ? AND content.`$localStatus` = 0 AND content.`$hashNumber` = {3}",
                              columns.join(u", "), Sql::Identifier(index.Name()), Sql::Identifier(node_.Name),
                              node_.HashNumber));
}

// The check comes before the statement starts, so that a cancelled query over several chunks does
// not begin the next one.
void ObjectCommands::AppendRows(LazyCommand& command, SqlValues parameters, std::vector<DatabaseRecord>& records,
                                const CancellationToken& cancellation) const {
    cancellation.ThrowIfCancellationRequested();
    command->ForEachRow(
        parameters, [&](const SqliteRow& row) { records.push_back(DatabaseRecord::FromRow(node_.Name, row)); },
        cancellation);
}

} // namespace Korvid
