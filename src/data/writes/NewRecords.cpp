#include "data/writes/NewRecords.h"

#include "data/conversion/DataTypeConverter.h"
#include "data/writes/ScriptRecord.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BaseObjectDefinition.h"
#include "foundation/guid/GuidService.h"

namespace Korvid {
namespace {

ValueMap WritableFields(const BaseObjectDefinition& definition, const ValueMap& objectToCreate) {
    using namespace DatabaseConstants;
    ValueMap fields;
    for (const auto& [name, field] : definition.Fields) {
        // Scripts may not change the path of an attachment's file, but a new attachment has to get one.
        const bool isWritable = !field.ReadOnly || (definition.Name == AttachmentTable::Name &&
                                                    name == AttachmentTable::DefaultColumnName::PathOnClient);
        if (isWritable && !objectToCreate[name].IsUndefined())
            fields.Append(name, ToStoredValue(definition, name, objectToCreate[name]));
    }
    return fields;
}

} // namespace

Task<QString> NewRecords::CreateAsync(const BaseObjectDefinition& table, HashIdOptimizer::Definitions places,
                                      ValueMap objectToCreate, QString blockId, QString customUid) {
    thread_.Check();
    const QString uid = customUid.isEmpty() ? GuidService().NewGuidAsString() : customUid;
    ValueMap fields = WritableFields(table, objectToCreate);
    std::vector<HubServerRecord> rows;
    for (const BaseObjectDefinition* place : places) {
        rows.push_back({table.Name, uid, place->HashNumber, WritableFields(*place, objectToCreate)});
        // A field that a place lets scripts write is sent, as an update would send it, even where the type calls it
        // read-only: stored but never sent, the value would be lost at the next download.
        for (const auto& [name, value] : rows.back().Fields)
            fields.TryAdd(name, value);
    }
    co_await database_->UpsertObjectsAsync(std::move(rows));

    co_await database_->CreateCreateModificationAsync(table.Name, uid, blockId, table.UidFieldName);
    for (const auto& [name, value] : fields) {
        co_await database_->CreateUpdateModificationAsync(table.Name, uid, name, ToModificationValue(value), blockId,
                                                          table.UidFieldName,
                                                          DataTypeConverter::GetReferenceType(table, name));
    }
    co_return uid;
}

} // namespace Korvid
