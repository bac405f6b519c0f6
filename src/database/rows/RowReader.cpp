/*
 * Answers reads by choosing the command set of a place or of a table and running it at one fixed
 * moment. Reads by definition go through `OfNode`, which also checks that the definition still has
 * its number. A script's filter gets a statement of its own, made for the one call. A search is
 * first turned into a full-text expression and then put to each place of the named trees in turn.
 */
#include "database/rows/RowReader.h"

#include "database/filters/Additions.h"
#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"
#include "database/sqlite/SqlText.h"
#include "foundation/search/SearchHelper.h"
#include "foundation/values/Json.h"

namespace Korvid {
namespace {

/// In quotes nothing is an operator of the full-text engine.
QString Phrase(QString text) {
    // A quote inside the text is doubled, so `5" pipe` becomes `"5"" pipe"` and does not end the
    // phrase early. A null character would cut the expression short and becomes a space.
    return u'"' + text.replace(u'"', u"\"\""_s).replace(u'\0', u' ') + u'"';
}

/// Empty for a text without words.
QString MatchExpression(const QString& searchQuery) {
    // If the text `red car` gives the tokens `red` and `car`, the result is `"red"* AND "car"* OR
    // "red car"`. AND binds tighter than OR, so a row matches with words that begin with both
    // tokens, or with the whole text as a phrase.
    QStringList words;
    for (const QString& token : SearchHelper::Tokenize(searchQuery))
        words.append(Phrase(token) + u'*');
    return words.isEmpty() ? QString() : words.join(u" AND ") + u" OR "_s + Phrase(searchQuery);
}

} // namespace

DateTime RowReader::Now() const {
    // The clock is asked at the first read that needs it, and the answer is kept for as long as
    // the reader lives. A reader that is held for long goes on using the old moment.
    if (!now_)
        now_ = commands_.Now();
    return *now_;
}

const BusinessModel& RowReader::Model() const {
    return commands_.Model();
}

std::vector<DatabaseRecord> RowReader::Query(const BaseObjectDefinition& definition,
                                             const CancellationToken& cancellation) const {
    return commands_.OfNode(definition).QueryAll(Now(), cancellation);
}

void RowReader::ForEach(const BaseObjectDefinition& definition, const std::function<void(DatabaseRecord)>& take,
                        const CancellationToken& cancellation) const {
    commands_.OfNode(definition).ForEachOfAll(Now(), take, cancellation);
}

std::vector<DatabaseRecord> RowReader::Query(const BaseObjectDefinition& definition, const QStringList& uids,
                                             const QString& uidColumnName,
                                             const CancellationToken& cancellation) const {
    // Without uids there is nothing to find, and the column name is not checked either.
    if (uids.isEmpty())
        return {};
    return commands_.OfNode(definition).Query(uidColumnName, uids, Now(), cancellation);
}

std::vector<DatabaseRecord> RowReader::Query(const QString& objectType, const QStringList& uids,
                                             const QString& uidColumnName) const {
    return commands_.OfTable(objectType).QueryAdopted(uidColumnName, uids);
}

QStringList RowReader::QueryUidsByFilter(const IBusinessDefinition& definition, const QString& filterJson,
                                         const ValueList& additions, const CancellationToken& cancellation) const {
    // This read does not pass through `OfNode`, so it has to make the check of the numbering
    // itself.
    commands_.RequireCurrentNumbering(*definition.Root);
    // For a view the stored root is used, so that the filters and the additions can name fields
    // that the view does not show.
    const BaseObjectDefinition& root = definition.AsView() ? *definition.AsView()->StoredRoot.Root : *definition.Root;
    Filter both;
    for (const Value& filter : {ParseJson(filterJson), definition.Filter}) {
        // A filter that is undefined adds no operand, so a definition without one is limited by
        // the script's filter alone.
        if (!filter.IsUndefined())
            both.Operands.push_back(Filter::Create(filter, root, commands_.Context(), FilterType::DynamicFilter));
    }
    const RowSelection selection(root, both);
    const QString uid = Sql::Identifier(RowSelection::Alias, DatabaseConstants::UidColumnName);
    PreparedSQLiteCommand query(commands_.Connection(), selection.Select(uid) + Additions::ToSql(root, additions));
    return query.ExecuteTextQuery(selection.ParametersAt(Now()), cancellation);
}

std::vector<DatabaseRecord> RowReader::Search(const QString& searchQuery, const QStringList& businessObjectTypes,
                                              const CancellationToken& cancellation) const {
    std::vector<const IBusinessDefinition*> definitions;
    for (const QString& name : businessObjectTypes) {
        const IBusinessDefinition* definition = &commands_.Model().GetBusinessDefinition(name);
        // Names that lead to the same definition are searched once; otherwise its hits would be
        // returned twice.
        if (std::ranges::count(definitions, definition) == 0)
            definitions.push_back(definition);
    }
    const QString expression = MatchExpression(searchQuery);
    std::vector<DatabaseRecord> hits;
    // A text without words ends here, as an empty expression is not a valid one for the full-text
    // engine.
    if (expression.isEmpty())
        return hits;
    for (const IBusinessDefinition* definition : definitions) {
        for (const BaseObjectDefinition* node : definition->TraverseDefinitions())
            std::ranges::move(commands_.OfNode(*node).Search(expression, cancellation), std::back_inserter(hits));
    }
    return hits;
}

} // namespace Korvid
