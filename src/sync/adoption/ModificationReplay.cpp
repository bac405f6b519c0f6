/*
 * Walks the log of local modifications from first to last and repeats each applicable one on the
 * temporary rows of a download. Creates and deletes become upserts, field and lookup changes
 * become column updates, and a set lookup also stages the records it connects. Most of the work
 * lies in finding the places, meaning the data model definitions known by hash number, where a
 * record has to appear. They come from the stored rows where possible, otherwise from links in the
 * log and the model.
 */
#include "sync/adoption/ModificationReplay.h"

#include "data/conversion/DataTypeConverter.h"
#include "data/queries/RecordTree.h"
#include "data/roots/AffectedBusinessObjectHelper.h"
#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"

#include <QSet>

namespace Korvid {
namespace {

using namespace AffectedBusinessObjectHelper;
using namespace ModificationOperation;

// True means that the record cannot be applied. The two checks below answer in the same sense,
// which is why `CanApply` negates all three.
bool FieldDoesNotExists(const ModificationRecord& record) {
    if (!record.Field.isEmpty())
        return false;
    Log::LogError("Modification with SequenceNumber '{}' contains no field name and therefore cannot be applied.",
                  record.SequenceNumber);
    return true;
}

bool ObjectIsNotDefinedInDatamodel(const ModificationRecord& record, const BusinessModel& model) {
    if (model.DataModelFlat().Contains(record.ObjectType))
        return false;
    Log::LogWarn("Modification with SequenceNumber '{}' is related to '{}' but it does not exist in the datamodel "
                 "anymore.",
                 record.SequenceNumber, record.ObjectType);
    return true;
}

bool MemberIsNotDefined(const ModificationRecord& record, const BaseObjectDefinition& table) {
    // Anything but an update is looked up among the lookups. That holds because `CanApply` lets
    // only update, set and unset get this far.
    const bool isField = record.OperationType == Update;
    if (isField ? table.Fields.Contains(record.Field) : table.Lookups.Contains(record.Field))
        return false;
    Log::LogWarn("Modification {} '{}' has no definition anymore and therefore cannot be applied.",
                 isField ? "field" : "lookup", record.Field);
    return true;
}

/// Logs the reason when the answer is no.
bool CanApply(const ModificationRecord& record, const BusinessModel& model) {
    // Without a field there is no member to check, so a known object type is enough.
    if (!record.HasField())
        return !ObjectIsNotDefinedInDatamodel(record, model);
    if (record.OperationType != Update && record.OperationType != Set && record.OperationType != Unset) {
        Log::LogError("Modification contains an unknown operation type. {}", record.ToString());
        return false;
    }
    // The order matters: the definition is fetched for the last check only after the type was
    // found in the flat model.
    return !FieldDoesNotExists(record) && !ObjectIsNotDefinedInDatamodel(record, model) &&
           !MemberIsNotDefined(record, model.GetFlatDefinition(record.ObjectType));
}

// One row for every place of the type, all with the same uid. A type with three places gives three
// rows, so a delete reaches the record wherever it may be stored, without a query.
std::vector<HubServerRecord> VariantsOf(const ModificationRecord& record, const BusinessModel& model) {
    std::vector<HubServerRecord> variants;
    for (const BaseObjectDefinition* place : model.HashIds().GetDataModelDefinitionsFromType(record.ObjectType))
        variants.push_back({record.ObjectType, record.ObjectUid, place->HashNumber});
    return variants;
}

std::vector<int> HashNumbersOf(const Definitions& places) {
    std::vector<int> hashNumbers;
    std::ranges::transform(places, std::back_inserter(hashNumbers), &BaseObjectDefinition::HashNumber);
    return hashNumbers;
}

/// The uid that a "set" writes.
QString TargetOf(const ModificationRecord& record) {
    // A value that is not a string, such as null, gives an empty uid, which `StageLinkAsync` takes
    // as nothing to link to.
    const Value value = record.GetValueObject();
    return value.IsString() ? value.AsString() : QString();
}

// Null when the place lacks the lookup, when the lookup has no definition, or when it merely leads
// back to where the place was reached from. Callers can therefore use `Definition` of a non-null
// result unchecked.
const RelationField* FollowedLookup(const BaseObjectDefinition& place, const QString& lookupName) {
    const bool isReachedByRelation = place.IncomingLink && place.IncomingLink->RelationType == RelationType::Relation;
    const RelationField* lookup = place.TryGetLookup(lookupName);
    return lookup && lookup->Definition && !IsWayBack(place, lookupName, isReachedByRelation) ? lookup : nullptr;
}

// Asks the model alone: one place of the link's type with a matching lookup suffices, whether or
// not the linking record is stored there.
bool LeadsTo(const ModificationRecord& link, const QString& type, const BusinessModel& model) {
    return std::ranges::any_of(model.HashIds().GetDataModelDefinitionsFromType(link.ObjectType),
                               [&](const auto* place) {
                                   const RelationField* lookup = FollowedLookup(*place, link.Field);
                                   return lookup && lookup->Definition->Name == type;
                               });
}

/// Whether the place is a relation's child whose way back to the parent is the lookup.
bool IsChildThrough(const BaseObjectDefinition& place, const QString& lookupName) {
    // A place without an incoming link is nobody's child, hence the null test first. Relation name
    // and lookup name must match in the same entry, since another relation may use a lookup of the
    // same name.
    const RelationField* link = place.IncomingLink;
    return link && link->RelationType == RelationType::Relation &&
           std::ranges::any_of(place.ReverseLookups, [&](const auto& entry) {
               return entry.second.RelationName == link->Name && entry.second.LookupName == lookupName;
           });
}

/// Where a record of the type is stored when it is added to a relation whose way back is `lookupName`; none when no
/// relation has that way back.
Definitions RelationChildPlaces(const BusinessModel& model, const QString& type, const QString& lookupName) {
    Definitions places;
    for (const BaseObjectDefinition* place : model.HashIds().GetDataModelDefinitionsFromType(type)) {
        if (!IsChildThrough(*place, lookupName))
            continue;
        const RelationField& link = *place->IncomingLink;
        const LinkOccurrences occurrences = GetAffectedBusinessObjectDefinitionsForRelation(
            model, link.Name, lookupName, type, link.ParentDefinition->Name);
        for (const BaseObjectDefinition* child : occurrences.Children) {
            // Several matching places can yield the same child, which must be listed once or its
            // subtree would be staged repeatedly.
            if (std::ranges::count(places, child) == 0)
                places.push_back(child);
        }
    }
    return places;
}

Value ColumnValueOf(const ModificationRecord& record, const BusinessModel& model) {
    // An unset carries no new value, so the column is written as null.
    if (record.OperationType == Unset)
        return nullptr;
    // An amount is logged as a number but stored as text, and SQLite's own conversion would round it.
    const Value value = record.GetValueObject();
    const QString& type = DataTypeConverter::GetReferenceType(model.GetFlatDefinition(record.ObjectType), record.Field);
    // Both conditions are needed: a double in a decimal field is converted, while a string in that
    // field or a double in a field of another type passes unchanged.
    const bool isAmount = value.IsDouble() && TypeParser::FindValueType(type) == ValueType::Decimal;
    return isAmount ? DataTypeConverter::ConvertScriptValue(value, ValueType::Decimal) : value;
}

} // namespace

// Handed to the coroutines by value, so each frame shares ownership of the log and the model.
// References into them, such as `record` in `ApplyAsync`, thus stay valid across every `co_await`.
struct ModificationReplay::Replay {
    std::shared_ptr<const std::vector<ModificationRecord>> Records;
    std::shared_ptr<const BusinessModel> Model;
    bool FullSync = false;
    CancellationToken Token;
};

Task<> ModificationReplay::ApplyModificationsOnTopOfSyncedDataAsync(QStringList completedBlocks, bool fullSync,
                                                                    CancellationToken token) {
    thread_.Check();
    const auto records =
        std::make_shared<const std::vector<ModificationRecord>>(co_await database_->QueryAllModificationRecordsAsync());
    if (records->empty()) {
        Log::LogInfo("No modification found. Therefore overwriting of existing data is skipped.");
        co_return;
    }
    const Replay replay{records, co_await database_->GetBusinessModelDefinitionAsync(), fullSync, token};
    const QSet<QString> completed(completedBlocks.cbegin(), completedBlocks.cend());

    std::size_t applied = 0;
    for (std::size_t position = 0; position < records->size(); ++position) {
        const ModificationRecord& record = (*records)[position];
        // The downloaded rows already contain the effect of a completed block. Repeating it could
        // put an old value over a newer one from the hub server.
        if (completed.contains(record.BlockId))
            continue;
        // Cancellation is noticed between two records. What has been staged so far is left to the
        // caller's transaction.
        token.ThrowIfCancellationRequested();
        Log::LogInfo("Applying {}", [&] { return record.ToString(); });
        if (CanApply(record, *replay.Model)) {
            co_await ApplyAsync(replay, position);
            ++applied;
        }
    }
    // Records of completed blocks count towards the total but not as applied: with five records,
    // two of them in completed blocks, the line reads "Applied 3 of 5."
    if (applied < records->size())
        Log::LogWarn("Applied {} of {}.", applied, records->size());
    else
        Log::LogInfo("Successfully applied all modifications ({}).", applied);
}

Task<> ModificationReplay::ApplyAsync(Replay replay, std::size_t position) {
    const ModificationRecord& record = replay.Records->at(position);
    const BusinessModel& model = *replay.Model;
    // Create and delete use the same upsert and differ in its last argument and in the places: a
    // create writes only where the save stored the record, a delete covers every place of the
    // type.
    if (record.OperationType == Create) {
        std::vector<HubServerRecord> rows;
        for (const int hashNumber : co_await PlacesOfNewRecordAsync(replay, position))
            rows.push_back({record.ObjectType, record.ObjectUid, hashNumber});
        co_return co_await database_->UpsertTemporaryObjectsAsync(std::move(rows), replay.Token, false);
    }
    if (record.OperationType == Delete)
        co_return co_await database_->UpsertTemporaryObjectsAsync(VariantsOf(record, model), replay.Token, true);
    co_await database_->UpdateTemporaryObjectRecordAsync(record.ObjectType, record.ObjectUid, record.Field,
                                                         ColumnValueOf(record, model));
    // The column now names the target, but the target may have no rows where the link shows it.
    // Update and unset bring in no other record and end here.
    if (record.OperationType == Set)
        co_await StageLinkAsync(replay, position);
}

/// Where the save stored the record, which its rows still say unless a migration has emptied the tables. The log does
/// not say it, but the link that the same save wrote next does.
Task<std::vector<int>> ModificationReplay::PlacesOfNewRecordAsync(Replay replay, std::size_t position) {
    const std::vector<ModificationRecord>& records = *replay.Records;
    const ModificationRecord& created = records[position];
    // Passes false even in a full replay, unlike `LookupTargetPlacesAsync`, because the question
    // is where the save put the record, not what a full adoption will leave of it.
    if (std::vector<int> stored =
            co_await database_->QueryPlacesAfterAdoptionAsync(created.ObjectType, created.ObjectUid, false);
        !stored.empty())
        co_return stored;
    for (std::size_t later = position + 1; later < records.size(); ++later) {
        const ModificationRecord& link = records[later];
        // Only links of the same block tell about this save; a later block may have linked the
        // record somewhere else.
        if (link.BlockId != created.BlockId || link.OperationType != Set)
            continue;
        // Two kinds of link tell the place. Either the new record points back to its parent, and
        // the relation's child places apply, or another record's lookup points to the new one. If
        // a link of the first kind matches no relation, the search goes on.
        if (link.ObjectUid == created.ObjectUid && link.ObjectType == created.ObjectType) {
            if (const Definitions places = RelationChildPlaces(*replay.Model, created.ObjectType, link.Field);
                !places.empty())
                co_return HashNumbersOf(places);
        } else if (TargetOf(link) == created.ObjectUid && LeadsTo(link, created.ObjectType, *replay.Model)) {
            // Takes `later`, the position of the link, since the places are derived from the
            // linking record and not from the created one.
            co_return HashNumbersOf(co_await LookupTargetPlacesAsync(replay, later));
        }
    }
    // No stored row and no telling link: the record is placed as the model's root definitions for
    // its type suggest.
    co_return HashNumbersOf(GetAffectedRootBusinessObjectDefinitions(*replay.Model, created.ObjectType));
}

/// A save that links an existing record copies it to where the link shows it; a download need not have it there.
Task<> ModificationReplay::StageLinkAsync(Replay replay, std::size_t position) {
    const ModificationRecord& link = replay.Records->at(position);
    // Added to a relation: the record itself goes below the parent.
    if (const Definitions places = RelationChildPlaces(*replay.Model, link.ObjectType, link.Field); !places.empty())
        co_await database_->StageSubtreesAsync(link.ObjectType, link.ObjectUid, HashNumbersOf(places), replay.FullSync);
    // The relation part above needs no target, so this exit must come after it.
    if (TargetOf(link).isEmpty())
        co_return;
    const Definitions targetPlaces = co_await LookupTargetPlacesAsync(replay, position);
    if (!targetPlaces.empty()) {
        // The type name comes from the first place, which is why the list must not be empty.
        co_await database_->StageSubtreesAsync(targetPlaces.front()->Name, TargetOf(link), HashNumbersOf(targetPlaces),
                                               replay.FullSync);
    }
}

/// The places that the lookup leads to from those where its record remains.
Task<Definitions> ModificationReplay::LookupTargetPlacesAsync(Replay replay, std::size_t position) {
    const ModificationRecord& link = replay.Records->at(position);
    const std::vector<int> parentPlaces =
        co_await database_->QueryPlacesAfterAdoptionAsync(link.ObjectType, link.ObjectUid, replay.FullSync);
    Definitions targets;
    for (const int hashNumber : parentPlaces) {
        const BaseObjectDefinition& place = replay.Model->HashIds().GetDataModelDefinitionFromHashNumber(hashNumber);
        const RelationField* lookup = FollowedLookup(place, link.Field);
        // Example: the linking record remains in places 7 and 9. If the lookup leads to the same
        // definition from both, it is listed once; if it is not followed from 9, only 7
        // contributes. No remaining place gives an empty list, and nothing is staged for the
        // target.
        if (lookup && std::ranges::count(targets, lookup->Definition) == 0)
            targets.push_back(lookup->Definition);
    }
    co_return targets;
}

} // namespace Korvid
