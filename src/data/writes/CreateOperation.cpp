/*
 * Creates the root record of a business object from a script's map, as one write inside a save.
 * The input is checked against the model before anything is stored; then the record is created at
 * the places where its type is a root, and the roots it belongs to are added to the unit of work.
 * The script gets its map back, completed with the new uid and hash number.
 */
#include "data/writes/CreateOperation.h"

#include "data/queries/SystemProperties.h"
#include "data/roots/AffectedBusinessObjectHelper.h"
#include "data/roots/RootLookup.h"
#include "data/saves/SaveTransactions.h"
#include "data/writes/ScriptRecord.h"
#include "data/writes/WriteErrors.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"

namespace Korvid {
namespace {

// Makes the checks that need no database query and gives the root's definition, which lives in the
// model and must not outlive it.
const BaseObjectDefinition& CheckedRoot(const BusinessModel& model, const QString& boName,
                                        const std::optional<ValueMap>& newRoot) {
    if (boName == DatabaseConstants::AttachmentLinkTable::Name) {
        throw InvalidOperationException(
            u"It is forbidden to add attachments by $AddAsync. Please use $AddAttachmentAsync instead."_s);
    }
    // Has to come before the checks below, which read the map.
    if (!newRoot)
        throw ArgumentException(u"New Root object cannot be null."_s);
    if (!(*newRoot)[SystemProperties::Uid].IsUndefined() || !(*newRoot)[SystemProperties::HashNumber].IsUndefined()) {
        throw PermissionException::New(
            u"'When creating a new root uid and hash number must not be set. Will be set by platform"_s);
    }
    if (!model.DataModel().Contains(boName))
        throw PermissionException::New(u"'BO Name not found"_s);
    const Value& type = (*newRoot)[SystemProperties::Type];
    // An undefined type passes here and is left to RequireChildType. A number or an empty string
    // gets this message.
    if (!type.IsUndefined() && (!type.IsString() || type.AsString().isEmpty()))
        throw ArgumentException(u"Type of object is missing."_s);
    const BaseObjectDefinition& root = *model.GetBusinessDefinition(boName).Root;
    RequireChildType(*newRoot, root.Name);
    return root;
}

} // namespace

Task<Value> CreateOperation::CreateRootAsync(QString transactionId, QString boName, std::optional<ValueMap> newRoot) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainFailureAsync(CheckAndCreateAsync(std::move(unit), boName, newRoot), u"CreateRootAsync"_s,
                                   u"Cannot perform operation of type 'CreateRootAsync'"_s);
    });
}

Task<Value> CreateOperation::CheckAndCreateAsync(std::shared_ptr<UnitOfWork> unit, QString boName,
                                                 std::optional<ValueMap> newRoot) {
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    const BaseObjectDefinition& root = CheckedRoot(*model, boName, newRoot);

    const auto places = AffectedBusinessObjectHelper::GetAffectedRootBusinessObjectDefinitions(*model, root.Name);
    const QString uid =
        co_await newRecords_.CreateAsync(model->GetFlatDefinition(root.Name), places, *newRoot, unit->BlockId());
    // The roots are found through the uid, so they can be collected only once the record is
    // stored.
    unit->AddAffectedBusinessObjects(co_await GetRootObjectIdsForRecordAsync(database_, root.Name, uid));

    newRoot->Set(SystemProperties::Uid, uid);
    // The record may have been created at several places; the script gets the hash number of the
    // business object it named.
    newRoot->Set(SystemProperties::HashNumber, root.HashNumber);
    co_return Value(std::move(*newRoot));
}

} // namespace Korvid
