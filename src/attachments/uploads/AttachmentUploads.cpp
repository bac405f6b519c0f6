#include "attachments/uploads/AttachmentUploads.h"

#include "attachments/backends/FileNames.h"
#include "attachments/downloads/Thumbprints.h"
#include "attachments/manager/AttachmentInitialization.h"
#include "attachments/manager/HandlerPersistence.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/guid/IGuidService.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

using Status = AttachmentHandler::StatusTypes;

AttachmentUploads::AttachmentUploads(std::shared_ptr<AttachmentContext> context,
                                     std::shared_ptr<HandlerPersistence> persistence,
                                     std::shared_ptr<AttachmentInitialization> initialization)
    : context_(std::move(context)),
      persistence_(std::move(persistence)),
      initialization_(std::move(initialization)),
      thumbprints_(std::make_shared<Thumbprints>(context_)),
      worker_(std::make_shared<UploadWorker>(context_, persistence_)) {}

Task<AttachmentBaseInfo> AttachmentUploads::SaveFileAsync(FileInfo file, bool asZip) {
    thread_.Check();
    const auto self = shared_from_this();
    co_await initialization_->CreateRequiredDirectoriesAsync();
    const QString uid = Service::GuidService->NewGuidAsString();
    const QString storedName = uid + (asZip ? u".zip"_s : file.Extension());
    const QString target = JoinPath(context_->AttachmentDirectoryPath, storedName);
    const auto stored = std::make_shared<std::optional<FileInfo>>();
    co_await context_->Handlers.ExecuteSynchronizedAsync(
        [=](AttachmentHandlers::Map& map) { return self->StoreAsync(file, asZip, uid, storedName, map, stored); });
    if (!*stored)
        throw IOException(Format("The saved attachment '{}' has no file information.", target));
    co_return AttachmentBaseInfo{.Uid = uid,
                                 .FileExtension = (*stored)->DisplayExtension(),
                                 .ContentSize = (*stored)->Length(),
                                 .PathOnClient = storedName};
}

Task<> AttachmentUploads::StoreAsync(FileInfo file, bool asZip, QString uid, QString storedName,
                                     AttachmentHandlers::Map& map, std::shared_ptr<std::optional<FileInfo>> stored) {
    const auto self = shared_from_this();
    const QString target = JoinPath(context_->AttachmentDirectoryPath, storedName);
    if (asZip)
        co_await context_->Files->ZipFileInfoAsync(file, target);
    else
        co_await context_->Files->CopyFileAsync(file.FullName(), target, CopyMode::KeepExisting);
    *stored = co_await context_->Files->GetFileInfoAsync(target);

    const auto handler = std::make_shared<AttachmentHandler>(
        uid, uid + file.Extension(), Status::WithoutData, AttachmentHandler::DirectionTypes::Upload, std::nullopt,
        asZip ? u"zip"_s : file.DisplayExtension(), context_->Owner);
    handler->SetFileName(storedName);
    handler->SetThumbnailName((co_await thumbprints_->CreateThumbprintOrNoneAsync(**stored, uid)).value_or(QString()));
    handler->SetTotalSize(file.Length());
    if (!map.contains(uid))
        map.insert(uid, handler);
}

Task<AttachmentUpload> AttachmentUploads::AddUploadAsync(QString fileName) {
    thread_.Check();
    const auto self = shared_from_this();
    if (!IsSingleFileName(fileName) ||
        !co_await context_->Files->FileExistsAsync(context_->AttachmentDirectoryPath, fileName))
        throw IOException(u"Provided file does not exist. File: '"_s + fileName + u"'"_s);
    const FileInfo file =
        co_await context_->Files->GetFileInfoAsync(JoinPath(context_->AttachmentDirectoryPath, fileName));
    const QString uid = AttachmentHandlers::KeyOf(file.Name());
    // Before the worker starts, which may send it at once.
    const qint64 size = file.Length();
    const HandlerPtr handler = co_await context_->Handlers.GetAttachmentHandlerAsync(uid);
    if (!handler)
        throw InvalidOperationException(u"Attachment handler is missing. UID: "_s + uid);
    // Only a file as it was saved is queued. One that an earlier write added, or a downloaded one, keeps its transfer
    // and its owner, so that no rollback of a later write can withdraw it.
    if (handler->Status() != Status::WithoutData)
        co_return AttachmentUpload{
            .Uid = uid, .FileExtension = file.Extension(), .ContentSize = size, .PathOnClient = fileName};

    const QList<HandlerPtr> queue = context_->UploadQueue->Items();
    handler->Queue(AttachmentHandler::DirectionTypes::Upload);
    handler->SetLastReportedQueuePosition(int(queue.size()));
    context_->UploadQueue->JumpTheQueue(handler, InsertionIndex(queue));
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Upload, false);
    if (!context_->IsUploadQueueRunning)
        StartUploadQueue();
    co_return AttachmentUpload{
        .Uid = uid, .FileExtension = file.Extension(), .IsQueued = true, .ContentSize = size, .PathOnClient = fileName};
}

qsizetype AttachmentUploads::InsertionIndex(const QList<HandlerPtr>& queue) {
    const auto failed =
        std::ranges::find(queue, Status::Error, [](const HandlerPtr& handler) { return handler->Status(); });
    // Its place in the queue as it is now: the stored one lags behind an upload that has just left the queue.
    if (failed != queue.end() && (*failed)->LastReportedQueuePosition())
        return failed - queue.begin();
    return queue.size();
}

void AttachmentUploads::WithdrawUpload(const QString& uid) {
    thread_.Check();
    Detach(WithdrawAsync(uid));
}

Task<> AttachmentUploads::WithdrawAsync(QString uid) {
    const auto self = shared_from_this();
    const HandlerPtr handler = context_->Handlers.GetAttachmentHandler(uid);
    if (!handler || handler->Direction() != AttachmentHandler::DirectionTypes::Upload ||
        handler->Status() == Status::WithoutData)
        co_return;
    Log::LogInfo("Withdrawing the upload of the attachment {}.", uid);
    // By the transfer, not by the status: one that broke off and waits may still show it, while another file goes up.
    if (context_->UploadUnderWay.lock() == handler) {
        if (const auto backend = context_->Backend())
            backend->StopUpload();
    }
    context_->UploadQueue->Remove(handler);
    // The file stays, as it was saved, so that the same description can be added again; a fresh handler, so that the
    // outcome of the stopped transfer finds its own gone. The row goes before a new add can look the file up.
    co_await context_->Handlers.ExecuteSynchronizedAsync([=](AttachmentHandlers::Map& map) -> Task<> {
        map.insert(uid, self->SavedAgain(*handler));
        co_await self->context_->Database->RemoveAttachmentHandlerAsync({uid});
    });
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Upload, false);
}

HandlerPtr AttachmentUploads::SavedAgain(const AttachmentHandler& withdrawn) const {
    const auto handler = std::make_shared<AttachmentHandler>(
        withdrawn.Uid(), withdrawn.OriginalFileName(), Status::WithoutData, AttachmentHandler::DirectionTypes::Upload,
        std::nullopt, withdrawn.FileExtension(), context_->Owner);
    handler->SetFileName(withdrawn.FileName());
    handler->SetThumbnailName(withdrawn.ThumbnailName());
    handler->SetTotalSize(withdrawn.TotalSize());
    return handler;
}

Task<std::optional<AttachmentBaseInfo>> AttachmentUploads::PrepareUploadDatabaseAsAttachmentAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    if (!co_await context_->Files->DirectoryExistsAsync(context_->AttachmentDirectoryPath)) {
        Log::LogInfo("Attachment directory does not exist.");
        co_await context_->Files->CreateDirectoryAsync(context_->AttachmentDirectoryPath);
        Log::LogInfo("Attachment directory is created.");
    }
    const FileInfo database = co_await context_->Database->GetDbFileInfoAsync();
    const QString transaction = co_await context_->Database->StartTransactionAndBreakSealAsync(
        TransactionSource::Background, TransactionType::Write);
    std::exception_ptr failure;
    try {
        // Zipped while nothing can write to it.
        AttachmentBaseInfo saved = co_await SaveFileAsync(database, true);
        co_await context_->Database->CommitTransactionAsync(transaction);
        co_return saved;
    } catch (...) {
        failure = std::current_exception();
    }
    Log::LogErrorException(failure, u"Zipping DB failed."_s);
    co_await context_->Database->RollbackTransactionAsync(transaction);
    co_return std::nullopt;
}

Task<> AttachmentUploads::StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) {
    thread_.Check();
    co_await AddUploadAsync(attachment.PathOnClient);
}

} // namespace Korvid
