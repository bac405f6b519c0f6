/*
 * Deletes records and takes children out of relations, in the local database and as modifications
 * filed under the save's block id. Both operations clear lookups through UnsetAsync, which
 * collects the affected roots before it cuts the connection to them. A deletion clears the
 * references to the record in the other tables, then removes its rows. A removal clears the
 * child's way back to its parent and drops the child's copies below that relation, with the
 * subtrees that go with them.
 */
#include "data/writes/DeleteOperations.h"

#include "data/queries/SystemProperties.h"
#include "data/roots/AffectedBusinessObjectHelper.h"
#include "data/roots/RootLookup.h"
#include "data/saves/SaveTransactions.h"
#include "data/writes/ScriptRecord.h"
#include "data/writes/WriteErrors.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

// A row without the column counts as not holding the uid, so copies from places that lack this
// lookup do no harm.
bool HoldsUid(const DatabaseRecord& row, const QString& column, const QString& uid) {
    const Value* value = row.DatabaseFields.Find(column);
    return value && *value == Value(uid);
}

} // namespace

Task<Value> DeleteOperations::DeleteAsync(QString transactionId, ValueMap objectRecord) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainFailureAsync(UnsetAndDeleteAsync(std::move(unit), objectRecord), u"DeleteAsync"_s,
                                   u"Cannot perform operation of type 'delete'."_s, {});
    });
}

Task<Value> DeleteOperations::RemoveAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                                          std::optional<ValueMap> value) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainFailureAsync(CheckAndRemoveAsync(std::move(unit), objectRecord, property, value),
                                   u"RemoveAsync"_s, u"Cannot perform operation of type 'RemoveAsync'."_s, {});
    });
}

// The order matters: roots are collected while the record can still be traced to them, references
// are cleared next, and the rows go last.
Task<Value> DeleteOperations::UnsetAndDeleteAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord) {
    const RecordIdentity record = AssertRequiredFields(objectRecord);
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const BaseObjectDefinition& ownTable = model->GetFlatDefinition(record.Type);
    // The way up is gone afterwards.
    unit->AddAffectedBusinessObjects(co_await GetRootObjectIdsForRecordAsync(database_, record.Type, record.Uid));

    for (const auto& [type, table] : model->DataModelFlat()) {
        // Attachment links are passed over, so deleting an attachment leaves the lookups of its
        // links as they are.
        if (type == DatabaseConstants::AttachmentLinkTable::Name)
            continue;
        for (const auto& [name, lookup] : table->Lookups) {
            // A lookup may have no definition, which has to be ruled out before its name is
            // compared. The target type is matched by name, so one table can be cleared through
            // several lookups.
            if (lookup.Definition && lookup.Definition->Name == record.Type)
                co_await ClearReferencesAsync(unit, *table, name, record.Uid);
        }
    }

    auto rows = co_await database_->QueryAsync(record.Type, QStringList(record.Uid));
    // A record that this save took off the device lives on at the hub server, which has to learn of its end too. It
    // has no roots any more, so the save's other roots carry the deletion.
    const bool isKnown = !rows.empty() || unit->HasDropped(record.Type, record.Uid);
    if (!rows.empty())
        co_await database_->DeleteRecordsAsync(std::move(rows));
    // A uid with neither rows nor a drop in this save records no deletion, and the call still
    // succeeds.
    if (isKnown)
        co_await database_->CreateDeleteModificationAsync(record.Type, record.Uid, unit->BlockId(),
                                                          ownTable.UidFieldName);
    co_return Value();
}

// Finds the records whose lookup holds the target's uid and unsets that lookup in each.
Task<> DeleteOperations::ClearReferencesAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& table,
                                              QString lookupName, QString targetUid) {
    const auto rows = co_await database_->QueryAsync(table.Name, QStringList(targetUid), lookupName);
    QStringList referrers;
    for (const DatabaseRecord& row : rows)
        referrers.append(row.Uid);
    // The query gives a row for each copy. A referrer stored at three places would appear three
    // times, yet one UnsetAsync clears all its copies, and more would record the same change
    // again.
    referrers.removeDuplicates();
    for (const QString& uid : referrers)
        co_await UnsetAsync(unit, table, uid, lookupName);
}

// Confirms that the child really is in this relation of this parent before it changes anything.
// The relation has no column of its own: membership is the parent's uid in the child's reverse
// lookup.
Task<Value> DeleteOperations::CheckAndRemoveAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                                  std::optional<QString> relationName, std::optional<ValueMap> value) {
    if (!value)
        throw ArgumentException(u"Relation cannot be null."_s);
    const RecordIdentity parent = AssertRequiredFields(objectRecord);
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const QString property = RequireMemberName(relationName);
    const RelationField* relation = RequirePlace(*model, parent).TryGetRelation(property);
    const BaseObjectDefinition& childPlace =
        *RequireWritable(relation, u"relation"_s, parent.Type, property).Definition;
    // Tested on its own first, so a missing or malformed type gets a permission error of its own.
    if (!(*value)[SystemProperties::Type].IsString())
        throw PermissionException::New(u"'$type' is not given or malformed."_s);
    const RecordIdentity child = AssertRequiredFields(*value);
    const QString lookupName = childPlace.GetReverseRelationDefinition(property).LookupName;

    // Read before the lookup is cleared, because the membership test needs the old value and the
    // removal below needs the rows.
    const auto copies = co_await database_->QueryAsync(childPlace.Name, QStringList(child.Uid));
    const auto belongsToParent = [&](const DatabaseRecord& row) { return HoldsUid(row, lookupName, parent.Uid); };
    // One copy that points to the parent is enough. A child without any stored copy fails here
    // too, since none_of is true for an empty list.
    if (child.Type != childPlace.Name || std::ranges::none_of(copies, belongsToParent)) {
        throw ArgumentException(Format("'{}' with uid '{}' is not in the relation '{}' of '{}' with uid '{}'.",
                                       Excerpt(child.Type), Excerpt(child.Uid), property, parent.Type,
                                       Excerpt(parent.Uid)));
    }

    // Clears the lookup in all copies, also in those that stay at other places.
    co_await UnsetAsync(unit, model->GetFlatDefinition(child.Type), child.Uid, lookupName);
    const auto places = AffectedBusinessObjectHelper::GetAffectedRelationDefinitions(*model, parent.Type, property);
    for (const BaseObjectDefinition* place : places) {
        // Picks the child's copy at this place by hash number. With copies at 11 and 12 and a
        // relation place 11, the copy at 12 is left alone. A place that has no copy is skipped.
        const auto row = std::ranges::find(copies, place->HashNumber, &DatabaseRecord::HashNumber);
        if (row != copies.end())
            co_await remover_.DeleteAndCascadeSubtreeAsync(unit, *row, *place);
    }
    // The parent's roots are added as well, because UnsetAsync starts from the child and may have
    // found others.
    unit->AddAffectedBusinessObjects(co_await GetRootObjectIdsForRecordAsync(database_, parent.Type, parent.Uid));
    co_return Value();
}

Task<> DeleteOperations::UnsetAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& table, QString uid,
                                    QString lookupName) {
    // First, because this lookup may be the record's way up.
    unit->AddAffectedBusinessObjects(co_await GetRootObjectIdsForRecordAsync(database_, table.Name, uid));
    // The update names the table and uid but no hash number, so the copies at all places change
    // together.
    co_await database_->UpdateObjectRecordAsync(table.Name, uid, lookupName, Value(nullptr));
    co_await database_->CreateUnsetModificationAsync(table.Name, uid, lookupName, unit->BlockId(), table.UidFieldName);
}

} // namespace Korvid
