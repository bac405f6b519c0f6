#include "data/writes/SubtreeCopier.h"

#include "data/queries/SystemProperties.h"
#include "data/writes/RecordMerge.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BaseObjectDefinition.h"
#include "foundation/logging/Log.h"

namespace Korvid {
namespace {

using Rows = std::vector<DatabaseRecord>;

/// In the order in which the uids first appear.
std::vector<Rows> GroupByUid(Rows rows) {
    std::vector<Rows> groups;
    QHash<QString, size_t> positions;
    for (DatabaseRecord& row : rows) {
        if (!positions.contains(row.Uid)) {
            positions.insert(row.Uid, groups.size());
            groups.emplace_back();
        }
        groups[positions.value(row.Uid)].push_back(std::move(row));
    }
    return groups;
}

} // namespace

Task<> SubtreeCopier::CreateSubtreeWithFilterValidationAsync(ValueMap record, const BaseObjectDefinition& place) {
    thread_.Check();
    if (!place.HasFilter())
        co_return co_await CreateSubtreeAsync(record, place);

    // A filter is SQL and may look below the record, so only the finished copy can be tested.
    const QString uid = record[SystemProperties::Uid].AsString();
    const QString savepointId = co_await database_->CreateSavepointAsync();
    std::exception_ptr failure;
    bool matches = false;
    try {
        co_await CreateSubtreeAsync(record, place);
        matches = co_await database_->AnyAsync(place, uid);
    } catch (...) {
        failure = std::current_exception();
    }
    // A savepoint left open would outlive the write: the write's rollback would leave it to a holder who never comes
    // back, and the database would take no one's writes until the next start.
    if (failure) {
        co_await database_->RollbackToSavepointAsync(savepointId);
        std::rethrow_exception(failure);
    }
    if (matches)
        co_return co_await database_->ReleaseSavepointAsync(savepointId);
    co_await database_->RollbackToSavepointAsync(savepointId);
    Log::LogDebug("Rollback subtree creation for relation that does not match the filter validation. "
                  "Records: ( Type: '{}'; HashNumber: '{}'; UID: '{}'; )",
                  place.Name, place.HashNumber, uid);
}

Task<> SubtreeCopier::CreateSubtreeAsync(ValueMap record, const BaseObjectDefinition& place) {
    const QString uid = record[SystemProperties::Uid].AsString();
    if (co_await database_->AnyAsync(place, uid)) {
        Log::LogTrace("Subtree already exists. Skip building. Record: ( Type: '{}'; HashNumber: '{}'; UID: '{}'; )",
                      place.Name, place.HashNumber, uid);
        co_return;
    }
    co_await CopyLookupTargetsAsync(record, place);
    co_await CopyRelationChildrenAsync(uid, place);

    std::vector<HubServerRecord> copy{{place.Name, uid, place.HashNumber}};
    for (const auto& [name, value] : record) {
        if (place.HasColumn(name))
            copy.front().Fields.Append(name, value);
    }
    co_await database_->UpsertObjectsAsync(std::move(copy));
}

Task<> SubtreeCopier::CopyLookupTargetsAsync(ValueMap record, const BaseObjectDefinition& place) {
    for (const auto& [name, lookup] : place.Lookups) {
        if (record[name].IsNullOrUndefined())
            continue;
        const Rows target =
            co_await database_->QueryAsync(lookup.Definition->Name, QStringList{record[name].AsString()});
        if (!target.empty())
            co_await CreateSubtreeAsync(MergeDatabaseRecordsForOtherHashNumber(target), *lookup.Definition);
    }
}

Task<> SubtreeCopier::CopyRelationChildrenAsync(QString uid, const BaseObjectDefinition& place) {
    for (const auto& [name, relation] : place.Relations) {
        const BaseObjectDefinition& childPlace = *relation.Definition;
        const QString& parentColumn = childPlace.GetReverseRelationDefinition(name).LookupName;
        const Rows linked = co_await database_->QueryAsync(childPlace.Name, QStringList{uid}, parentColumn);
        // Read again by uid: a place without the way back may hold fields that no other has.
        QStringList childUids;
        std::ranges::transform(linked, std::back_inserter(childUids), &DatabaseRecord::Uid);
        childUids.removeDuplicates();
        const std::vector<Rows> children = GroupByUid(co_await database_->QueryAsync(childPlace.Name, childUids));
        for (const Rows& child : children)
            co_await CreateSubtreeWithFilterValidationAsync(MergeDatabaseRecordsForOtherHashNumber(child), childPlace);
    }
}

} // namespace Korvid
