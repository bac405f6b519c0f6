/*
 * Connects records by setting lookups and by adding children to relations. Either way the
 * connection is one column: the lookup itself, or the child's reverse lookup to its parent. Both
 * paths work out which places the link appears at, create the other record or copy it to those
 * places, write the column, and record the change. Roots are collected before and after, since a
 * changed way back can move a record from one root to another. The script entries refuse
 * attachment links, which AttachmentOperations makes by calling the inner methods directly.
 */
#include "data/writes/LinkOperations.h"

#include "data/queries/RecordTree.h"
#include "data/queries/SystemProperties.h"
#include "data/roots/AffectedBusinessObjectHelper.h"
#include "data/roots/RootLookup.h"
#include "data/saves/SaveTransactions.h"
#include "data/writes/RecordMerge.h"
#include "data/writes/ScriptRecord.h"
#include "data/writes/WriteErrors.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

using namespace AffectedBusinessObjectHelper;

// Any uid that is not a string counts as new. A uid of 5 therefore leads to CreateChildAsync,
// which refuses it because it is not undefined.
bool IsNew(const ValueMap& child) {
    return !child[SystemProperties::Uid].IsString();
}

// Needs a string uid, so call it after IsNew has said no or after CreateChildAsync has set one.
QString UidOf(const ValueMap& child) {
    return child[SystemProperties::Uid].AsString();
}

} // namespace

Task<Value> LinkOperations::SetAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                                     std::optional<ValueMap> value) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainFailureAsync(CheckAndSetAsync(std::move(unit), objectRecord, property, value), u"SetAsync"_s,
                                   u"Cannot perform operation of type 'SetAsync'."_s);
    });
}

Task<Value> LinkOperations::AddAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                                     std::optional<ValueMap> value) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainFailureAsync(CheckAndAddAsync(std::move(unit), objectRecord, property, value), u"AddAsync"_s,
                                   u"Cannot perform operation of type 'AddAsync'"_s);
    });
}

// Clears the lookup when no record is given, creates the target when the record has no uid, and
// otherwise copies the stored target to the places below the lookup. The custom uid matters just
// for a target that is created.
Task<Value> LinkOperations::SetLookupAsync(std::shared_ptr<UnitOfWork> unit, ValueMap parentRecord, QString property,
                                           std::optional<ValueMap> lookupRecord, QString customUid) {
    thread_.Check();
    const RecordIdentity parent = AssertRequiredFields(parentRecord);
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const RelationField& lookup =
        RequireWritable(RequirePlace(*model, parent).TryGetLookup(property), u"lookup"_s, parent.Type, property);
    const QString& childType = lookup.Definition->Name;
    if (lookupRecord)
        RequireChildType(*lookupRecord, childType);

    // Names the one column to be written: the parent's table, the parent's uid and the lookup.
    const Column column{model->GetFlatDefinition(parent.Type), parent.Uid, property};
    const LinkOccurrences places = co_await GetAffectedBusinessObjectDefinitionsForLookupAsync(
        *database_, model, property, childType, parent.Type, parent.Uid);
    // Two kinds of parent places count: those shown below the child, and those that hold the
    // lookup. The second kind is reached by going up the incoming link of each child place.
    Definitions parentPlaces = places.ParentsBelowChild;
    for (const BaseObjectDefinition* place : places.Children)
        parentPlaces.push_back(place->IncomingLink->ParentDefinition);
    // No place below the lookup means that no row of the parent has it.
    if (places.Children.empty())
        ThrowNotStored(parent);
    // Collected before the write, while the old way up can still be followed.
    co_await AddRootsAsync(unit, column, parentPlaces);

    if (!lookupRecord) {
        // Read before the clearing, because the old uid in these rows tells which target to
        // release.
        Rows parentRows = co_await database_->QueryAsync(parent.Type, QStringList{parent.Uid});
        co_await ClearColumnAsync(unit, column, std::move(parentRows));
    } else {
        if (IsNew(*lookupRecord)) {
            lookupRecord =
                co_await CreateChildAsync(lookup, places.Children, *lookupRecord, unit->BlockId(), customUid);
        } else {
            // The copies are made from the stored record and not from the script's map, which is
            // used here for its uid alone.
            const Rows target = co_await database_->QueryAsync(childType, QStringList{UidOf(*lookupRecord)});
            if (target.empty()) {
                throw ArgumentException(
                    Format("Given lookup does not exists. Lookup: {} '{}'", childType, Excerpt(UidOf(*lookupRecord))));
            }
            co_await CopyAsync(MergeDatabaseRecordsForOtherHashNumber(target), places.Children);
        }
        // By now the map has a uid in both cases: CreateChildAsync has set it, or it was there
        // from the start.
        co_await WriteColumnAsync(column, UidOf(*lookupRecord), unit->BlockId());
    }
    // If the lookup is a relation's way back, the record has moved to other roots.
    co_await AddRootsAsync(unit, column, places.ParentsBelowChild);
    co_return lookupRecord ? Value(*lookupRecord) : Value(nullptr);
}

// Links a child by writing the parent's uid to the child's reverse lookup, so the parent's own row
// stays unchanged. A new child is created first; an existing one is copied to the places below the
// new parent and may thereby leave its former one.
Task<Value> LinkOperations::AddToRelationAsync(std::shared_ptr<UnitOfWork> unit, ValueMap parentRecord,
                                               QString property, ValueMap relationRecord, QString customUid) {
    thread_.Check();
    const RecordIdentity parent = AssertRequiredFields(parentRecord);
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const RelationField& relation =
        RequireWritable(RequirePlace(*model, parent).TryGetRelation(property), u"relation"_s, parent.Type, property);
    const QString& childType = relation.Definition->Name;
    // Gives a new child with an empty type a clearer message than the general type check below.
    if (const Value& type = relationRecord[SystemProperties::Type];
        IsNew(relationRecord) && type.IsString() && type.AsString().isEmpty())
        throw ArgumentException(u"Type of object is missing."_s);
    RequireChildType(relationRecord, childType);
    const QString& wayBack = relation.Definition->GetReverseRelationDefinition(property).LookupName;
    const LinkOccurrences places =
        GetAffectedBusinessObjectDefinitionsForRelation(*model, property, wayBack, childType, parent.Type);

    const Rows parentRows = co_await database_->QueryAsync(parent.Type, QStringList{parent.Uid});
    // Kept for the end, in case the child turns out to have no root of its own.
    const AffectedBusinessObjects parentRoots =
        co_await GetRootObjectIdsForRecordHashNumbersAsync(database_, parentRows);
    if (parentRows.empty())
        ThrowNotStored(parent);

    // Remembered now, because the map has a uid after the creation and would no longer look new.
    const bool isNew = IsNew(relationRecord);
    if (isNew)
        relationRecord =
            co_await CreateChildAsync(relation, places.Children, relationRecord, unit->BlockId(), customUid);
    const Column column{model->GetFlatDefinition(childType), UidOf(relationRecord), wayBack};
    if (!isNew) {
        const Rows childRows = co_await database_->QueryAsync(childType, QStringList{column.Uid});
        if (childRows.empty())
            throw ArgumentException(
                Format("Given relation does not exist. Relation: {} '{}'", childType, Excerpt(column.Uid)));
        // Catches the roots of the former parent, which the child can no longer be traced to once
        // the way back is overwritten.
        co_await AddRootsAsync(unit, column, places.Children);
        // Filters have to judge the copies as children of the new parent.
        ValueMap child = MergeDatabaseRecordsForOtherHashNumber(childRows);
        child.Set(wayBack, parent.Uid);
        co_await CopyAsync(child, places.Children);
    }
    // Needed for a new child too, as CreateChildAsync is not told the parent's uid.
    co_await WriteColumnAsync(column, parent.Uid, unit->BlockId());
    // Has to follow the creation or copying, since it asks at which places the child now has rows.
    co_await ShowParentBelowChildAsync(parentRows, column, places.ParentsBelowChild);

    // A child that the filters keep out of every place has no root, but the change still needs a queue.
    if (const bool hasRoots = co_await AddRootsAsync(unit, column, places.Children); !hasRoots)
        unit->AddAffectedBusinessObjects(parentRoots);
    co_return relationRecord;
}

Task<Value> LinkOperations::CheckAndSetAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                             std::optional<QString> property, std::optional<ValueMap> value) {
    // Compares the name alone, whatever the record's type. A missing property is not equal to it
    // and goes on to RequireMemberName.
    if (property == DatabaseConstants::AttachmentLinkTable::AttachmentColumnName) {
        throw InvalidOperationException(
            u"It is forbidden to add attachments by $SetAsync. Please use $AddAttachmentAsync instead."_s);
    }
    co_return co_await SetLookupAsync(unit, objectRecord, RequireMemberName(property), value);
}

Task<Value> LinkOperations::CheckAndAddAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                             std::optional<QString> property, std::optional<ValueMap> value) {
    // Stops scripts from adding a link without its attachment. AddAttachmentAsync is not hindered,
    // as it calls AddToRelationAsync itself.
    if (property == DatabaseConstants::AttachmentLinkTable::Name) {
        throw InvalidOperationException(
            u"It is forbidden to add attachments by $AddAsync. Please use $AddAttachmentAsync instead."_s);
    }
    if (!value)
        throw ArgumentException(u"Relation cannot be null."_s);
    co_return co_await AddToRelationAsync(unit, objectRecord, RequireMemberName(property), *value);
}

// Stores a new record at the given places and returns the script's map completed with its uid and
// hash number. The map is a copy, so the caller has to take over the result.
Task<ValueMap> LinkOperations::CreateChildAsync(const RelationField& link, Definitions places, ValueMap child,
                                                QString blockId, QString customUid) {
    if (!child[SystemProperties::Uid].IsUndefined() || !child[SystemProperties::HashNumber].IsUndefined())
        throw ArgumentException(u"A new record must not have '$uid' or '$hashNumber'"_s);
    // The creation gets the definition of the whole table, while the link's definition is just one
    // place of it.
    const BaseObjectDefinition& table = link.Definition->Model->GetFlatDefinition(link.Definition->Name);
    const QString uid = co_await newRecords_.CreateAsync(table, places, child, blockId, customUid);
    child.Set(SystemProperties::Uid, uid);
    // The hash number is that of the link the script used, even if the record was created at
    // further places.
    child.Set(SystemProperties::HashNumber, link.Definition->HashNumber);
    co_return child;
}

// Makes the copies one after another, each with its subtree and subject to the filters of its
// place. An empty list does nothing.
Task<> LinkOperations::CopyAsync(ValueMap record, Definitions places) {
    for (const BaseObjectDefinition* place : places)
        co_await copier_.CreateSubtreeWithFilterValidationAsync(record, *place);
}

/// Away from the relation the way back is an ordinary lookup, which shows nothing without a copy of its target.
Task<> LinkOperations::ShowParentBelowChildAsync(Rows parentRows, Column wayBack, Definitions parentPlaces) {
    const Rows childRows = co_await database_->QueryAsync(wayBack.Table.Name, QStringList{wayBack.Uid});
    // A parent place survives if the child has a row directly above it and the lookup is an
    // ordinary one there. If the child has a row at 11 but none at 12, the parent place below 12
    // is dropped.
    std::erase_if(parentPlaces, [&](const BaseObjectDefinition* place) {
        const BaseObjectDefinition& child = *place->IncomingLink->ParentDefinition;
        // A root has no incoming link, so that is tested before the link's type is read.
        const bool isInRelation = child.IncomingLink && child.IncomingLink->RelationType == RelationType::Relation;
        return IsWayBack(child, wayBack.Name, isInRelation) ||
               std::ranges::count(childRows, child.HashNumber, &DatabaseRecord::HashNumber) == 0;
    });
    if (!parentPlaces.empty())
        co_await CopyAsync(MergeDatabaseRecordsForOtherHashNumber(parentRows), parentPlaces);
}

// Changes the local copies and records the same change under the save's block id; one without the
// other would leave the two apart.
Task<> LinkOperations::WriteColumnAsync(Column column, QString targetUid, QString blockId) {
    co_await database_->UpdateObjectRecordAsync(column.Table.Name, column.Uid, column.Name, targetUid);
    co_await database_->CreateSetModificationAsync(column.Table.Name, column.Uid, column.Name, targetUid, blockId,
                                                   column.Table.UidFieldName);
}

// Clears the column in the local copies, releases the former targets and records the unset. It
// needs the rows as they were before, because the database no longer has the old uid after the
// first step.
Task<> LinkOperations::ClearColumnAsync(std::shared_ptr<UnitOfWork> unit, Column column, Rows rowsBefore) {
    co_await database_->UpdateObjectRecordAsync(column.Table.Name, column.Uid, column.Name, Value(nullptr));
    // Place by place, because each has its own referrers.
    for (const DatabaseRecord& row : rowsBefore) {
        // The row's hash number tells its place. The same table may lack this lookup at some
        // places, and those have no target to release.
        const auto& place = column.Table.Model->HashIds().GetDataModelDefinitionFromHashNumber(row.HashNumber);
        if (place.Lookups.Contains(column.Name))
            co_await remover_.ReleaseLookupTargetAsync(unit, row, place, column.Name);
    }
    co_await database_->CreateUnsetModificationAsync(column.Table.Name, column.Uid, column.Name, unit->BlockId(),
                                                     column.Table.UidFieldName);
}

// Adds the roots that the record has at the given places to the unit of work and tells whether
// there were any. Of the column it uses just the table and the uid. The rows are queried afresh on
// each call, so calls before and after a write can give different roots.
Task<bool> LinkOperations::AddRootsAsync(std::shared_ptr<UnitOfWork> unit, Column column, Definitions places) {
    Rows rows = co_await database_->QueryAsync(column.Table.Name, QStringList{column.Uid});
    const AffectedBusinessObjects roots = co_await GetRootObjectIdsAsync(database_, places, std::move(rows));
    unit->AddAffectedBusinessObjects(roots);
    co_return !roots.empty();
}

} // namespace Korvid
