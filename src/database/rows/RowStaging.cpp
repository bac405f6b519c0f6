/*
 * Walks from a record through its lookups and relations and writes a downloaded update at each
 * place where the coming adoption would leave no row. The values come from the record's rows at
 * other places. Each new row is read back, and its lookups lead to the next records, so a row has
 * to be written before the walk goes on below it. One set of visited pairs of place and uid is
 * shared by the whole call and ends the walk where links form a circle.
 */
#include "database/rows/RowStaging.h"

#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"
#include "database/rows/RowWriter.h"
#include "database/schema/DatabaseConstants.h"

namespace Korvid {
namespace {

/// Below a relation, the lookup back to the parent leads to no place of its own.
bool IsWayBack(const BaseObjectDefinition& place, const QString& lookupName) {
    // The parent is where the walk came from. Following this lookup would stage the parent a
    // second time, at the place that the lookup defines.
    return place.IncomingLink && place.IncomingLink->RelationType == RelationType::Relation &&
           place.ReverseLookups.Contains(lookupName);
}

/// The place's columns, each from the first row that has a value for it.
ValueMap Merged(const std::vector<DatabaseRecord>& rows, const BaseObjectDefinition& place) {
    // The order of the rows decides: if the first has null for a column and the second has 5, the
    // result is 5. A column without a value in any row is left out, so that the write does not
    // overwrite what is stored.
    ValueMap fields;
    for (const QString& column : place.GetAllFields()) {
        for (const DatabaseRecord& row : rows) {
            if (const Value* value = row.DatabaseFields.Find(column); value && !value->IsNullOrUndefined()) {
                fields.Append(column, *value);
                break;
            }
        }
    }
    return fields;
}

} // namespace

std::vector<int> RowStaging::PlacesAfterAdoption(const QString& type, const QString& uid) const {
    std::vector<int> hashNumbers;
    for (const BaseObjectDefinition* place : commands_.Model().HashIds().GetDataModelDefinitionsFromType(type)) {
        if (RemainsAt(type, uid, place->HashNumber))
            hashNumbers.push_back(place->HashNumber);
    }
    return hashNumbers;
}

void RowStaging::StageSubtrees(const QString& type, const QString& uid, const std::vector<int>& hashNumbers) const {
    Visited visited;
    for (const int hashNumber : hashNumbers) {
        const BaseObjectDefinition& place =
            commands_.Model().HashIds().GetDataModelDefinitionFromHashNumber(hashNumber);
        // The hash numbers may come from another record's places; one that belongs to a different
        // type is passed over.
        if (place.Name == type)
            StageSubtree(place, uid, visited);
    }
}

bool RowStaging::RemainsAt(const QString& type, const QString& uid, int hashNumber) const {
    const std::optional<DatabaseRecord> latest = commands_.OfTable(type).FindLatest(uid, hashNumber);
    if (!latest || latest->LocalStatus == LocalStatus::Deleted)
        return false;
    // A downloaded update remains after either kind of adoption. A row that is only adopted
    // remains after a delta, but a full adoption deletes it.
    return latest->LocalStatus == LocalStatus::Upserted || !fullSync_;
}

void RowStaging::StageSubtree(const BaseObjectDefinition& place, const QString& uid, Visited& visited) const {
    if (visited.contains({place.HashNumber, uid}))
        return;
    // The pair is noted before the walk goes deeper. If A links to B and B back to A at the same
    // places, the second visit to A returns at once.
    visited.insert({place.HashNumber, uid});
    // The walk also ends here, so nothing below a record that remains is looked at.
    if (RemainsAt(place.Name, uid, place.HashNumber))
        return;

    FlatObjectCommands& table = commands_.OfTable(place.Name);
    const std::vector<DatabaseRecord> rows = table.QueryUnlessDeleted(DatabaseConstants::UidColumnName, {uid});
    // A downloaded deletion here, as for a record out of the user's scope, keeps its values.
    if (rows.empty() && !table.FindLatest(uid, place.HashNumber))
        return;
    // With no rows but a downloaded deletion, the merged fields are empty, and the write turns the
    // deletion into an update that keeps its values.
    const HubServerRecord copy{place.Name, uid, place.HashNumber, Merged(rows, place)};
    RowWriter(commands_).Upsert({&copy, 1}, LocalStatus::Upserted);

    // Read back instead of taken from `copy`, because the stored row can also hold lookups that
    // the merged fields left out.
    const DatabaseRecord staged = table.FindLatest(uid, place.HashNumber).value();
    for (const auto& [name, lookup] : place.Lookups) {
        const Value* target = staged.DatabaseFields.Find(name);
        if (!IsWayBack(place, name) && target && target->IsString() && !target->AsString().isEmpty())
            StageSubtree(*lookup.Definition, target->AsString(), visited);
    }
    for (const auto& [name, relation] : place.Relations) {
        const BaseObjectDefinition& childPlace = *relation.Definition;
        const QString& wayBack = childPlace.GetReverseRelationDefinition(name).LookupName;
        // Children are found by their lookup to this record, wherever in the model their rows are,
        // and then staged at the child's place below this one. A child with rows at several places
        // comes up repeatedly, and `visited` lets it through once.
        for (const DatabaseRecord& child : commands_.OfTable(childPlace.Name).QueryUnlessDeleted(wayBack, {uid}))
            StageSubtree(childPlace, child.Uid, visited);
    }
}

} // namespace Korvid
