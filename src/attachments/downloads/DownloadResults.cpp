/*
 * Turns the end of a download attempt into the handler's new state, its place in the download
 * queue and what is saved. Each public way in first drops a handler that the map no longer keeps.
 * A success or a final failure then takes the handler out of the queue, a failure to be retried
 * moves it to the end, and a first break or a refused login leaves it where it is. The queue's
 * running flag is shared with the code that runs the downloads: it tells an interruption from a
 * cancelled file, and a failed login clears it.
 */
#include "attachments/downloads/DownloadResults.h"

#include "attachments/downloads/Thumbprints.h"
#include "attachments/handlers/TransferBreaks.h"
#include "attachments/manager/HandlerPersistence.h"
#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/errors/Exception.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

namespace {

DateTime Now() {
    return Service::DateTimeService->Now();
}

TransferRetry::Failure FailureOf(TransferResult kind, bool isRepeated) {
    return TransferRetry::FailureOf(AttachmentHandler::DirectionTypes::Download, kind, isRepeated);
}

} // namespace

// Success, Unauthorized, FileNotFound, Error and Canceled are the kinds a download may end with;
// BadRequest and MemoryException throw, with the handler still in the queue.
Task<> DownloadResults::HandleResultDownloadAsync(HandlerPtr handler, TransferOutcome outcome) {
    thread_.Check();
    if (DropIfUnkept(handler))
        co_return;
    // Only the attempt right after a refresh counts as refreshed in vain; any other outcome ends that.
    const bool afterRefresh = refreshedInVain_.remove(handler->Uid());
    switch (outcome.Kind) {
    case Result::Success:
        co_await SucceededAsync(handler);
        break;
    case Result::Unauthorized:
        co_await UnauthorizedAsync(handler, outcome, afterRefresh);
        break;
    case Result::FileNotFound:
        Log::LogError("Download failed. Could not find file. UID: {}; cause: {}", handler->Uid(), outcome.Cause());
        co_await FailForGoodAsync(handler, FailureOf(outcome.Kind, false));
        break;
    case Result::Error: {
        // Read before FailedAsync calls Fail, so that it tells of an error left by an earlier
        // attempt and not of this one.
        const bool isRepeated = handler->ErrorType().has_value();
        Log::LogError("{} UID: {}; cause: {}",
                      isRepeated ? "Download failed again. Will try again later."
                                 : "Download failed. Will try again later.",
                      handler->Uid(), outcome.Cause());
        co_await FailedAsync(handler, FailureOf(outcome.Kind, isRepeated));
        break;
    }
    case Result::Canceled:
        // With the queue stopped, the cancel was not about this file: it keeps its place and no
        // failure is recorded. While the queue runs, a cancel counts as a failure and sends the
        // file to the end.
        if (!context_->IsDownloadQueueRunning) {
            Log::LogInfo("Download was interrupted by sync. UID: {}", handler->Uid());
            handler->Interrupt();
            break;
        }
        Log::LogInfo("Download was canceled. UID: {}", handler->Uid());
        co_await FailedAsync(handler, FailureOf(outcome.Kind, false));
        break;
    default:
        throw ArgumentOutOfRangeException(u"result"_s,
                                          u"result "_s + ToString(outcome.Kind) + u" is no outcome of a download."_s);
    }
}

Task<> DownloadResults::RefuseAsync(HandlerPtr handler, QString messageKey, QString reason) {
    thread_.Check();
    if (DropIfUnkept(handler))
        co_return;
    Log::LogError("Download refused for good: {}. UID: {}", reason, handler->Uid());
    const QByteArray key = messageKey.toLatin1();
    co_await FailForGoodAsync(handler, TransferRetry::Refusal(key.constData()));
}

// The only result that also takes the handler out of the thumbnail queue, since its files are left
// to the keeper. The keeper's name serves the log alone.
Task<> DownloadResults::YieldFilesAsync(HandlerPtr handler, QString keeper) {
    thread_.Check();
    if (DropIfUnkept(handler))
        co_return;
    Log::LogError("Download refused for good: its file is that of the attachment {}, which keeps it. UID: {}", keeper,
                  handler->Uid());
    handler->YieldFiles(Now());
    context_->DownloadQueue->Remove(handler);
    context_->DownloadThumbnailsQueue->Remove(handler);
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

// The caller counts the breaks and passes in whether the limit is reached. Below it the handler
// stays where it is in the queue; at the limit it is treated like any other failure and goes to
// the end.
Task<> DownloadResults::BrokeOffAsync(HandlerPtr handler, QString cause, bool hasReachedLimit) {
    thread_.Check();
    if (DropIfUnkept(handler))
        co_return;
    const TransferRetry::Failure failure =
        TransferRetry::BreakOf(AttachmentHandler::DirectionTypes::Download, hasReachedLimit);
    if (hasReachedLimit) {
        Log::LogError("Download broke off {} times. Will try again later. UID: {}; cause: {}", TransferBreaks::Limit,
                      handler->Uid(), cause);
        co_await FailedAsync(handler, failure);
        co_return;
    }
    Log::LogError("Download broke off. Will try again later. UID: {}; cause: {}", handler->Uid(), cause);
    // It keeps its place: set aside until the worker's next pause, the files behind it go first.
    handler->Fail(failure, Now());
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

// True means that the handler is gone from the queue and the caller must stop: nothing more is to
// be recorded or saved for it.
bool DownloadResults::DropIfUnkept(const HandlerPtr& handler) {
    thread_.Check();
    if (context_->Handlers.Keeps(handler))
        return false;
    Log::LogInfo("Taking a download that its attachment no longer has out of the queue. UID: {}", handler->Uid());
    // Left in the queue, it would stay first and be fetched again and again. Only this object goes: a handler that
    // took its uid's place keeps its own turn.
    context_->DownloadQueue->Remove(handler);
    return true;
}

// A handler that leaves the queue is saved by itself as well as through the queue; FailedAsync,
// whose handler stays queued, saves only through the queue.
Task<> DownloadResults::FailForGoodAsync(HandlerPtr handler, TransferRetry::Failure failure) {
    handler->Fail(failure, Now());
    context_->DownloadQueue->Remove(handler);
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

Task<> DownloadResults::SucceededAsync(HandlerPtr handler) {
    Log::LogInfo("File download succeeded. UID: {}", handler->Uid());
    handler->Finish(Now());
    // Out of the queue before anything else can fail: a finished file that stayed first would be fetched again.
    context_->DownloadQueue->Remove(handler);
    std::exception_ptr failure;
    // A preview that cannot be made does not undo the download: the failure is only logged, and
    // both saves below still run.
    try {
        co_await MakeLocalThumbnailAsync(handler);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        Log::LogWarn("The file has come without a preview: {} UID: {}", MessageOf(failure), handler->Uid());
    // Saved after the thumbnail step, so that the handler already has its thumbnail name.
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

// Leaves the thumbnail name untouched for a backend with renditions or a handler without a file
// name.
Task<> DownloadResults::MakeLocalThumbnailAsync(HandlerPtr handler) {
    // A backend with renditions has its thumbnails fetched by the thumbnail phase.
    if (co_await context_->Authentication->IsSpecificBackendAsync(BackendProviderType::Salesforce))
        co_return;
    if (handler->FileName().isEmpty())
        co_return;
    const std::optional<QString> name =
        co_await thumbprints_->CreateThumbprintOrNoneAsync(FileInfo(handler->File()), handler->Uid());
    // Without a thumbprint the name is set to empty, so that no earlier thumbnail stays attached
    // to the new file.
    handler->SetThumbnailName(name ? JoinPath(context_->ThumbnailDirectoryPath, *name) : QString());
}

// The first refusal refreshes the login and leaves the handler in its place for another attempt.
// If that one is refused too, afterRefresh is true and the file goes to the end without a refresh.
// The uid has been taken out of the set by then, so a third refusal may refresh again.
Task<> DownloadResults::UnauthorizedAsync(HandlerPtr handler, TransferOutcome outcome, bool afterRefresh) {
    Log::LogError("User is unauthorized. Failed to download a file. UID: {}; cause: {}", handler->Uid(),
                  outcome.Cause());
    // A refresh that left the backend refusing would be tried again at once and without end.
    if (afterRefresh) {
        co_await FailedAsync(handler, FailureOf(outcome.Kind, true));
        co_return;
    }
    handler->Fail(FailureOf(outcome.Kind, false), Now());
    const RefreshStatus refreshed = co_await context_->Authentication->RefreshTokenAsync();
    if (refreshed == RefreshStatus::LoggedIn) {
        Log::LogInfo("Re-authentication succeeded. Continue with file download. UID: {}", handler->Uid());
        // HandleResultDownloadAsync takes this mark away at the handler's next outcome, whatever
        // it is, so it covers one attempt.
        refreshedInVain_.insert(handler->Uid());
        co_return;
    }
    Log::LogError("Re-authentication failed. All downloads are stopped.");
    // The handler stays in the queue. A download cancelled from now on counts as interrupted,
    // because the Canceled case reads this flag.
    context_->IsDownloadQueueRunning = false;
}

// For failures that are worth another attempt: the handler stays queued but lets the others go
// first, and the new order is saved.
Task<> DownloadResults::FailedAsync(HandlerPtr handler, TransferRetry::Failure failure) {
    handler->Fail(failure, Now());
    MoveToEnd(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

void DownloadResults::MoveToEnd(const HandlerPtr& handler) {
    // The size is taken before the move and so still counts the handler if it is queued: with
    // three items the position asked for is 3.
    context_->DownloadQueue->JumpTheQueue(handler, context_->DownloadQueue->Items().size());
}

} // namespace Korvid
