/*
 * Turns attachment records that have no handler yet into handlers, and decides for each whether
 * its file is queued for download, left on the server or refused. A pass queries the records, lets
 * the clean-up drop unlinked handlers, settles which record keeps a contested file name, and then
 * plans the records one by one. Queued handlers are saved together at the end of the pass, the
 * others each at once. The handler map in the shared context decides which handler stands for a
 * uid, and a change of session ends the pass.
 */
#include "attachments/planning/DownloadPlanning.h"

#include "attachments/backends/FileNames.h"
#include "attachments/handlers/OwnedFiles.h"
#include "attachments/manager/AttachmentTransfers.h"
#include "attachments/manager/HandlerPersistence.h"
#include "attachments/planning/ICustomizingAttachmentsInternal.h"
#include "auth/facades/IAuthenticationManager.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"

#include <QSet>

namespace Korvid {

namespace {

using Status = AttachmentHandler::StatusTypes;

const QString AttachmentLink = u"_attachmentLink"_s;

/// The business object that holds the attachment through its link: two places up, or none.
const BaseObjectDefinition* OwnerOf(const BaseObjectDefinition& attachment) {
    // Climbs from the attachment to its link object and from there to the owner. A definition
    // without an incoming link at either step gives null, which callers must expect.
    const RelationField* toLink = attachment.IncomingLink;
    const BaseObjectDefinition* link = toLink ? toLink->ParentDefinition : nullptr;
    const RelationField* toOwner = link ? link->IncomingLink : nullptr;
    return toOwner ? toOwner->ParentDefinition : nullptr;
}

std::optional<QString> TextField(const DatabaseRecord& record, QStringView name) {
    const Value& value = record.DatabaseFields.At(name);
    // An absent value and a wrong type are kept apart: null gives nullopt, which planning logs as
    // missing metadata, while a value that is not text throws and is caught for that record alone.
    if (value.IsNullOrUndefined())
        return std::nullopt;
    if (!value.IsString())
        throw ArgumentException(Format("The field {} is no text.", name));
    return value.StringOr();
}

QString Shown(const std::optional<QString>& text) {
    return text.value_or(QString());
}

/// Of the records of one pass that ask for one name (`OwnedFiles`), each yields to the one that keeps it: in the
/// order of `OwnedFiles::Precedes`, a record keeps its files unless a handler or an earlier record of the pass owns
/// one of them, so that the order in which records come changes nothing.
QHash<QString, DownloadPlanning::Yield> YieldsOf(const std::vector<DatabaseRecord>& records,
                                                 const AttachmentHandlers& handlers) {
    // Filled only with records that could really take a file; one that is certain to be dropped
    // must not make another yield.
    std::vector<std::pair<QString, OwnedFiles>> claimants;
    for (const DatabaseRecord& record : records) {
        const Value& extension = record.DatabaseFields.At(u"FileExtension");
        // Only a record whose planning gets as far as its file name claims one.
        if (handlers.ContainsAttachmentHandler(record.Uid) || !record.DatabaseFields.At(u"ContentSize").IsInteger() ||
            !extension.IsString() || !record.DatabaseFields.At(u"Id").IsString())
            continue;
        const QString fileName = OwnedFiles::FileNameOf(record.Uid, extension.AsString());
        // A record whose name an existing handler holds is left out as well, because PlanAsync
        // finds that holder itself through RivalOf.
        if (!AttachmentFileNameRefusal(fileName) && !handlers.RivalOf(record.Uid, fileName))
            claimants.emplace_back(record.Uid, OwnedFiles::Of(record.Uid, fileName));
    }
    // Sorted by uid alone, so the outcome does not depend on the order of the query's rows.
    std::ranges::sort(claimants, OwnedFiles::Precedes, &std::pair<QString, OwnedFiles>::first);
    // Each claimed name by its folder, and the uid that keeps it.
    QHash<QString, QString> kept;
    QHash<QString, DownloadPlanning::Yield> yields;
    for (const auto& [uid, files] : claimants) {
        // The folder prefix keeps the two kinds of file apart: x.png as an attachment and x.png as
        // a thumbnail are different keys and do not clash.
        QStringList names{u"attachments/"_s + files.File};
        for (const QString& thumbnail : files.Thumbnails())
            names.append(u"thumbnails/"_s + thumbnail);
        const auto taken = std::ranges::find_if(names, [&](const QString& name) { return kept.contains(name); });
        // If A comes before B and both need a.pdf, A keeps it and B gets Keeper A and Name a.pdf,
        // the folder being cut off by section. B then claims none of its names, so a later C that
        // clashes only with B keeps its own.
        if (taken != names.end()) {
            yields.insert(uid, {.Keeper = kept.value(*taken), .Name = taken->section(u'/', 1)});
            continue;
        }
        for (const QString& name : names)
            kept.insert(name, uid);
    }
    return yields;
}

} // namespace

// The clean-up and the script getter may both be empty; each is tested before use.
DownloadPlanning::DownloadPlanning(std::shared_ptr<AttachmentContext> context,
                                   std::shared_ptr<HandlerPersistence> persistence,
                                   std::shared_ptr<IAttachmentCleanUp> cleanUp,
                                   GetCustomizingAttachments getCustomizingAttachments)
    : context_(std::move(context)),
      persistence_(std::move(persistence)),
      cleanUp_(std::move(cleanUp)),
      getCustomizingAttachments_(std::move(getCustomizingAttachments)) {}

Task<> DownloadPlanning::UpdateDownloadQueueAsync() {
    thread_.Check();
    // Taken before the queries, so that a logout during any of them stops the loop at its first
    // record.
    const int session = context_->Session;
    Log::LogDebug("Updating download queue by new attachment records.");
    const std::vector<DatabaseRecord> records =
        co_await context_->Database->QueryAttachmentRecordsWithoutHandlerAsync();
    bool anyChange = cleanUp_ ? co_await cleanUp_->CleanUpUnlinkedAttachmentHandlersAsync() : false;
    const std::shared_ptr<const BusinessModel> model = co_await context_->Database->GetBusinessModelDefinitionAsync();
    const bool isSalesforce =
        co_await context_->Authentication->IsSpecificBackendAsync(BackendProviderType::Salesforce);
    // Worked out after the clean-up, so that names are compared with the handlers that remain, and
    // once for all records, since a yield depends on the whole pass.
    const QHash<QString, Yield> yields = YieldsOf(records, context_->Handlers);
    for (const DatabaseRecord& record : records) {
        // A script may take its time over each record: a logout does not wait for the rest.
        if (context_->Session != session)
            co_return;
        try {
            // The call stands left of the || on purpose: the other way round, the first queued
            // record would short-circuit the planning of all later ones. A record that throws is
            // logged and the loop goes on.
            anyChange = co_await PlanAsync(record, model, isSalesforce, yields) || anyChange;
        } catch (...) {
            Log::LogErrorException(std::current_exception(),
                                   u"Failed to create an attachment handler for "_s + record.Uid + u'.');
        }
    }
    // A failure goes up to the run, which decides what follows and writes the cause; this line only says which stage.
    std::exception_ptr failure;
    try {
        // The clean-up or a queued handler may have changed the order, so the whole queue is
        // renumbered and saved. With no change nothing is written.
        if (anyChange)
            co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, false);
        Log::LogDebug("Update of download queue finished.");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log::LogError("Failed to update the download queue.");
        std::rethrow_exception(failure);
    }
}

// True only when the handler joined the download queue and so still needs the caller's save.
// Refused, skipped and unqueued records give false. The parameters are taken by value so that they
// live in the coroutine's frame across its waits.
Task<bool> DownloadPlanning::PlanAsync(DatabaseRecord record, std::shared_ptr<const BusinessModel> model,
                                       bool isSalesforce, QHash<QString, Yield> yields) {
    const QString uid = record.Uid;
    // The query's result may be out of date by now, since handlers can be added while earlier
    // records are planned.
    if (context_->Handlers.ContainsAttachmentHandler(uid))
        co_return false;
    const Value& sizeValue = record.DatabaseFields.At(u"ContentSize");
    if (!sizeValue.IsNullOrUndefined() && !sizeValue.IsInteger())
        throw ArgumentException(u"The field ContentSize is no whole number."_s);
    const std::optional<qint64> size =
        sizeValue.IsInteger() ? std::optional(sizeValue.AsInt64()) : std::optional<qint64>();
    const std::optional<QString> extension = TextField(record, u"FileExtension");
    const std::optional<QString> id = TextField(record, u"Id");
    // This tests for presence, not for content: a ContentSize of 0 or an empty extension counts as
    // given and passes.
    if (!size || !extension || !id) {
        Log::LogError("Failed to create an attachment handler for {} Missing Metadata. Attachment will be ignored. "
                      "ContentSize={} Extension={} Id={}",
                      uid, size ? QString::number(*size) : QString(), Shown(extension), Shown(id));
        co_return false;
    }
    // Only one leading dot is dropped before the check, so .pdf and pdf are both tested as pdf. An
    // empty extension, or a lone dot, leaves nothing to test and is accepted.
    const QString bareExtension = extension->startsWith(u'.') ? extension->mid(1) : *extension;
    if (*extension == u"???" || (!bareExtension.isEmpty() && !IsSingleFileName(bareExtension))) {
        Log::LogError("Failed to create an attachment handler for {}.{}. Extension contains invalid chars and is not "
                      "supported by the platform.",
                      uid, *extension);
        co_return false;
    }
    // The uid names the file on the device. One that cannot fails this attachment alone, for good, and says why on
    // its card; it never reaches the file layer.
    const QString fileName = OwnedFiles::FileNameOf(uid, *extension);
    if (const std::optional<QString> refusal = AttachmentFileNameRefusal(fileName)) {
        co_await AddRefusedAsync(uid, *extension, *id, *size, "AttachmentHandler_Name_Refused",
                                 u"Its uid cannot name a file: "_s + *refusal);
        co_return false;
    }
    // One file is one record's: the handler already holding a name keeps it, else the pass's first claim.
    std::optional<Yield> yield;
    // Looked up afresh although the yields are known, because a handler made since the start of
    // the pass may hold the name by now. Such a holder goes before the pass's own claims.
    if (const std::shared_ptr<AttachmentHandler> holder = context_->Handlers.RivalOf(uid, fileName))
        yield =
            Yield{.Keeper = holder->Uid(),
                  .Name = OwnedFiles::Of(holder->Uid(), holder->FileName()).SharedName(OwnedFiles::Of(uid, fileName))};
    else if (yields.contains(uid))
        yield = yields.value(uid);
    if (yield) {
        co_await AddRefusedAsync(uid, *extension, *id, *size, "AttachmentHandler_Name_Taken",
                                 Format("Its file {} is that of the attachment {}", yield->Name, yield->Keeper));
        co_return false;
    }
    // Starts as a pending download; the mode and the queue are settled further down, once the map
    // has accepted the handler.
    const HandlerPtr handler =
        Quillmark::Make<AttachmentHandler>(uid, fileName, Status::Pending, AttachmentHandler::DirectionTypes::Download,
                                           std::nullopt, *extension, context_->Owner);
    handler->Id = *id;
    handler->SetTotalSize(size);
    handler->SetFileName(fileName);
    Log::LogDebug("Creating new {}", handler->ToString());
    // A handler of this uid made meanwhile keeps its own place; only the map's one may go into a queue.
    if (co_await context_->Handlers.AddAttachmentHandlerAsync(uid, handler) != handler)
        co_return false;

    const BaseObjectDefinition& definition = model->HashIds().GetDataModelDefinitionFromHashNumber(record.HashNumber);
    // Null when the definition is not reached through a link; then there are no settings and only
    // the plain size test applies.
    const BaseObjectDefinition* owner = OwnerOf(definition);
    const std::optional<Attachment> settings = owner ? owner->Attachments : std::nullopt;
    // Without a positive limit, a file must be larger than 1 to be allowed. With a limit of 5000,
    // a size of 5000 is allowed and 5001 is not; a limit of exactly 1 allows no file at all.
    bool isAllowedBySize = *size > 1;
    if (settings && settings->DownloadMaxSize > 0)
        isAllowedBySize = settings->DownloadMaxSize > 1 && *size <= settings->DownloadMaxSize;

    const bool isOnDemand = co_await IsOnDemandAsync(record, model);
    if (isOnDemand)
        handler->LeaveOnServer();
    else
        handler->SetDownloadMode(AttachmentHandler::DownloadModeType::Offline);
    bool queued = false;
    if (isAllowedBySize && !isOnDemand) {
        // The size before the insertion is the new last place: with four handlers at 0 to 3, this
        // one gets 4. The save at the end of the pass numbers the queue anew.
        handler->SetLastReportedQueuePosition(int(context_->DownloadQueue->Items().size()));
        context_->DownloadQueue->Enqueue(handler);
        queued = true;
    } else {
        // Saved here because the queue's save covers only queued handlers; without a row, the mode
        // just set would not outlast a restart.
        co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    }
    // Does not look at the on-demand choice: a file left on the server is still queued for its
    // thumbnail, provided its size is allowed.
    if (isAllowedBySize && isSalesforce)
        context_->DownloadThumbnailsQueue->Enqueue(handler);
    co_return queued;
}

// Keeps a refused attachment as a handler in the error state instead of dropping it, so that it
// can show its message. The detailed reason goes to the log only; the handler gets the message
// key.
Task<> DownloadPlanning::AddRefusedAsync(QString uid, QString extension, QString id, qint64 size,
                                         const char* messageKey, QString reason) {
    Log::LogError("Failed to create an attachment handler for {}. {}.", uid, reason);
    // No file name: nothing on the device is this attachment's, and nothing joins its uid to a path or takes the
    // file of another.
    const HandlerPtr handler = Quillmark::Make<AttachmentHandler>(
        uid, OwnedFiles::FileNameOf(uid, extension), Status::Error, AttachmentHandler::DirectionTypes::Download,
        std::nullopt, extension, context_->Owner);
    handler->Id = id;
    handler->SetTotalSize(size);
    handler->SetDownloadMode(AttachmentHandler::DownloadModeType::Offline);
    handler->Fail(TransferRetry::Refusal(messageKey), Service::DateTimeService->Now());
    // If another handler of this uid got into the map first, this one is discarded and no row is
    // written for it.
    if (co_await context_->Handlers.AddAttachmentHandlerAsync(uid, handler) == handler)
        co_await persistence_->UpdateAttachmentHandlerAsync(handler);
}

Task<bool> DownloadPlanning::IsOnDemandAsync(DatabaseRecord record, std::shared_ptr<const BusinessModel> model) {
    const std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>> services =
        getCustomizingAttachments_ ? getCustomizingAttachments_()
                                   : std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>();
    // Only the first service is asked. Without one, the answer is false and the file comes
    // offline.
    const std::shared_ptr<ICustomizingAttachmentsInternal> scripts = services.empty() ? nullptr : services.front();
    if (!scripts)
        co_return false;
    // The definitions used below are plain pointers and references into the model; the shared
    // pointer held as a parameter keeps them valid during the query and the script's answer.
    const HashIdOptimizer& hashIds = model->HashIds();
    const BaseObjectDefinition& definition = hashIds.GetDataModelDefinitionFromHashNumber(record.HashNumber);
    // Numbers of the link definitions that have a row for this attachment; they tell which of the
    // possible owners really hold it.
    QSet<int> linkNumbers;
    for (const DatabaseRecord& link :
         co_await context_->Database->QueryAsync(AttachmentLink, {record.Uid}, u"_attachment"_s))
        linkNumbers.insert(link.HashNumber);
    std::vector<const BaseObjectDefinition*> owners;
    // One attachment type can stand at several places in the model. An owner is kept if its link
    // relation leads to one of the numbers found above, and only once even if several places lead
    // to it.
    for (const BaseObjectDefinition* place : hashIds.GetDataModelDefinitionsFromType(definition.Name)) {
        const BaseObjectDefinition* owner = OwnerOf(*place);
        const RelationField* link = owner ? owner->TryGetRelation(AttachmentLink) : nullptr;
        if (link && link->Definition && linkNumbers.contains(link->Definition->HashNumber) &&
            std::ranges::find(owners, owner) == owners.end())
            owners.push_back(owner);
    }
    // The scripts are asked even when no owner was found; the list is then empty.
    const AttachmentDownloadHandlerResult answer =
        co_await scripts->QueryAttachmentDownloadHandlersAsync(model, std::move(owners), record.Uid);
    // Any answer other than OnDemand means that the file is downloaded.
    co_return answer == AttachmentDownloadHandlerResult::OnDemand;
}

} // namespace Korvid
