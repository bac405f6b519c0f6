/*
 * Applies a script's field changes to a stored record and records them as modifications in the
 * block of the write's unit. `UpdateAsync` hands the work to `SaveTransactions`, whose unit comes
 * back through `UpdateOrExplainAsync` to `CheckAndUpdateAsync`. There the identity, the field
 * names and the values are checked before the first row is written, and the affected roots are
 * added to the unit after the last. Failures other than a denied permission are logged with their
 * input, and both kinds are rethrown as a `DataManagerException`.
 */
#include "data/writes/UpdateOperation.h"

#include "data/conversion/DataTypeConverter.h"
#include "data/roots/RootLookup.h"
#include "data/saves/SaveTransactions.h"
#include "data/writes/ScriptRecord.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

ValueMap CheckedFields(const BaseObjectDefinition& place, const ValueMap& values) {
    // Every name first: a field that the script may not write is refused as such, whatever the values beside it.
    for (const auto& [name, value] : values) {
        const Field* field = place.TryGetField(name);
        // The arguments are evaluated before the call, so `field &&` is what keeps an unknown name
        // from dereferencing null.
        RequireWritableMember(field != nullptr, field && field->ReadOnly, u"field"_s, place.Name, name);
    }
    ValueMap fields;
    for (const auto& [name, value] : values)
        fields.Set(name, ToStoredValue(place, name, value));
    return fields;
}

QString Describe(const ValueMap& record) {
    QStringList entries;
    for (const auto& [name, value] : record)
        entries.append(Format("'{}':'{}'", Excerpt(name), Excerpt(value)));
    // Each value is bounded, and so are the many fields of a wide record.
    return Excerpt(entries.join(u", "), MessageExcerptLength);
}

} // namespace

Task<Value> UpdateOperation::UpdateAsync(QString transactionId, std::optional<ValueMap> objectRecord,
                                         std::optional<ValueMap> values) {
    thread_.Check();
    // The callback holds its own copies of the record and the values, while `this` is a bare
    // pointer, so this object must still exist when the unit arrives.
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return UpdateOrExplainAsync(std::move(unit), objectRecord, values);
    });
}

Task<> UpdateOperation::CreateAndApplyUpdateModificationAsync(std::shared_ptr<const BusinessModel> model, QString type,
                                                              QString uid, ValueMap fields, QString blockId) {
    thread_.Check();
    // Collects names over all copies and may hold one twice. The loop below goes over `fields`
    // instead, so that a name gives at most one modification. With fields A and B and two places,
    // where A changes in both and B in neither, this holds A, A, and a single modification is
    // written, for A.
    QStringList changed;
    for (const BaseObjectDefinition* place : model->HashIds().GetDataModelDefinitionsFromType(type))
        changed += co_await database_->UpdateObjectRecordAsync(*place, uid, fields);

    const BaseObjectDefinition& table = model->GetFlatDefinition(type);
    for (const auto& [name, value] : fields) {
        if (changed.contains(name)) {
            co_await database_->CreateUpdateModificationAsync(type, uid, name, ToModificationValue(value), blockId,
                                                              table.UidFieldName,
                                                              DataTypeConverter::GetReferenceType(table, name));
        }
    }
}

Task<Value> UpdateOperation::UpdateOrExplainAsync(std::shared_ptr<UnitOfWork> unit,
                                                  std::optional<ValueMap> objectRecord,
                                                  std::optional<ValueMap> values) {
    // A handler cannot `co_await`, so the exception is carried out of the catch block, then logged
    // and wrapped below.
    std::exception_ptr failure;
    try {
        if (!values)
            throw ArgumentException(u"Values cannot be null."_s);
        // No record is one without an uid, hash number or type, and is refused as such.
        co_await CheckAndUpdateAsync(unit, objectRecord.value_or(ValueMap()), *values);
        co_return Value();
    } catch (const PermissionException& error) {
        // Leaves at once, so a denial does not reach the logging below.
        throw DataManagerException::New(u"Operation of type 'UpdateAsync' denied.\\n"_s + error.Message(),
                                        std::current_exception());
    } catch (...) {
        failure = std::current_exception();
    }
    co_await LogFailureAsync(unit->BlockId(), objectRecord, values);
    throw DataManagerException::New(u"Cannot perform operation of type 'update'.\\n"_s + MessageOf(failure), failure);
}

Task<> UpdateOperation::LogFailureAsync(QString blockId, std::optional<ValueMap> objectRecord,
                                        std::optional<ValueMap> values) {
    // As far as it goes: the failure may have come from the record itself.
    std::optional<RecordIdentity> record;
    QString definition;
    std::exception_ptr notDerived;
    try {
        if (objectRecord) {
            // Set before the model is awaited: if the lookup of the definition then fails, the
            // uid, type and hash number are still logged, and only the definition stays empty.
            record = AssertRequiredFields(*objectRecord);
            const auto model = co_await database_->GetBusinessModelDefinitionAsync();
            definition = model->HashIds().GetDataModelDefinitionFromHashNumber(record->HashNumber).Name;
        }
    } catch (...) {
        notDerived = std::current_exception();
    }

    Log::LogInfo("UpdateAsync Exception: -- exception output in UpdateAsync START");
    Log::LogInfo("UpdateAsync Exception: BlockId: {}", blockId);
    if (values) {
        Log::LogInfo("UpdateAsync Exception: values: [{}]", Describe(*values));
    } else {
        Log::LogError("UpdateAsync Exception: values is null");
        if (notDerived)
            Log::LogErrorException(notDerived,
                                   u"UpdateAsync Exception: Error in getting information from objectRecord."_s);
    }
    if (!objectRecord) {
        Log::LogError("UpdateAsync Exception: objectRecord is null");
    } else {
        Log::LogInfo("UpdateAsync Exception: objectRecord: [{}]", Describe(*objectRecord));
        Log::LogInfo("UpdateAsync Exception: Uid: {}, ObjectType: {}, HashNumber: {}", record ? record->Uid : QString(),
                     record ? record->Type : QString(), record ? QString::number(record->HashNumber) : QString());
        Log::LogInfo("UpdateAsync Exception: Definition: {}", definition);
    }
    Log::LogInfo("UpdateAsync Exception: -- exception output in UpdateAsync END");
}

Task<> UpdateOperation::CheckAndUpdateAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord, ValueMap values) {
    const RecordIdentity record = AssertRequiredFields(objectRecord);
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const ValueMap fields = CheckedFields(RequirePlace(*model, record), values);

    // An empty result does not settle whether the record exists, so only then is the record itself
    // required to be stored, before anything is written.
    const AffectedBusinessObjects roots = co_await GetRootObjectIdsForRecordAsync(database_, record.Type, record.Uid);
    if (roots.empty())
        co_await RequireStoredAsync(database_, record);
    co_await CreateAndApplyUpdateModificationAsync(model, record.Type, record.Uid, fields, unit->BlockId());
    // Comes last: an update that throws above adds no roots to the unit.
    unit->AddAffectedBusinessObjects(roots);
}

} // namespace Korvid
