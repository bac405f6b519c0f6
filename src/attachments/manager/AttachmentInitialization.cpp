#include "attachments/manager/AttachmentInitialization.h"

#include "attachments/handlers/OwnedFiles.h"
#include "attachments/manager/HandlerPersistence.h"
#include "auth/facades/IAuthenticationManager.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"
#include "platform/files/IFileManager.h"

#include <QSet>

namespace Korvid {

namespace {

using Status = AttachmentHandler::StatusTypes;
using Direction = AttachmentHandler::DirectionTypes;

/// The backend identifier of each attachment record, by uid.
QHash<QString, QString> IdsByUid(const std::vector<DatabaseRecord>& records) {
    QHash<QString, QString> ids;
    for (const DatabaseRecord& record : records) {
        const Value* id = record.DatabaseFields.Find(u"Id");
        if (id && id->IsString() && !ids.contains(record.Uid))
            ids.insert(record.Uid, id->StringOr());
    }
    return ids;
}

} // namespace

Task<> AttachmentInitialization::CreateRequiredDirectoriesAsync() {
    const std::shared_ptr<IFileManager> files = context_->Files;
    if (!co_await files->DirectoryExistsAsync(context_->AttachmentDirectoryPath)) {
        Log::LogInfo("Attachment directory does not exist.");
        co_await files->CreateDirectoryAsync(context_->AttachmentDirectoryPath);
        Log::LogInfo("Attachment directory is created.");
    }
    if (!co_await files->DirectoryExistsAsync(context_->ThumbnailDirectoryPath)) {
        Log::LogInfo("Thumbnails directory does not exist.");
        co_await files->CreateDirectoryAsync(context_->ThumbnailDirectoryPath);
        Log::LogInfo("Thumbnails directory is created.");
    }
}

Task<> AttachmentInitialization::SanityCheckAsync() {
    const std::shared_ptr<IFileManager> files = context_->Files;
    if (!co_await files->DirectoryExistsAsync(context_->AttachmentDirectoryPath))
        co_return;
    // A file counts for every uid that it may be named after, not only its name without the last extension: a uid
    // may hold a dot of its own, and a file may have none. A handler that a neighbour's file keeps has its file
    // fetched again when it is opened, since that file is missing.
    QSet<QString> uidsOnDisc;
    for (const FileInfo& item : co_await files->GetDirectoryListingAsync(context_->AttachmentDirectoryPath)) {
        if (item.Type() == FileInfo::FileType::File)
            for (const QString& uid : AttachmentHandlers::UidsOfFile(item.Name()))
                uidsOnDisc.insert(uid);
    }

    const std::vector<AttachmentHandlerRecord> stored = co_await context_->Database->QueryAttachmentHandlerAsync();
    QStringList gone;
    for (const AttachmentHandlerRecord& record : stored) {
        if (record.Status == Status::Finished && !uidsOnDisc.contains(record.Uid))
            gone.append(record.Uid);
    }
    if (gone.isEmpty())
        co_return;
    Log::LogWarn("Removing {} attachment handlers because they are finished but file does not exist.", gone.size());
    for (const AttachmentHandlerRecord& record : stored) {
        if (gone.contains(record.Uid))
            Log::LogDebug("Removing: {}", AttachmentHandler::FromRecord(record, {})->ToString());
    }
    co_await context_->Database->RemoveAttachmentHandlerAsync(gone);
}

Task<> AttachmentInitialization::InitAsync() {
    Log::LogInfo("Starting initialization of attachments.");
    co_await CreateRequiredDirectoriesAsync();

    std::vector<AttachmentHandlerRecord> stored = co_await context_->Database->QueryAttachmentHandlerAsync();
    QStringList uids;
    for (const AttachmentHandlerRecord& record : stored)
        uids.append(record.Uid);
    const QHash<QString, QString> ids =
        IdsByUid(co_await context_->Database->QueryAsync(u"_attachment"_s, uids, DatabaseConstants::UidColumnName));
    // Those without a position first, then in the order in which they were queued; the rest as they were read.
    std::vector<std::pair<qint64, qsizetype>> order;
    for (qsizetype index = 0; index < qsizetype(stored.size()); ++index) {
        const auto position = stored[index].LastReportedQueuePosition;
        order.emplace_back(position ? *position + qint64(1) : qint64(0), index);
    }
    std::ranges::sort(order);
    const bool isSalesforce =
        co_await context_->Authentication->IsSpecificBackendAsync(BackendProviderType::Salesforce);
    std::vector<HandlerPtr> restored;
    for (const auto& [position, index] : order) {
        const AttachmentHandlerRecord& record = stored[index];
        const HandlerPtr handler = AttachmentHandler::FromRecord(record, context_->Owner);
        handler->Id = ids.value(record.Uid);
        co_await RestoreAsync(handler, isSalesforce);
        restored.push_back(handler);
    }
    co_await SettleSharedFilesAsync(std::move(restored));
    Log::LogInfo("Initialization of attachments finished.");
}

Task<> AttachmentInitialization::SettleSharedFilesAsync(std::vector<HandlerPtr> restored) {
    HandlerPersistence persistence(context_);
    for (const HandlerPtr& handler : restored) {
        if (!context_->Handlers.Keeps(handler))
            continue;
        const HandlerPtr rival = context_->Handlers.RivalOf(handler->Uid(), handler->FileName());
        if (!rival)
            continue;
        const bool yields = OwnedFiles::Precedes(rival->Uid(), handler->Uid());
        const HandlerPtr loser = yields ? handler : rival;
        const QString keeper = yields ? rival->Uid() : handler->Uid();
        Log::LogError("The stored attachment {} shares a file with the attachment {}, which keeps it; {} is refused "
                      "for good.",
                      loser->Uid(), keeper, loser->Uid());
        loser->YieldFiles(Service::DateTimeService->Now());
        context_->DownloadQueue->Remove(loser);
        context_->DownloadThumbnailsQueue->Remove(loser);
        co_await persistence.UpdateAttachmentHandlerAsync(loser);
    }
}

Task<> AttachmentInitialization::RestoreAsync(HandlerPtr handler, bool isSalesforce) {
    // One that this session made before the restore, such as a file added at once, is newer than its row and has its
    // place already: a second object of its uid in a queue would be sent again and again.
    if (co_await context_->Handlers.AddAttachmentHandlerAsync(handler->Uid(), handler) != handler) {
        Log::LogDebug("The stored transfer of {} is already under way and is not restored.", handler->Uid());
        co_return;
    }
    const bool isOnDemand = handler->DownloadMode() == AttachmentHandler::DownloadModeType::OnDemand;
    if (handler->Direction() == Direction::Upload) {
        if (handler->Status() != Status::Finished)
            context_->UploadQueue->Enqueue(handler);
    } else if (!isOnDemand) {
        // A download that was under way when the application ended is still to come. One that the planning kept out
        // of the queue, by its size, has no place in it and stays out.
        if (handler->Status() == Status::Synchronizing)
            handler->Queue(Direction::Download);
        if (handler->Status() == Status::Pending && handler->LastReportedQueuePosition()) {
            context_->DownloadQueue->Enqueue(handler);
            if (isSalesforce)
                context_->DownloadThumbnailsQueue->Enqueue(handler);
        }
    } else if (isSalesforce) {
        context_->DownloadThumbnailsQueue->Enqueue(handler);
    }
}

Task<> AttachmentInitialization::ClearAttachmentFolderAsync() {
    const std::shared_ptr<IFileManager> files = context_->Files;
    const QString folder = context_->AttachmentDirectoryPath;
    if (!co_await files->DirectoryExistsAsync(folder))
        co_return;
    for (int attempt = 1; attempt <= ClearAttempts; ++attempt) {
        try {
            // A user's files can be many and large: the window stays responsive while they go.
            co_await Quillmark::Executor::Pool()->RunAsync([files, folder] { files->ClearDirectory(folder); });
            co_return;
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"Deletion of attachment directory failed."_s);
        }
        co_await Quillmark::Delay(ClearRetryDelay);
    }
    Log::LogError("All {} retries to delete the attachments directory failed. Giving up.", ClearAttempts);
}

} // namespace Korvid
