#include "attachments/downloads/DownloadWorker.h"

#include "attachments/backends/FileNames.h"
#include "attachments/downloads/DownloadResults.h"
#include "attachments/downloads/Thumbprints.h"
#include "attachments/handlers/OwnedFiles.h"
#include "attachments/manager/HandlerPersistence.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Timers.h"
#include "platform/files/FileInfo.h"
#include "platform/files/IFileManager.h"
#include "platform/http/HttpExceptions.h"

namespace Korvid {

using Quillmark::CancellationToken;

namespace {

using Status = AttachmentHandler::StatusTypes;

constexpr auto CanceledLine = "Background task was denied by OS or Download was canceled otherwise, skipping.";

/// A transfer that never reached the backend counts as a failure.
TransferOutcome NothingSent(QString why) {
    return {TransferResult::Error, std::nullopt, std::move(why)};
}

/// The backend is given no token of the worker's, so a cancellation that comes out of it is no stop of the worker:
/// it is the client's time-out (or its end), and the transfer broke off as on a dropped connection.
Task<std::optional<TransferOutcome>> CancellationAsBreakAsync(Task<std::optional<TransferOutcome>> transfer) {
    try {
        co_return co_await transfer;
    } catch (const Quillmark::OperationCanceledException&) {
        throw HttpRequestException(u"The transfer ended before the hub answered it."_s, std::current_exception());
    }
}

QString ShownExpiration(ExpirationActionResult result) {
    return result == ExpirationActionResult::Revoked ? u"Revoked"_s : u"Denied"_s;
}

} // namespace

DownloadWorker::DownloadWorker(std::shared_ptr<AttachmentContext> context,
                               std::shared_ptr<HandlerPersistence> persistence,
                               std::shared_ptr<DownloadResults> results)
    : context_(std::move(context)), persistence_(std::move(persistence)), results_(std::move(results)) {}

void DownloadWorker::StartDownloadQueues() {
    thread_.Check();
    if (context_->IsClosed)
        return;
    context_->DownloadCancellation.Cancel();
    context_->DownloadCancellation = Quillmark::CancellationSource();
    context_->RunningDownloadQueuesTask = RunAsync(shared_from_this(), context_->DownloadCancellation.Token());
}

Task<> DownloadWorker::RunAsync(std::shared_ptr<DownloadWorker> self, CancellationToken token) {
    co_await self->ThumbnailPhaseAsync(token);
    co_await self->FilePhaseAsync(token);
}

Task<Quillmark::Subscription> DownloadWorker::DeclareLongRunningAsync(const char* what) {
    const std::shared_ptr<ILongRunningTasks> longRunning = context_->LongRunning ? context_->LongRunning() : nullptr;
    if (!longRunning)
        co_return Quillmark::Subscription();
    const QString kind = QString::fromLatin1(what);
    co_return co_await longRunning->DeclareLongRunningBackgroundTaskAsync(
        [kind](ExpirationActionResult result) { Log::LogWarn("{} {} by OS, ignore.", kind, ShownExpiration(result)); });
}

Task<> DownloadWorker::ThumbnailPhaseAsync(CancellationToken token) {
    const auto phase = co_await context_->DownloadThumbnailsQueueRunning.LockAsync(token);
    const std::shared_ptr<HandlerQueue> queue = context_->DownloadThumbnailsQueue;
    while (!queue->Items().isEmpty()) {
        // The queue may change while the item runs, so the item is removed or moved by itself.
        const HandlerPtr handler = queue->Items().first();
        std::exception_ptr failure;
        try {
            token.ThrowIfCancellationRequested();
            const Quillmark::Subscription declared = co_await DeclareLongRunningAsync("Thumbnail download");
            co_await ThumbnailItemAsync(handler);
            queue->Remove(handler);
        } catch (const Quillmark::OperationCanceledException&) {
            Log::LogInfo(CanceledLine);
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (queue->GetPosition(handler) >= 0)
                queue->JumpTheQueue(handler, queue->Items().size());
            Log::LogErrorException(failure, u"An unexpected error occurred during the download of a thumbnail."_s);
            break;
        }
    }
}

Task<> DownloadWorker::ThumbnailItemAsync(HandlerPtr handler) {
    const QString extension = handler->FileExtension();
    const bool isLargeImage = handler->TotalSize() && *handler->TotalSize() > SizeForBinaryAsThumbnail &&
                              Thumbprints::IsImageExtension(extension);
    if (!isLargeImage && (Thumbprints::IsImageExtension(extension) || Thumbprints::IsSvgExtension(extension))) {
        co_await WholeFileAsThumbnailAsync(handler);
        co_return;
    }
    Log::LogInfo("Downloading thumbnail. UID: {}", handler->Uid());
    const QString name = OwnedFiles::Of(handler->Uid(), handler->FileName()).RenderedThumbnail;
    if (const std::optional<QString> refusal = FileNameRefusal(name)) {
        Log::LogWarn("Thumbnail download (optional) failed. Will proceed without. Reason: {}; UID: {}", *refusal,
                     handler->Uid());
        co_return;
    }
    const TransferOutcome outcome =
        co_await StartThumbnailDownloadAsync(handler->Id, name, context_->ThumbnailDirectoryPath);
    if (outcome != Result::Success) {
        Log::LogWarn("Thumbnail download (optional) failed. Will proceed without. Reason: {}; UID: {}", outcome.Cause(),
                     handler->Uid());
        co_return;
    }
    handler->SetThumbnailName(name);
    Log::LogInfo("Thumbnail download succeeded. UID: {}", handler->Uid());
}

Task<> DownloadWorker::WholeFileAsThumbnailAsync(HandlerPtr handler) {
    Log::LogInfo("Downloading attachment instead of thumbnail. UID: {}", handler->Uid());
    const QString fileName = handler->FileName();
    TransferOutcome outcome = Result::Error;
    try {
        outcome = co_await StartFileDownloadAsync(handler, fileName, context_->AttachmentDirectoryPath, [](qint64) {});
    } catch (const FileTooLargeException& error) {
        // The file phase tries it once more and says so on its card.
        Log::LogWarn("Thumbnail download (optional) failed. Will proceed without. Reason: {}; UID: {}", error.what(),
                     handler->Uid());
        co_return;
    }
    // One on demand is kept as well: its file is there, and it is what its card shows.
    if (outcome != Result::Success)
        co_return;
    Log::LogInfo("File download succeeded. UID: {}", handler->Uid());
    try {
        Log::LogInfo("Copying attachment to thumbnail directory. UID: {}", handler->Uid());
        const QString target = JoinPath(context_->ThumbnailDirectoryPath, fileName);
        if (context_->Files->FileExists(target)) {
            Log::LogInfo("An Attachment of the given name {} already exists in thumbnails. Will delete before copying.",
                         fileName);
        }
        co_await context_->Files->CopyFileAsync(JoinPath(context_->AttachmentDirectoryPath, fileName), target,
                                                CopyMode::Replace);
        handler->SetThumbnailName(fileName);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Error while copying/overriding file "_s + handler->Uid() +
                                                             u" attachment as thumbnail."_s);
    }
    {
        const auto turn = co_await OutcomeTurnAsync();
        if (results_->DropIfUnkept(handler))
            co_return;
        handler->SetFileName(fileName);
        handler->Finish(Service::DateTimeService->Now());
        context_->DownloadQueue->Remove(handler);
    }
    co_await persistence_->UpdateAttachmentHandlerAsync(handler);
    co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
}

Task<> DownloadWorker::FilePhaseAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const auto phase = co_await context_->DownloadQueueRunning.LockAsync(token);
    context_->IsDownloadQueueRunning = true;
    firstSkipped_ = nullptr;
    const std::shared_ptr<HandlerQueue> queue = context_->DownloadQueue;
    std::exception_ptr failure;
    try {
        TransferBreaks& breaks = breaks_;
        breaks.Begin(context_->Session);
        while (!queue->Items().isEmpty() && context_->IsDownloadQueueRunning) {
            std::exception_ptr itemFailure;
            Next next = Next::Continue;
            try {
                token.ThrowIfCancellationRequested();
                const Quillmark::Subscription declared = co_await DeclareLongRunningAsync("Attachment download");
                DropUnkept();
                if (queue->Items().isEmpty())
                    break;
                const HandlerPtr handler = NextToDownload(breaks);
                next = handler ? co_await FileItemAsync(handler, breaks, token) : Next::Wait;
            } catch (const Quillmark::OperationCanceledException&) {
                throw;
            } catch (...) {
                itemFailure = std::current_exception();
            }
            if (itemFailure)
                Log::LogErrorException(itemFailure, u"An unexpected error occurred during the download of a file."_s);
            if (itemFailure || next == Next::Wait) {
                co_await PauseAsync(breaks, token);
                continue;
            }
            if (next == Next::Stop)
                break;
        }
    } catch (const Quillmark::OperationCanceledException&) {
        Log::LogInfo(CanceledLine);
    } catch (...) {
        failure = std::current_exception();
    }
    Log::LogDebug("Stopping download queue. All downloads finished.");
    context_->IsDownloadQueueRunning = false;
    firstSkipped_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void DownloadWorker::DropUnkept() {
    for (const HandlerPtr& handler : context_->DownloadQueue->Items())
        results_->DropIfUnkept(handler);
}

HandlerPtr DownloadWorker::NextToDownload(const TransferBreaks& breaks) const {
    const QList<HandlerPtr> queued = context_->DownloadQueue->Items();
    const auto next =
        std::ranges::find_if(queued, [&](const HandlerPtr& handler) { return !breaks.IsSetAside(handler->Uid()); });
    return next == queued.end() ? nullptr : *next;
}

Task<> DownloadWorker::PauseAsync(TransferBreaks& breaks, CancellationToken token) {
    Log::LogInfo("Trying the download in {} seconds again.", TransferRetry::UnexpectedErrorPause.count());
    co_await Quillmark::Delay(TransferRetry::UnexpectedErrorPause, token);
    breaks.Waited();
}

bool DownloadWorker::IsSkipped(const AttachmentHandler& handler) const {
    if (handler.Id.isEmpty())
        return true;
    const auto retryAt = handler.RetryAt();
    return handler.ErrorType() == AttachmentHandler::ErrorTypes::Permanent && retryAt &&
           *retryAt > Service::DateTimeService->Now();
}

Task<DownloadWorker::Next> DownloadWorker::FileItemAsync(HandlerPtr handler, TransferBreaks& breaks,
                                                         CancellationToken token) {
    if (handler->Id.isEmpty()) {
        const std::optional<DatabaseRecord> record =
            co_await context_->Database->QueryAttachmentRecordsAsync(handler->Uid());
        if (record)
            handler->Id = record->DatabaseFields.At(u"Id").StringOr();
    }
    // A name that cannot be a file never becomes one: the handler fails for good and the queue goes on.
    if (const std::optional<QString> refusal = AttachmentFileNameRefusal(handler->FileName())) {
        const auto turn = co_await context_->SyncQueue.LockAsync(token);
        co_await results_->RefuseAsync(handler, u"AttachmentHandler_Name_Refused"_s,
                                       u"its uid cannot name a file, "_s + *refusal);
        co_return Next::Continue;
    }
    // One file is one handler's, also where stored rows already share one: the first by `OwnedFiles::Precedes`
    // keeps it, and the other yields it before any transfer replaces or removes it.
    if (const HandlerPtr rival = context_->Handlers.RivalOf(handler->Uid(), handler->FileName())) {
        const bool yields = OwnedFiles::Precedes(rival->Uid(), handler->Uid());
        const auto turn = co_await context_->SyncQueue.LockAsync(token);
        co_await results_->YieldFilesAsync(yields ? handler : rival, yields ? rival->Uid() : handler->Uid());
        if (yields)
            co_return Next::Continue;
    }
    const std::shared_ptr<HandlerQueue> queue = context_->DownloadQueue;
    if (IsSkipped(*handler)) {
        if (queue->Items().size() > 1 && handler != firstSkipped_) {
            if (!firstSkipped_)
                firstSkipped_ = handler;
            queue->JumpTheQueue(handler, queue->Items().size());
            co_return Next::Continue;
        }
        // A file that broke off gets its next try in its place, which may lie before one that waits for its retry
        // time.
        if (breaks.HasSetAside())
            co_return Next::Wait;
        const auto retryAt = handler->RetryAt();
        Log::LogInfo("Download queue is stopped due to faulty downloads. Next attempt for them is postponed to {}",
                     retryAt ? retryAt->ToString() : QString());
        context_->IsDownloadQueueRunning = false;
        co_return Next::Stop;
    }
    handler->Begin();
    const std::weak_ptr<AttachmentHandler> progressOf = handler;
    TransferOutcome outcome = Result::Error;
    std::optional<QString> tooLarge;
    std::exception_ptr broken;
    try {
        outcome = co_await StartFileDownloadAsync(handler, handler->FileName(), context_->AttachmentDirectoryPath,
                                                  [progressOf](qint64 transferred) {
                                                      if (const auto target = progressOf.lock())
                                                          target->ReportTransferred(transferred);
                                                  });
    } catch (const FileTooLargeException& error) {
        tooLarge = QString::fromUtf8(error.what());
    } catch (...) {
        broken = std::current_exception();
    }
    if (broken) {
        const TransferBreaks::Verdict verdict =
            breaks.BrokeOff(handler, context_->Handlers, *context_->DownloadQueue, broken);
        co_await CountBreaksAsync(verdict.Counted);
        co_return verdict.Then == TransferBreaks::Next::Wait ? Next::Wait : Next::Continue;
    }
    // Whatever the hub said, it is there: the files that broke off before were to blame.
    if (tooLarge || outcome == Result::Success || outcome.HttpStatus)
        co_await CountBreaksAsync(breaks.Answered(handler->Uid()));
    const auto turn = co_await OutcomeTurnAsync();
    if (tooLarge)
        co_await results_->RefuseAsync(handler, u"AttachmentHandler_Larger_Than_Declared"_s, *tooLarge);
    else
        co_await results_->HandleResultDownloadAsync(handler, std::move(outcome));
    co_return Next::Continue;
}

Task<> DownloadWorker::CountBreaksAsync(QList<TransferBreaks::Counted> counted) {
    for (const TransferBreaks::Counted& file : counted) {
        const QList<HandlerPtr> queued = context_->DownloadQueue->Items();
        const auto handler =
            std::ranges::find_if(queued, [&](const HandlerPtr& queuedOne) { return queuedOne->Uid() == file.Uid; });
        if (handler == queued.end())
            continue;
        const auto turn = co_await OutcomeTurnAsync();
        co_await results_->BrokeOffAsync(*handler, file.Cause, file.IsFailed);
    }
}

Task<Quillmark::AsyncLockGuard> DownloadWorker::OutcomeTurnAsync() {
    return context_->SyncQueue.LockAsync();
}

Task<TransferOutcome> DownloadWorker::StartFileDownloadAsync(HandlerPtr handler, QString name, QString folder,
                                                             IDownloadManagerBackend::ProgressHandler progress) {
    const std::shared_ptr<IDownloadManagerBackend> backend = context_->Backend();
    if (!backend)
        co_return NothingSent(u"there is no transfer backend"_s);
    const std::optional<TransferOutcome> outcome = co_await CancellationAsBreakAsync(backend->StartFileDownloadAsync(
        handler->Id, std::move(name), std::move(folder), std::move(progress), handler->TotalSize()));
    co_return outcome.value_or(NothingSent(u"the backend has no address to download from"_s));
}

Task<TransferOutcome> DownloadWorker::StartThumbnailDownloadAsync(QString id, QString name, QString folder) {
    const std::shared_ptr<IDownloadManagerBackend> backend = context_->Backend();
    if (!backend)
        co_return NothingSent(u"there is no transfer backend"_s);
    const std::optional<TransferOutcome> outcome = co_await CancellationAsBreakAsync(
        backend->StartThumbnailDownloadAsync(std::move(id), std::move(name), std::move(folder)));
    co_return outcome.value_or(NothingSent(u"the backend sent no thumbnail"_s));
}

} // namespace Korvid
