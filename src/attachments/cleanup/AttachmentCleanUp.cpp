#include "attachments/cleanup/AttachmentCleanUp.h"

#include "attachments/handlers/OwnedFiles.h"
#include "attachments/manager/HandlerPersistence.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "platform/files/IFileManager.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Korvid {
namespace {

using Status = AttachmentHandler::StatusTypes;
using Direction = AttachmentHandler::DirectionTypes;
using DownloadMode = AttachmentHandler::DownloadModeType;

bool IsRemovable(const AttachmentHandlerRecord& row) {
    return row.Direction == Direction::Download || row.Status == Status::Finished;
}

/// Whether a file of the folder belongs to a handler: one of the names that it owns (`OwnedFiles`), or, as before
/// those names were one handler's, any name of its uid and one extension. A file that is being written has a suffix of
/// its own behind its name; it belongs to its handler only while that one is being transferred, so that what a killed
/// transfer left goes.
bool IsLinked(const QString& path, bool isThumbnail, const AttachmentHandlers::Map& map,
              const QSet<QString>& transferring) {
    const QString name = QFileInfo(path).fileName();
    const QString key = AttachmentHandlers::KeyOf(name);
    if (map.contains(name) || map.contains(key) || transferring.contains(AttachmentHandlers::KeyOf(key)))
        return true;
    return std::ranges::any_of(AttachmentHandlers::UidsOfFile(name), [&](const QString& uid) {
        const auto handler = map.constFind(uid);
        if (handler == map.cend())
            return false;
        const OwnedFiles files = OwnedFiles::Of(uid, (*handler)->FileName());
        return isThumbnail ? files.OwnsThumbnail(name) : files.OwnsAttachment(name);
    });
}

/// A file on screen is the one the user needs most; it goes at a clean-up after the viewer has closed.
bool MayLoseItsFile(const AttachmentHandler& handler) {
    return (handler.Status() == Status::Finished || handler.Status() == Status::Remote) && !handler.IsKeptOnDevice();
}

} // namespace

AttachmentCleanUp::AttachmentCleanUp(std::shared_ptr<AttachmentContext> context,
                                     std::shared_ptr<HandlerPersistence> persistence, std::shared_ptr<DiskSpace> disk)
    : context_(std::move(context)), persistence_(std::move(persistence)), disk_(std::move(disk)) {}

std::shared_ptr<IAttachmentCleanUp> AttachmentCleanUp::Create(std::shared_ptr<AttachmentContext> context,
                                                              std::shared_ptr<HandlerPersistence> persistence) {
    auto disk = std::make_shared<DiskSpace>(context->Files, context->Files->ApplicationDataPath());
    return std::make_shared<AttachmentCleanUp>(std::move(context), std::move(persistence), std::move(disk));
}

std::vector<HandlerPtr> AttachmentCleanUp::Candidates(std::vector<HandlerPtr> handlers, const DateTime& now) {
    std::erase_if(handlers, [](const HandlerPtr& handler) { return !MayLoseItsFile(*handler); });
    const auto onDemandFirst = [](const HandlerPtr& handler) {
        return handler->DownloadMode().value_or(DownloadMode::Offline) == DownloadMode::OnDemand ? 0 : 1;
    };
    const auto viewed = [&now](const HandlerPtr& handler) { return handler->ViewedAt().value_or(now); };
    // The uid only makes the order the same on every run.
    std::ranges::sort(handlers, [&](const HandlerPtr& left, const HandlerPtr& right) {
        if (onDemandFirst(left) != onDemandFirst(right))
            return onDemandFirst(left) < onDemandFirst(right);
        if (viewed(left) != viewed(right))
            return viewed(left) < viewed(right);
        return left->Uid() < right->Uid();
    });
    return handlers;
}

Task<> AttachmentCleanUp::CleanUpSpaceAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    if (!co_await disk_->ShouldCleanUpSpaceAsync()) {
        context_->IsDiskShort.Set(false);
        co_return;
    }
    Log::LogWarn("Available disc space is low. Starting clean-up by priority.");
    std::vector<HandlerPtr> candidates;
    co_await context_->Handlers.ExecuteSynchronizedAsync([&candidates](AttachmentHandlers::Map& map) {
        candidates = Candidates({map.cbegin(), map.cend()}, Service::DateTimeService->Now());
        return Task<>();
    });
    QSet<QString> unconfirmed;
    for (const DatabaseRecord& record : co_await context_->Database->QueryAttachmentRecordsWithoutIdAsync())
        unconfirmed.insert(record.Uid);

    for (const HandlerPtr& handler : candidates) {
        // The backend has not confirmed it: the file may be the only copy.
        if (unconfirmed.contains(handler->Uid()))
            continue;
        // Asked again in the turn of the delete: a viewer may have opened it, or a download begun, since the choice.
        if (!MayLoseItsFile(*handler))
            continue;
        const std::optional<DateTime> viewedAt = handler->ViewedAt();
        Log::LogInfo("Deleting file '{}' because it was last viewed on {}.", handler->FileName(),
                     viewedAt ? viewedAt->ToString() : QString());
        std::exception_ptr failure;
        try {
            co_await handler->DeleteLocalFilesAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Log::LogWarn("Deleting file '{}' failed. Error message: {}", handler->FileName(), MessageOf(failure));
            continue;
        }
        co_await disk_->LogDiskInfoAsync(false);
        handler->LeaveOnServer();
        co_await persistence_->UpdateAttachmentHandlerAsync(handler);
        if (!co_await disk_->ShouldCleanUpSpaceAsync()) {
            Log::LogInfo("Successfully cleaned up files.");
            context_->IsDiskShort.Set(false);
            co_return;
        }
    }
    Log::LogWarn("Even after cleanup of attachments there is not enough space available!");
    co_await disk_->LogDiskInfoAsync(true);
    // Only the user can make room now, and the files that are left go first at the next clean-up.
    context_->IsDiskShort.Set(true);
}

Task<> AttachmentCleanUp::CleanUpUnlinkedFilesAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    co_await CleanUpFolderAsync(context_->AttachmentDirectoryPath, u"attachment"_s);
    co_await CleanUpFolderAsync(context_->ThumbnailDirectoryPath, u"thumbnail"_s);
}

Task<> AttachmentCleanUp::CleanUpFolderAsync(QString folder, QString kind) {
    const auto self = shared_from_this();
    // A save copies its file and registers its handler in one turn of the map, so that in this turn a file is never
    // seen without its handler.
    co_await context_->Handlers.ExecuteSynchronizedAsync(
        [=](AttachmentHandlers::Map& map) { return self->RemoveStrayFilesAsync(folder, kind, map); });
}

Task<> AttachmentCleanUp::RemoveStrayFilesAsync(QString folder, QString kind, const AttachmentHandlers::Map& map) {
    const auto self = shared_from_this();
    QSet<QString> transferring;
    for (const auto& [uid, handler] : map.asKeyValueRange()) {
        if (handler->Status() == Status::Synchronizing)
            transferring.insert(uid);
    }
    const bool isThumbnail = folder == context_->ThumbnailDirectoryPath;
    for (const FileInfo& item : co_await context_->Files->GetDirectoryListingAsync(folder)) {
        if (item.Type() != FileInfo::FileType::File || IsLinked(item.FullName(), isThumbnail, map, transferring))
            continue;
        Log::LogInfo("Removing {} '{}' due to missing reference.", kind, item.Name());
        co_await context_->Files->DeleteFileAsync(item.FullName());
    }
}

Task<bool> AttachmentCleanUp::CleanUpUnlinkedAttachmentHandlersAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    std::vector<AttachmentHandlerRecord> rows = co_await context_->Database->QueryAttachmentHandlerWithoutLinkAsync();
    std::erase_if(rows, [](const AttachmentHandlerRecord& row) { return !IsRemovable(row); });
    bool hasChangedDownloadQueue = false;
    QStringList removed;
    QStringList shown;
    for (const AttachmentHandlerRecord& row : rows) {
        removed << row.Uid;
        // The handler that the queues and views hold, not one made afresh from the row.
        const HandlerPtr handler = context_->Handlers.GetAttachmentHandler(row.Uid);
        shown << (handler ? handler->ToString() : AttachmentHandler::FromRecord(row, {})->ToString());
        co_await context_->Handlers.RemoveAttachmentHandlerAsync(row.Uid);
        if (!handler)
            continue;
        {
            const auto turn = co_await context_->SyncQueue.LockAsync();
            if (context_->DownloadQueue->GetPosition(handler) >= 0) {
                context_->DownloadQueue->Remove(handler);
                hasChangedDownloadQueue = true;
            }
        }
        context_->DownloadThumbnailsQueue->Remove(handler);
    }
    if (removed.isEmpty())
        co_return false;
    Log::LogInfo("Removing {} attachment handlers because they are out-of-scope.", removed.size());
    for (const QString& handler : shown)
        Log::LogDebug("Removing: {}", handler);
    // A failure goes up to the adoption run, which writes it with its cause; this line only says which stage.
    std::exception_ptr failure;
    try {
        co_await context_->Database->RemoveAttachmentHandlerAsync(removed);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log::LogError("Failed to update the download queue.");
        std::rethrow_exception(failure);
    }
    co_return hasChangedDownloadQueue;
}

} // namespace Korvid
