#include "attachments/downloads/DownloadResults.h"

#include "attachments/downloads/Thumbprints.h"
#include "attachments/manager/HandlerPersistence.h"
#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/errors/Exception.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

namespace {

using Status = AttachmentHandler::StatusTypes;
using ErrorTypes = AttachmentHandler::ErrorTypes;

DateTime Now() {
    return Service::DateTimeService->Now();
}

} // namespace

Task<> DownloadResults::HandleResultDownloadAsync(HandlerPtr handler, Result result) {
    thread_.Check();
    // The handler may have been removed while its file came: a result for it would bring it back.
    if (!context_->Handlers.Keeps(handler)) {
        Log::LogInfo("Dropping the download result of a removed attachment. UID: {}", handler->Uid());
        co_return;
    }
    // Only the attempt right after a refresh counts as refreshed in vain; any other outcome ends that.
    if (result != Result::Unauthorized)
        refreshedInVain_.remove(handler->Uid());
    switch (result) {
    case Result::Success:
        co_await SucceededAsync(handler);
        break;
    case Result::Unauthorized:
        co_await UnauthorizedAsync(handler);
        break;
    case Result::FileNotFound:
        Log::LogError("Download failed. Could not find file.");
        co_await FailForGoodAsync(handler, Texts::General("AttachmentHandler_File_Missing"));
        break;
    case Result::Error:
        co_await FailedAsync(handler, {});
        break;
    case Result::Canceled:
        handler->SetTransferredSize(0);
        if (!context_->IsDownloadQueueRunning) {
            Log::LogInfo("Download was interrupted by sync. UID: {}", handler->Uid());
            handler->SetStatus(Status::Pending);
            break;
        }
        Log::LogInfo("Download was canceled. UID: {}", handler->Uid());
        handler->SetStatus(Status::Error);
        handler->SetErrorType(ErrorTypes::Temporary);
        handler->SetErrorMessage(Texts::General("AttachmentHandler_Canceled"));
        handler->SetRetryAt(Now() + TimeSpan::FromMinutes(RetryAfterCancellationMinutes));
        MoveToEnd(handler);
        co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
        break;
    default:
        throw ArgumentOutOfRangeException(u"result"_s,
                                          u"result "_s + ToString(result) + u" is no outcome of a download."_s);
    }
}

Task<> DownloadResults::RefuseAsync(HandlerPtr handler, QString messageKey, QString reason) {
    thread_.Check();
    if (!context_->Handlers.Keeps(handler))
        co_return;
    Log::LogError("Download refused for good: {}. UID: {}", reason, handler->Uid());
    co_await FailForGoodAsync(handler, Texts::General(messageKey));
}

Task<> DownloadResults::FailForGoodAsync(HandlerPtr handler, QString message) {
    handler->SetTransferredSize(0);
    handler->SetStatus(Status::Error);
    handler->SetErrorType(ErrorTypes::Permanent);
    handler->SetErrorMessage(message);
    handler->SetLastReportedQueuePosition(std::nullopt);
    context_->DownloadQueue->Remove(handler);
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

Task<> DownloadResults::SucceededAsync(HandlerPtr handler) {
    Log::LogInfo("File download succeeded. UID: {}", handler->Uid());
    handler->SetTransferredSize(handler->TotalSize());
    handler->SetStatus(Status::Finished);
    co_await MakeLocalThumbnailAsync(handler);
    handler->SetErrorType(std::nullopt);
    handler->SetErrorMessage({});
    handler->SetLastReportedQueuePosition(std::nullopt);
    handler->SetViewedAt(Now());
    handler->SetRetryAt(std::nullopt);
    context_->DownloadQueue->Remove(handler);
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

Task<> DownloadResults::MakeLocalThumbnailAsync(HandlerPtr handler) {
    // A backend with renditions has its thumbnails fetched by the thumbnail phase.
    if (co_await context_->Authentication->IsSpecificBackendAsync(BackendProviderType::Salesforce))
        co_return;
    if (handler->FileName().isEmpty())
        co_return;
    const std::optional<QString> name =
        co_await thumbprints_->CreateThumbprintOrNoneAsync(FileInfo(handler->File()), handler->Uid());
    handler->SetThumbnailName(name ? JoinPath(context_->ThumbnailDirectoryPath, *name) : QString());
}

Task<> DownloadResults::UnauthorizedAsync(HandlerPtr handler) {
    Log::LogError("User is unauthorized. Failed to download a file. UID: {}", handler->Uid());
    // A refresh that left the backend refusing would be tried again at once and without end.
    if (refreshedInVain_.contains(handler->Uid())) {
        refreshedInVain_.remove(handler->Uid());
        co_await FailedAsync(handler, Texts::General("AttachmentHandler_Unauthorized"));
        co_return;
    }
    handler->SetTransferredSize(0);
    handler->SetStatus(Status::Error);
    handler->SetErrorType(ErrorTypes::Temporary);
    handler->SetErrorMessage(Texts::General("AttachmentHandler_Unauthorized"));
    const RefreshStatus refreshed = co_await context_->Authentication->RefreshTokenAsync();
    if (refreshed == RefreshStatus::LoggedIn) {
        Log::LogInfo("Re-authentication succeeded. Continue with file download. UID: {}", handler->Uid());
        refreshedInVain_.insert(handler->Uid());
        co_return;
    }
    Log::LogError("Re-authentication failed. All downloads are stopped.");
    context_->IsDownloadQueueRunning = false;
}

Task<> DownloadResults::FailedAsync(HandlerPtr handler, const QString& message) {
    handler->SetTransferredSize(0);
    if (!handler->ErrorType() && message.isEmpty()) {
        Log::LogError("Download failed. Will try again later. UID: {}", handler->Uid());
        handler->SetErrorType(ErrorTypes::Temporary);
        handler->SetErrorMessage(Texts::General("AttachmentHandler_Download_Failed"));
    } else {
        Log::LogError("Download failed again. Will try again later. UID: {}", handler->Uid());
        handler->SetErrorType(ErrorTypes::Permanent);
        handler->SetErrorMessage(message.isEmpty() ? Texts::General("AttachmentHandler_Download_Multiple_Fails")
                                                   : message);
        handler->SetRetryAt(Now() + TimeSpan::FromMinutes(RetryAfterFailureMinutes));
    }
    handler->SetStatus(Status::Error);
    MoveToEnd(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

void DownloadResults::MoveToEnd(const HandlerPtr& handler) {
    context_->DownloadQueue->JumpTheQueue(handler, context_->DownloadQueue->Items().size());
}

} // namespace Korvid
