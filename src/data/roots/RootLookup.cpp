/*
 * Climbs from rows to the roots above them, level by level, and carries along which of the
 * starting rows each row came from. `RootsOf` sorts records into groups with one hash number,
 * `Walk` climbs for one group, and `FetchParents` turns a level into the next one through `Query`.
 * The free functions run this on a row reader and differ only in the records that they start with.
 */
#include "data/roots/RootLookup.h"

#include "data/queries/ReadRows.h"
#include "database/model/BusinessModel.h"

namespace Korvid {

std::vector<RootLookup::Root> RootLookup::Walk(const Definitions& definitions, const Records& records) const {
    Level level{records, {}};
    for (size_t position = 0; position < records.size(); ++position)
        level.Sources.push_back({position});

    std::vector<Root> roots;
    // All places of a step share the same rows, so one read serves them. The climb ends when no
    // row is left or when each remaining place is a root.
    for (Definitions places = definitions; !level.Rows.empty();) {
        const BaseObjectDefinition* childPlace = nullptr;
        Definitions parentPlaces;
        for (const BaseObjectDefinition* place : places) {
            if (place->IncomingLink) {
                childPlace = place;
                parentPlaces.push_back(place->IncomingLink->ParentDefinition);
                continue;
            }
            // A root place takes the whole level while the other places climb on, so one row can
            // be a root in one tree and a part in another.
            for (size_t index = 0; index < level.Rows.size(); ++index)
                roots.push_back({place->BusinessDefinition, level.Rows[index].Uid, level.Sources[index]});
        }
        if (!childPlace)
            break;
        // A view shows the stored tree, so the stored link serves all the places.
        const auto& stored = childPlace->Model->HashIds().GetDataModelDefinitionFromHashNumber(childPlace->HashNumber);
        level = FetchParents(stored.IncomingLink ? stored : *childPlace, level);
        places = std::move(parentPlaces);
    }
    return roots;
}

AffectedBusinessObjects RootLookup::RootsOf(const Records& records) const {
    // `Walk` needs rows of one hash number, hence the groups; the map also orders the result by
    // that number.
    std::map<int, Records> recordsByPlace;
    for (const DatabaseRecord& record : records)
        recordsByPlace[record.HashNumber].push_back(record);

    AffectedBusinessObjects objects;
    QSet<AffectedBusinessObject> known;
    for (const auto& [hashNumber, group] : recordsByPlace) {
        for (const Root& root : Walk(rows_.Model().HashIds().GetDefinitionsFromHashNumber(hashNumber), group)) {
            if (const AffectedBusinessObject object{root.Definition->Name, root.Uid}; !known.contains(object)) {
                known.insert(object);
                objects.push_back(object);
            }
        }
    }
    return objects;
}

RootLookup::Level RootLookup::FetchParents(const BaseObjectDefinition& place, const Level& children) const {
    // A relation's child holds the uid of its parent; with a lookup it is the other way round.
    const RelationField& link = *place.IncomingLink;
    const bool isRelation = link.RelationType == RelationType::Relation;
    const QString& uidColumn = DatabaseConstants::UidColumnName;
    const QString& childColumn = isRelation ? place.GetReverseRelationDefinition(link.Name).LookupName : uidColumn;
    const QString& parentColumn = isRelation ? uidColumn : link.Name;
    const auto keyOf = [&](const DatabaseRecord& row, const QString& column) {
        return column == uidColumn ? row.Uid : row.DatabaseFields.At(column).StringOr();
    };

    QStringList keys;
    QHash<QString, QList<size_t>> sourcesByKey;
    for (size_t index = 0; index < children.Rows.size(); ++index) {
        // A row with an empty key has no parent to climb to, and its sources end here.
        if (const QString key = keyOf(children.Rows[index], childColumn); !key.isEmpty()) {
            keys.append(key);
            // Children that share a parent merge their sources: if the rows from positions 0 and 2
            // both name parent P, the row of P gets 0 and 2.
            sourcesByKey[key] += children.Sources[index];
        }
    }
    Level parents{Query(*link.ParentDefinition, keys, parentColumn), {}};
    for (const DatabaseRecord& parent : parents.Rows)
        parents.Sources.push_back(sourcesByKey.value(keyOf(parent, parentColumn)));
    return parents;
}

RootLookup::Records RootLookup::Query(const BaseObjectDefinition& place, const QStringList& values,
                                      const QString& column) const {
    if (parents_ == Parents::Visible)
        return rows_.Query(place, values, column, token_);
    // The read by type name can also return copies of a record at other places, which would lead
    // to the wrong parents, so only those with the hash number of this place are kept.
    Records records = rows_.Query(place.Name, values, column);
    std::erase_if(records, [&](const DatabaseRecord& record) { return record.HashNumber != place.HashNumber; });
    return records;
}

Task<AffectedBusinessObjects> GetRootObjectIdsForRecordAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                             QString type, QString uid) {
    return ReadRowsAsync(std::move(database),
                         [=](const RowReader& rows) { return RootLookup(rows).RootsOf(rows.Query(type, {uid})); });
}

Task<AffectedBusinessObjects> GetRootObjectIdsForRecordHashNumbersAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                                        std::vector<DatabaseRecord> records) {
    return ReadRowsAsync(std::move(database), [records = std::move(records)](const RowReader& rows) {
        return RootLookup(rows).RootsOf(records);
    });
}

Task<AffectedBusinessObjects> GetRootObjectIdsAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                    const RootLookup::Definitions& definitions,
                                                    std::vector<DatabaseRecord> records) {
    // This is no coroutine: the filter runs before the function returns, so `definitions` has to
    // live only as long as the call.
    std::erase_if(records, [&](const DatabaseRecord& record) {
        return std::ranges::count(definitions, record.HashNumber, &BaseObjectDefinition::HashNumber) == 0;
    });
    return GetRootObjectIdsForRecordHashNumbersAsync(std::move(database), std::move(records));
}

} // namespace Korvid
