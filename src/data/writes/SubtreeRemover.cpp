/*
 * Deletes a record's row at one place of the model and then the rows that hang on it there. From
 * the deleted row the cascade goes to lookup targets that no row at the place refers to any more,
 * and to the children of its relations, each of which cascades in turn. The caller has to keep the
 * model alive throughout, since the places are held by reference across suspensions.
 */
#include "data/writes/SubtreeRemover.h"

#include "data/saves/UnitOfWork.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BaseObjectDefinition.h"

namespace Korvid {

Task<> SubtreeRemover::DeleteAndCascadeSubtreeAsync(std::shared_ptr<UnitOfWork> unit, DatabaseRecord record,
                                                    const BaseObjectDefinition& place) {
    thread_.Check();
    // The row has to go before the cascade: still stored, it would count as a referrer of its own
    // lookup targets and keep them. It also ends cycles, since a path that leads back here no
    // longer finds the row.
    co_await database_->DeleteRecordsAsync(std::vector(1, record));
    unit->AddDroppedRecord(record.TableName, record.Uid);
    for (const auto& [name, lookup] : place.Lookups) {
        // A target reached through a reverse lookup is left alone, even when this was the last row
        // that referred to it.
        if (!place.ReverseLookups.Contains(name))
            co_await ReleaseLookupTargetAsync(unit, record, place, name);
    }
    for (const auto& [name, relation] : place.Relations) {
        const BaseObjectDefinition& childPlace = *relation.Definition;
        co_await DeleteRowsAtAsync(unit, childPlace, childPlace.GetReverseRelationDefinition(name).LookupName,
                                   record.Uid);
    }
}

// `record` is the row as it was while it still held the link; the stored row must already be
// deleted or changed. If A and B both refer to T, releasing A finds B and T stays; releasing B
// finds none and T's row goes.
Task<> SubtreeRemover::ReleaseLookupTargetAsync(std::shared_ptr<UnitOfWork> unit, DatabaseRecord record,
                                                const BaseObjectDefinition& place, QString lookupName) {
    thread_.Check();
    const Value* targetUid = record.DatabaseFields.Find(lookupName);
    if (!targetUid || !targetUid->IsString())
        co_return;
    const std::vector<DatabaseRecord> referrers = co_await RowsAtAsync(place, lookupName, targetUid->AsString());
    if (referrers.empty()) {
        co_await DeleteRowsAtAsync(unit, *place.TryGetLookup(lookupName)->Definition, DatabaseConstants::UidColumnName,
                                   targetUid->AsString());
    }
}

Task<std::vector<DatabaseRecord>> SubtreeRemover::RowsAtAsync(const BaseObjectDefinition& place, QString column,
                                                              QString uid) {
    std::vector<DatabaseRecord> rows = co_await database_->QueryAsync(place.Name, QStringList{uid}, column);
    // The query selects by type name and column only, so rows of the same type at other places
    // have to be sorted out here.
    std::erase_if(rows, [&](const DatabaseRecord& row) { return row.HashNumber != place.HashNumber; });
    co_return rows;
}

Task<> SubtreeRemover::DeleteRowsAtAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& place,
                                         QString column, QString uid) {
    // The rows are read in full before the first deletion, so the cascades below do not change the
    // list being walked.
    const std::vector<DatabaseRecord> rows = co_await RowsAtAsync(place, column, uid);
    for (const DatabaseRecord& row : rows)
        co_await DeleteAndCascadeSubtreeAsync(unit, row, place);
}

} // namespace Korvid
