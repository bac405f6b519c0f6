/*
 * Turns the JSON text that the script handlers return into typed results, refusing the whole text
 * at the first record that is not an object.
 */
#include "script_api/search_manager/SearchResult.h"

#include "foundation/values/Json.h"

namespace Korvid {

std::vector<SearchResult> SearchResult::FromJson(const QString& json, const JsObjectPtr& creators) {
    if (json.isEmpty())
        return {};
    const Value records = ParseJson(json);
    if (records.IsNull())
        return {};
    if (!records.IsList())
        throw FormatException(u"The search results are not a JSON array."_s);
    std::vector<SearchResult> results;
    results.reserve(records.AsList().size());
    for (const Value& record : records.AsList()) {
        if (!record.IsMap())
            throw FormatException(u"A search result is not a JSON object."_s);
        // The index is read before the record is appended, so the first record gets 0 and the
        // third gets 2. Skipping a bad record instead of throwing would shift later results onto
        // the wrong creators.
        results.push_back({
            .ElementCreatorArray = creators,
            .ElementCreatorsIndex = qint32(results.size()),
            .HasError = record["HasError"].BoolOr(false),
            .BusinessObjectType = record["BusinessObjectType"].StringOr(),
            .BusinessObjectUid = record["BusinessObjectUid"].StringOr(),
            .Category = record["Category"].StringOr(),
            .Relevance = record["Relevance"].DoubleOr(0),
        });
    }
    return results;
}

} // namespace Korvid
