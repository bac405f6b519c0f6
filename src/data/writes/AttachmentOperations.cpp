/*
 * Links files and existing attachments to a record by way of a link record that stands between the
 * two. Both entries run inside a save's unit of work and meet in AddAttachmentAsync, which refuses
 * a duplicate, adds the link to the record's relation and then points the link's lookup at the
 * attachment. A new file is first registered as an upload, whose uid becomes the attachment's uid.
 * An existing attachment brings its own uid, which makes the lookup step copy it instead of
 * creating it.
 */
#include "data/writes/AttachmentOperations.h"

#include "data/facades/IDataAttachments.h"
#include "data/queries/SystemProperties.h"
#include "data/saves/SaveTransactions.h"
#include "data/writes/LinkOperations.h"
#include "data/writes/ScriptRecord.h"
#include "data/writes/WriteErrors.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

namespace Columns = DatabaseConstants::AttachmentTable::DefaultColumnName;
namespace LinkTable = DatabaseConstants::AttachmentLinkTable;

Task<Value> ExplainAsync(Task<Value> write) {
    return ExplainFailureAsync(std::move(write), u"AddAttachmentAsync"_s,
                               u"Cannot perform operation of type 'AddAttachmentAsync'"_s);
}

// Finds the place of link records below this parent, and throws when the parent has no writable
// relation for them. The result refers into the model, so the caller has to keep the model alive
// while using it.
const BaseObjectDefinition& RequireLinkPlace(const BusinessModel& model, const RecordIdentity& parent) {
    const RelationField* relation = RequirePlace(model, parent).TryGetRelation(LinkTable::Name);
    return *RequireWritable(relation, u"relation"_s, parent.Type, LinkTable::Name).Definition;
}

// Refuses whatever would make the creation fail later, when the upload is already registered. The
// uid, hash number, file extension and client path may not be given, because the upload and the
// creation supply them.
void CheckNewAttachment(const BaseObjectDefinition& linkPlace, const ValueMap& attachment) {
    const QString& lookupName = LinkTable::AttachmentColumnName;
    const BaseObjectDefinition& place =
        *RequireWritable(linkPlace.TryGetLookup(lookupName), u"lookup"_s, linkPlace.Name, lookupName).Definition;
    RequireChildType(attachment, place.Name);
    for (const QString& name :
         {SystemProperties::Uid, SystemProperties::HashNumber, Columns::FileExtension, Columns::PathOnClient}) {
        if (!attachment[name].IsUndefined())
            throw ArgumentException(Format("A new attachment must not have '{}'", name));
    }
    // The converted value is dropped, since the call is made here just for the exception it may
    // throw. Read-only fields are not tried.
    for (const auto& [name, field] : place.Fields) {
        if (!field.ReadOnly && !attachment[name].IsUndefined())
            ToStoredValue(place, name, attachment[name]);
    }
}

} // namespace

Task<Value> AttachmentOperations::AddNewAttachmentAsync(QString transactionId, ValueMap objectRecord,
                                                        std::optional<ValueMap> value,
                                                        std::optional<QString> fileName) {
    thread_.Check();
    // The lambda holds copies of the arguments, because the write may run after this function has
    // returned its task.
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainAsync(UploadAndLinkAsync(std::move(unit), objectRecord, value, fileName));
    });
}

Task<Value> AttachmentOperations::AddExistingAttachmentAsync(QString transactionId, ValueMap objectRecord,
                                                             std::optional<ValueMap> value) {
    thread_.Check();
    return saves_.WriteAsync(std::move(transactionId), [=, this](std::shared_ptr<UnitOfWork> unit) {
        return ExplainAsync(LinkExistingAsync(std::move(unit), objectRecord, value));
    });
}

Task<Value> AttachmentOperations::UploadAndLinkAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                                     std::optional<ValueMap> value, std::optional<QString> fileName) {
    if (!value)
        throw ArgumentException(u"Attachment data is missing."_s);
    if (!fileName)
        throw ArgumentException(u"BinaryData is missing."_s);
    // The upload may start at once, so whatever can be refused is refused before it.
    const RecordIdentity parent = AssertRequiredFields(objectRecord);
    // Held in a local because the link place passed to the check is a reference into this model.
    const auto model = co_await dependencies_.Database->GetBusinessModelDefinitionAsync();
    CheckNewAttachment(RequireLinkPlace(*model, parent), *value);
    co_await RequireStoredAsync(dependencies_.Database, parent);

    const std::shared_ptr<IDataAttachments> attachments = dependencies_.Attachments();
    const AttachmentUpload upload = co_await attachments->AddUploadAsync(*fileName);
    // Only the write that queued the file takes it back: a second add of the same file leaves the first one's upload.
    if (upload.IsQueued) {
        // The weak pointer keeps a pending rollback handler from prolonging the life of the
        // attachment manager. If the manager is gone by then, there is nothing to withdraw.
        unit->OnRolledBack([weak = std::weak_ptr(attachments), uid = upload.Uid] {
            if (const auto manager = weak.lock())
                manager->WithdrawUpload(uid);
        });
    }
    // Set after the check, which would have refused both fields as coming from the script.
    value->Set(Columns::FileExtension, upload.FileExtension);
    value->Set(Columns::PathOnClient,
               DatabaseConstants::AttachmentTable::DefaultValue::PathOnClient(upload.FileExtension));
    co_return co_await AddAttachmentAsync(unit, objectRecord, upload.Uid, *value);
}

Task<Value> AttachmentOperations::LinkExistingAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                                    std::optional<ValueMap> value) {
    if (!value)
        throw ArgumentException(u"Attachment data is missing.."_s);
    const Value uid = (*value)[SystemProperties::Uid];
    if (!uid.IsString())
        throw ArgumentException(u"Attachment UID is missing."_s);
    // The map still holds its uid, so SetLookupAsync treats it as an existing record and fails if
    // it is not stored.
    co_return co_await AddAttachmentAsync(unit, objectRecord, uid.AsString(), *value);
}

Task<Value> AttachmentOperations::AddAttachmentAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                                     QString attachmentUid, ValueMap attachment) {
    const RecordIdentity parent = AssertRequiredFields(objectRecord);
    // Asked before the link is created, as the new link would otherwise have to be taken back.
    if (const bool isAssigned = co_await IsAttachmentAssignedAsync(parent, attachmentUid); isAssigned) {
        throw InvalidOperationException(
            Format("Attachment '{}' is already assigned to the provided record '{}'.", attachmentUid, parent.Uid));
    }
    const std::shared_ptr<IDataAttachments> attachments = dependencies_.Attachments();
    const bool isKnownByItsEnds = co_await attachments->IdentifiesLinksByTheirEndsAsync();
    // Parent 'P1' and attachment 'A7' give the link uid 'P1 A7', so the same pair leads to the
    // same uid each time.
    const QString linkUid = isKnownByItsEnds ? Format("{} {}", parent.Uid, attachmentUid) : QString();

    const ValueMap newLink{{SystemProperties::Type, LinkTable::Name}};
    // The link comes first because it is the parent record of the lookup set next. The returned
    // map carries the uid and hash number that the second call needs to find it.
    const Value link = co_await links_.AddToRelationAsync(unit, objectRecord, LinkTable::Name, newLink, linkUid);
    // For a new file the attachment map has no uid, so the record is created under the upload's
    // uid. For an existing one the map's own uid decides.
    co_return co_await links_.SetLookupAsync(unit, link.AsMap(), LinkTable::AttachmentColumnName, attachment,
                                             attachmentUid);
}

// Looks up the links by the attachment they point to and then searches them for one that leads
// back to this parent at this place.
Task<bool> AttachmentOperations::IsAttachmentAssignedAsync(RecordIdentity parent, QString attachmentUid) {
    const auto model = co_await dependencies_.Database->GetBusinessModelDefinitionAsync();
    const BaseObjectDefinition& linkPlace = RequireLinkPlace(*model, parent);
    // The column that adding a link writes its parent's uid to, found the same way: another would miss a duplicate.
    const QString& wayBack = linkPlace.GetReverseRelationDefinition(LinkTable::Name).LookupName;
    const auto links = co_await dependencies_.Database->QueryAsync(LinkTable::Name, QStringList(attachmentUid),
                                                                   LinkTable::AttachmentColumnName);
    co_return std::ranges::any_of(links, [&](const DatabaseRecord& link) {
        // The place is compared first, so the way back is read just from rows that belong to this
        // link place. A copy of the link elsewhere does not count as a duplicate.
        return link.HashNumber == linkPlace.HashNumber && link.DatabaseFields.At(wayBack) == Value(parent.Uid);
    });
}

} // namespace Korvid
