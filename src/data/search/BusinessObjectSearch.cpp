/*
 * Runs a full-text search, climbs from the matching records to the business objects above them,
 * and returns the visible ones by type with their hits. The hits are first gathered by the hash
 * number of their place, so that the climb is made once for each place and not for each record.
 * Roots refer to their records by position, so a place's list must stay as it is from the climb to
 * the grouping. The token reaches the query, the climb and the filter.
 */
#include "data/search/BusinessObjectSearch.h"

#include "data/roots/RootLookup.h"
#include "database/model/BusinessModel.h"
#include "database/rows/RowReader.h"
#include "foundation/logging/Log.h"

#include <QElapsedTimer>

namespace Korvid {
namespace {

using SearchedDefinitions = std::vector<const IBusinessDefinition*>;

/// The matching records at one place and the roots above them.
struct PlaceHits {
    RootLookup::Records Records;
    // The Sources of each root are indexes into Records, which must not be reordered or shortened
    // once this is filled.
    std::vector<RootLookup::Root> Roots;
};
using HitsByPlace = std::map<int, PlaceHits>;

// The result points into the model and is usable only as long as that lives. A single view passes,
// and so do two types without a view, but a view together with another type is refused.
SearchedDefinitions GetBusinessDefinitions(const BusinessModel& model, const QStringList& types) {
    SearchedDefinitions definitions;
    for (const QString& type : types)
        definitions.push_back(&model.GetBusinessDefinition(type));
    if (definitions.size() > 1 && std::ranges::any_of(definitions, &IBusinessDefinition::AsView)) {
        throw InvalidOperationException(Format("once you use views, the count must not be higher than 1. Currently no "
                                               "more supported. Current Count: {}",
                                               definitions.size()));
    }
    return definitions;
}

/// Drops the roots that their business object's or view's filter hides.
void KeepVisibleRoots(const RowReader& rows, const IBusinessDefinition& definition,
                      std::vector<RootLookup::Root>& roots, const CancellationToken& token) {
    // Asks for the collected roots by their uid through the definition's root node; a uid for
    // which no row comes back counts as hidden.
    QStringList uids;
    for (const RootLookup::Root& root : roots) {
        if (root.Definition == &definition)
            uids.append(root.Uid);
    }
    QSet<QString> visible;
    for (const DatabaseRecord& row : rows.Query(*definition.Root, uids, DatabaseConstants::UidColumnName, token))
        visible.insert(row.Uid);
    // Roots of other definitions wait for their own pass: if A1, A2 and B1 were found and the
    // query for A gives only A1, then A2 goes and B1 stays.
    std::erase_if(roots, [&](const RootLookup::Root& root) {
        return root.Definition == &definition && !visible.contains(root.Uid);
    });
}

void FindRoots(const RowReader& rows, const SearchedDefinitions& searched, HitsByPlace& hits,
               const CancellationToken& token) {
    const RootLookup lookup(rows, RootLookup::Parents::Visible, token);
    for (auto& [hashNumber, place] : hits) {
        RootLookup::Definitions places = rows.Model().HashIds().GetDefinitionsFromHashNumber(hashNumber);
        // Removes the nodes of business definitions that were not asked for, so that the walk does
        // not start from them.
        std::erase_if(places, [&](const BaseObjectDefinition* node) {
            return std::ranges::count(searched, node->BusinessDefinition) == 0;
        });
        place.Roots = lookup.Walk(places, place.Records);
        for (const IBusinessDefinition* definition : searched)
            KeepVisibleRoots(rows, *definition, place.Roots, token);
    }
}

SearchHitsByType GroupByRoot(const HitsByPlace& hits) {
    SearchHitsByType result;
    // Where each root stands in the list of its type, as an index because a pointer would not
    // survive the growth of the list. If O1 is at 0 and turns up again from another place, its
    // further hits are added to entry 0. Sources 2, 0, 2 of one root add the records 0 and 2 once
    // each.
    QHash<AffectedBusinessObject, size_t> positions;
    for (const auto& [hashNumber, place] : hits) {
        for (const RootLookup::Root& root : place.Roots) {
            std::vector<SearchHit>& ofType = result[root.Definition->Name];
            const AffectedBusinessObject key{root.Definition->Name, root.Uid};
            if (!positions.contains(key)) {
                positions.insert(key, ofType.size());
                ofType.push_back({key.BusinessObjectType, key.RootUid});
            }
            // A record can be reached on several ways, as a part that is on two lines of one order.
            for (const size_t source : std::set(root.Sources.begin(), root.Sources.end()))
                ofType[positions[key]].Hits.push_back({place.Records[source].TableName, place.Records[source].Uid});
        }
    }
    return result;
}

} // namespace

SearchHitsByType SearchBusinessObjects(const RowReader& rows, const QString& searchTerm,
                                       const QStringList& businessDefinitionTypes, const CancellationToken& token) {
    // Before the full-text query, which has nothing to search for a name that the model lacks, and whose result a
    // refused mix of a view and other types would only throw away.
    const SearchedDefinitions searched = GetBusinessDefinitions(rows.Model(), businessDefinitionTypes);
    QElapsedTimer watch;
    watch.start();

    RootLookup::Records records = rows.Search(searchTerm, businessDefinitionTypes, token);
    // Since restart returns the time so far and begins anew, each message gives the time of its
    // own step.
    Log::LogDebug("Search took {}ms for {} hits.", watch.restart(), records.size());
    HitsByPlace hits;
    // Moves the records out of the search result; within a place they keep the order in which the
    // search gave them.
    for (DatabaseRecord& record : records)
        hits[record.HashNumber].Records.push_back(std::move(record));

    try {
        FindRoots(rows, searched, hits, token);
    } catch (const OperationCanceledException&) {
        // Only noted here and passed on, so that a cancelled search gives no partial result.
        Log::LogDebug("Getting roots for records was aborted.");
        throw;
    }
    Log::LogDebug("Getting roots for records took {}ms.", watch.restart());

    SearchHitsByType result = GroupByRoot(hits);
    Log::LogDebug("Grouping took {}ms.", watch.elapsed());
    return result;
}

} // namespace Korvid
