#include "sync/adoption/ModificationReplay.h"

#include "data/conversion/DataTypeConverter.h"
#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"

#include <QSet>

namespace Korvid {
namespace {

using namespace ModificationOperation;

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
    const bool isField = record.OperationType == Update;
    if (isField ? table.Fields.Contains(record.Field) : table.Lookups.Contains(record.Field))
        return false;
    Log::LogWarn("Modification {} '{}' has no definition anymore and therefore cannot be applied.",
                 isField ? "field" : "lookup", record.Field);
    return true;
}

/// Logs the reason when the answer is no.
bool CanApply(const ModificationRecord& record, const BusinessModel& model) {
    if (!record.HasField())
        return !ObjectIsNotDefinedInDatamodel(record, model);
    if (record.OperationType != Update && record.OperationType != Set && record.OperationType != Unset) {
        Log::LogError("Modification contains an unknown operation type. {}", record.ToString());
        return false;
    }
    return !FieldDoesNotExists(record) && !ObjectIsNotDefinedInDatamodel(record, model) &&
           !MemberIsNotDefined(record, model.GetFlatDefinition(record.ObjectType));
}

std::vector<HubServerRecord> VariantsOf(const ModificationRecord& record, const BusinessModel& model) {
    std::vector<HubServerRecord> variants;
    for (const BaseObjectDefinition* place : model.HashIds().GetDataModelDefinitionsFromType(record.ObjectType))
        variants.push_back({record.ObjectType, record.ObjectUid, place->HashNumber});
    return variants;
}

Value ColumnValueOf(const ModificationRecord& record, const BusinessModel& model) {
    if (record.OperationType == Unset)
        return nullptr;
    // An amount is logged as a number but stored as text, and SQLite's own conversion would round it.
    const Value value = record.GetValueObject();
    const QString& type = DataTypeConverter::GetReferenceType(model.GetFlatDefinition(record.ObjectType), record.Field);
    const bool isAmount = value.IsDouble() && TypeParser::FindValueType(type) == ValueType::Decimal;
    return isAmount ? DataTypeConverter::ConvertScriptValue(value, ValueType::Decimal) : value;
}

} // namespace

Task<> ModificationReplay::ApplyModificationsOnTopOfSyncedDataAsync(QStringList completedBlocks,
                                                                    CancellationToken token) {
    const std::vector<ModificationRecord> records = co_await database_->QueryAllModificationRecordsAsync();
    if (records.empty()) {
        Log::LogInfo("No modification found. Therefore overwriting of existing data is skipped.");
        co_return;
    }
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const QSet<QString> completed(completedBlocks.cbegin(), completedBlocks.cend());

    std::size_t applied = 0;
    for (const ModificationRecord& record : records) {
        if (completed.contains(record.BlockId))
            continue;
        token.ThrowIfCancellationRequested();
        Log::LogInfo("Applying {}", [&] { return record.ToString(); });
        if (CanApply(record, *model)) {
            co_await ApplyAsync(record, *model, token);
            ++applied;
        }
    }
    if (applied < records.size())
        Log::LogWarn("Applied {} of {}.", applied, records.size());
    else
        Log::LogInfo("Successfully applied all modifications ({}).", applied);
}

Task<> ModificationReplay::ApplyAsync(const ModificationRecord& record, const BusinessModel& model,
                                      const CancellationToken& token) {
    if (!record.HasField())
        return database_->UpsertTemporaryObjectsAsync(VariantsOf(record, model), token, record.OperationType == Delete);
    return database_->UpdateTemporaryObjectRecordAsync(record.ObjectType, record.ObjectUid, record.Field,
                                                       ColumnValueOf(record, model));
}

} // namespace Korvid
