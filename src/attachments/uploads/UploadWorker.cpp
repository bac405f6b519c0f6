/*
 * Sends queued files one by one from a coroutine that holds the queue's lock for the whole run.
 * Each round picks a file, transfers it and turns the outcome into a `Next`: go on, retry after a
 * token refresh, pause or stop. Outcomes change the handler and its place in the queue, which is
 * then saved. The run shares its state with other classes through the context, and that state can
 * change at each `co_await`, so the queue and the map are asked again afterwards.
 */
#include "attachments/uploads/UploadWorker.h"

#include "attachments/manager/HandlerPersistence.h"
#include "auth/facades/IAuthenticationManager.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Timers.h"

#include <QFileInfo>

namespace Korvid {
namespace {

using Result = IDownloadManagerBackend::Result;
using Direction = AttachmentHandler::DirectionTypes;

DateTime Now() {
    return Service::DateTimeService->Now();
}

TransferRetry::Failure FailureOf(TransferResult kind, bool isRepeated) {
    return TransferRetry::FailureOf(AttachmentHandler::DirectionTypes::Upload, kind, isRepeated);
}

// A value outside the three named ones is shown as its number.
QString ShownStatus(RefreshStatus status) {
    switch (status) {
    case RefreshStatus::LoggedIn:
        return u"LoggedIn"_s;
    case RefreshStatus::NotLoggedIn:
        return u"NotLoggedIn"_s;
    case RefreshStatus::CannotLogIn:
        return u"CannotLogIn"_s;
    }
    return QString::number(int(status));
}

} // namespace

UploadWorker::UploadWorker(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence)
    : context_(std::move(context)), persistence_(std::move(persistence)) {}

void UploadWorker::Start() {
    thread_.Check();
    // Renewed before the run starts, because `RunAsync` may complete it early, as it does without
    // a backend.
    context_->UploadPassEnded = Quillmark::TaskCompletionSource<>();
    context_->RunningUploadQueueTask = RunAsync();
    Detach(context_->RunningUploadQueueTask);
}

Task<> UploadWorker::RunAsync() {
    // Keeps the worker alive over the suspensions, even if its owner lets go of it meanwhile.
    const auto self = shared_from_this();
    // Held until the coroutine returns, so a second run waits here. The state is checked only
    // after the wait, since it may have changed by then.
    const auto running = co_await context_->UploadQueueRunning.LockAsync();
    // Without a backend, as during a logout or before the registration, there is nowhere to send to: the queue
    // stays as it is for the worker that the next run starts, and no upload counts as failed.
    if (context_->IsClosed || !context_->Backend()) {
        // Completed on this early way out too, so that nothing that awaits the pass is left
        // waiting.
        context_->UploadPassEnded.TrySetCompleted();
        co_return;
    }
    context_->IsUploadQueueRunning = true;
    // Logout cancels it, so that it need not wait for a pause to end.
    context_->UploadCancellation = Quillmark::CancellationSource();
    // The source is new for each run, so a cancellation of an earlier run does not cut this one's
    // pauses short.
    const Quillmark::CancellationToken stopped = context_->UploadCancellation.Token();
    const std::shared_ptr<HandlerQueue> queue = context_->UploadQueue;
    // A refreshed token gets one more try of the same file; after that, an unauthorized answer is a failure.
    QString retriedAfterRefresh;
    std::exception_ptr failure;
    try {
        TransferBreaks& breaks = breaks_;
        breaks.Begin(context_->Session);
        // The flag is read again each round: clearing it during a transfer ends the loop once that
        // file is dealt with.
        while (!queue->Items().isEmpty() && context_->IsUploadQueueRunning) {
            // Lives until the end of the round, a pause included, and is asked for anew in the
            // next one.
            const Quillmark::Subscription declared = co_await DeclareLongRunningAsync();
            DropUnkept();
            // The queue may have emptied during the wait above or by the drop. Without this check
            // `NextToUpload` would find nothing, and the run would pause instead of ending.
            if (queue->Items().isEmpty())
                break;
            const HandlerPtr handler = NextToUpload(breaks);
            // Only a failed file with a retry time still ahead waits: with 10:05 it waits at 10:04
            // and goes at 10:05.
            const bool waitsForRetry =
                handler && handler->ErrorType() && handler->RetryAt() && *handler->RetryAt() > Now();
            // A file that broke off gets its next try in its place, which may lie before one that waits for its
            // retry time.
            if (!handler || (waitsForRetry && breaks.HasSetAside())) {
                co_await PauseAsync(stopped, breaks);
                continue;
            }
            if (waitsForRetry) {
                Log::LogInfo("Upload queue is stopped due to faulty uploads. Next attempt for them is postponed to {}",
                             handler->RetryAt()->ToString());
                // Failed files are put last and new ones go in front of them, so a waiting file at
                // the front means that no new one is left to send.
                context_->IsUploadQueueRunning = false;
                break;
            }

            // Kept for later, because a `catch` block cannot contain the `co_await` of the pause.
            std::exception_ptr unexpected;
            Next next = Next::Continue;
            try {
                // The flag holds only for the file that met the refresh. If A was refused and B
                // now lies in front, B is sent without it, and the line below forgets A.
                next = co_await UploadAsync(handler, retriedAfterRefresh == handler->Uid(), breaks);
            } catch (...) {
                unexpected = std::current_exception();
            }
            retriedAfterRefresh = next == Next::RetryAfterRefresh ? handler->Uid() : QString();
            if (unexpected)
                Log::LogErrorException(
                    unexpected, u"An unexpected error occurred during the upload of a file. UID: "_s + handler->Uid());
            // An unexpected error pauses like a broken network; going on at once could send the
            // same file in a tight loop.
            if (unexpected || next == Next::Wait) {
                co_await PauseAsync(stopped, breaks);
                continue;
            }
            if (next == Next::Stop)
                break;
        }
    } catch (const OperationCanceledException&) {
        // Outside a transfer only the system's background time can be taken away: the queue waits for its next start.
        Log::LogInfo("Background task was denied by OS, skipping.");
    } catch (...) {
        // Held back so that the flag and the pass are settled before the error leaves through the
        // task.
        failure = std::current_exception();
    }
    Log::LogDebug("Stopping upload queue. All uploads finished.");
    // Needed for the ways out that leave the flag set, such as an emptied queue or an exception.
    context_->IsUploadQueueRunning = false;
    context_->UploadPassEnded.TrySetCompleted();
    if (failure)
        std::rethrow_exception(failure);
}

Task<Quillmark::Subscription> UploadWorker::DeclareLongRunningAsync() {
    // Both the factory and what it returns may be absent; the upload then runs without declared
    // background time.
    const std::shared_ptr<ILongRunningTasks> longRunning = context_->LongRunning ? context_->LongRunning() : nullptr;
    if (!longRunning)
        co_return Quillmark::Subscription();
    co_return co_await longRunning->DeclareLongRunningBackgroundTaskAsync([](ExpirationActionResult result) {
        Log::LogWarn("The background time of an upload was {} by the system; the upload goes on.",
                     result == ExpirationActionResult::Denied ? "denied" : "revoked");
    });
}

// Changes the queue in memory only; it is written when a later step calls `SaveQueueAsync`. It
// does not suspend, so the file is chosen from the queue as it leaves it.
void UploadWorker::DropUnkept() {
    for (const HandlerPtr& handler : context_->UploadQueue->Items()) {
        if (!context_->Handlers.Keeps(handler)) {
            Log::LogWarn("Taking an upload that its attachment no longer has out of the queue. UID: {}",
                         handler->Uid());
            context_->UploadQueue->Remove(handler);
        }
    }
}

// With A, B and C queued and A set aside, this gives B. `RunAsync` answers a null with a pause.
HandlerPtr UploadWorker::NextToUpload(const TransferBreaks& breaks) const {
    const QList<HandlerPtr> queued = context_->UploadQueue->Items();
    const auto next =
        std::ranges::find_if(queued, [&](const HandlerPtr& handler) { return !breaks.IsSetAside(handler->Uid()); });
    return next == queued.end() ? nullptr : *next;
}

Task<> UploadWorker::PauseAsync(Quillmark::CancellationToken stopped, TransferBreaks& breaks) {
    Log::LogInfo("Trying the upload in {} seconds again.", TransferRetry::UnexpectedErrorPause.count());
    // The pass counts as ended while the worker pauses, so that nobody waits the pause out; a new
    // one begins afterwards.
    context_->UploadPassEnded.TrySetCompleted();
    try {
        // A cancellation only shortens the pause. Whether the run ends is decided by
        // `IsUploadQueueRunning` in the loop of `RunAsync`.
        co_await Quillmark::Delay(TransferRetry::UnexpectedErrorPause, stopped);
    } catch (const OperationCanceledException&) {
        Log::LogInfo("The pause after a failed upload was ended.");
    }
    context_->UploadPassEnded = Quillmark::TaskCompletionSource<>();
    breaks.Waited();
}

// An exception from the transfer means that it broke off and goes to `TransferBreaks`; a returned
// outcome goes to `HandleResultAsync`, except for a refused token, which is dealt with here.
Task<UploadWorker::Next> UploadWorker::UploadAsync(HandlerPtr handler, bool isRetryAfterRefresh,
                                                   TransferBreaks& breaks) {
    const auto self = shared_from_this();
    handler->Begin();
    Log::LogInfo("File upload started for UID: {}", handler->Uid());
    std::optional<TransferOutcome> ended;
    std::exception_ptr broken;
    context_->UploadUnderWay = handler;
    try {
        ended = co_await StartUploadAsync(handler);
    } catch (...) {
        broken = std::current_exception();
    }
    // Reached after an exception too, since that was caught above, so the context never names a
    // transfer that is over.
    context_->UploadUnderWay.reset();
    if (broken) {
        const TransferBreaks::Verdict verdict =
            breaks.BrokeOff(handler, context_->Handlers, *context_->UploadQueue, broken);
        co_await CountBreaksAsync(verdict.Counted);
        co_return verdict.Then == TransferBreaks::Next::Wait ? Next::Wait : Next::Continue;
    }
    TransferOutcome outcome = std::move(*ended);
    // Whatever the hub said, it is there: the files that broke off before were to blame.
    if (outcome == Result::Success || outcome.HttpStatus)
        co_await CountBreaksAsync(breaks.Answered(handler->Uid()));
    // `HandleResultAsync` throws for `Unauthorized`, so that result must not be passed on.
    if (outcome != Result::Unauthorized) {
        co_await HandleResultAsync(handler, std::move(outcome));
        co_return Next::Continue;
    }
    // Asked after the awaits: a file withdrawn meanwhile needs neither a failure nor a new token.
    if (!IsStillQueued(handler))
        co_return Next::Continue;
    Log::LogError("User is unauthorized. Failed to upload a file. UID: {}; cause: {}", handler->Uid(), outcome.Cause());
    if (isRetryAfterRefresh) {
        // The new token did not help either: wait as after any repeated failure.
        co_await FailedAsync(handler, FailureOf(outcome.Kind, true));
        co_return Next::Continue;
    }
    // Fails it in place, unlike `FailedAsync`, so that the retry does not have to come from the
    // end of the queue.
    handler->Fail(FailureOf(outcome.Kind, false), Now());
    co_return co_await ReauthenticateAsync(handler);
}

Task<> UploadWorker::CountBreaksAsync(QList<TransferBreaks::Counted> counted) {
    const auto self = shared_from_this();
    for (const TransferBreaks::Counted& file : counted) {
        // Fetched anew for each break, because saving suspends and the queue may change meanwhile.
        // A file that has left it is skipped.
        const QList<HandlerPtr> queued = context_->UploadQueue->Items();
        const auto found =
            std::ranges::find_if(queued, [&](const HandlerPtr& queuedOne) { return queuedOne->Uid() == file.Uid; });
        if (found == queued.end() || !context_->Handlers.Keeps(*found))
            continue;
        const HandlerPtr handler = *found;
        const TransferRetry::Failure failure = TransferRetry::BreakOf(Direction::Upload, file.IsFailed);
        if (file.IsFailed) {
            Log::LogError("Upload broke off {} times. Will try again later. UID: {}; cause: {}", TransferBreaks::Limit,
                          handler->Uid(), file.Cause);
            co_await FailedAsync(handler, failure);
            continue;
        }
        Log::LogError("Upload broke off. Will try again later. UID: {}; cause: {}", handler->Uid(), file.Cause);
        // It keeps its place: set aside until the worker's next pause, the files behind it go first.
        handler->Fail(failure, Now());
        co_await SaveQueueAsync();
    }
}

// Any status but `LoggedIn` stops the whole queue, not just this file. The files stay queued for a
// later run.
Task<UploadWorker::Next> UploadWorker::ReauthenticateAsync(HandlerPtr handler) {
    const auto self = shared_from_this();
    const RefreshStatus status = co_await context_->Authentication->RefreshTokenAsync();
    Log::LogInfo("RefreshStatus is {}", ShownStatus(status));
    if (status == RefreshStatus::LoggedIn) {
        Log::LogInfo("Re-authentication succeeded. Continue with file upload. UID: {}", handler->Uid());
        co_return Next::RetryAfterRefresh;
    }
    Log::LogError("Re-authentication failed. All uploads are stopped.");
    context_->IsUploadQueueRunning = false;
    co_return Next::Stop;
}

Task<TransferOutcome> UploadWorker::StartUploadAsync(HandlerPtr handler) {
    // Asked again for each file, as the backend may have gone since the run began.
    const std::shared_ptr<IDownloadManagerBackend> backend = context_->Backend();
    if (!backend)
        co_return TransferOutcome(Result::Error, std::nullopt, u"there is no transfer backend"_s);
    // The backend takes name and folder apart: "/store/a1.zip" becomes "a1.zip" and "/store".
    const QFileInfo file(handler->File());
    // Weak, so that the progress callback does not keep the handler alive; progress that comes
    // after its end is dropped.
    const std::weak_ptr<AttachmentHandler> progressOf = handler;
    const std::optional<TransferOutcome> outcome = co_await backend->StartUploadAsync(
        handler->Uid(), file.fileName(), file.absolutePath(), [progressOf](qint64 sent) {
            if (const auto handler = progressOf.lock())
                handler->ReportTransferred(sent);
        });
    co_return outcome.value_or(TransferOutcome(Result::Error, std::nullopt, u"the backend sent nothing"_s));
}

Task<> UploadWorker::HandleResultAsync(HandlerPtr handler, TransferOutcome outcome) {
    const auto self = shared_from_this();
    // A withdrawn file must not be changed or queued again by a late result.
    if (!IsStillQueued(handler)) {
        Log::LogInfo("Dropping the upload result of a withdrawn attachment. UID: {}", handler->Uid());
        co_return;
    }
    const QString uid = handler->Uid();
    switch (outcome.Kind) {
    case Result::Success:
        Log::LogInfo("File upload succeeded. UID: {}", uid);
        handler->Finish(Now());
        // Out of the queue before both saves, so that the stored queue no longer holds the
        // finished file.
        context_->UploadQueue->Remove(handler);
        co_await persistence_->UpdateAttachmentHandlerAsync(handler);
        co_await SaveQueueAsync();
        co_return;
    case Result::FileNotFound:
        Log::LogError("Upload failed. Could not find file locally. UID: {}; cause: {}", uid, outcome.Cause());
        handler->Fail(FailureOf(outcome.Kind, false), Now());
        // Removed without being queued again, so the worker does not retry it.
        context_->UploadQueue->Remove(handler);
        co_await persistence_->UpdateAttachmentHandlerAsync(handler);
        co_await SaveQueueAsync();
        co_return;
    case Result::Error:
        co_await FailedWithErrorAsync(handler, outcome.Cause());
        co_return;
    case Result::BadRequest:
        Log::LogError("Upload failed with Bad Request. On SF this can be a sign that no space is left. Will try again "
                      "later. UID: {}; cause: {}",
                      uid, outcome.Cause());
        co_await FailedAsync(handler, FailureOf(outcome.Kind, false));
        co_return;
    case Result::Canceled:
        if (!context_->IsUploadQueueRunning) {
            // Stopped with its queue, as when the application closes: it goes again from its place, unpunished.
            Log::LogInfo("Upload was interrupted. UID: {}", uid);
            // Neither removed nor moved, and no failure is set.
            handler->Interrupt();
            co_return;
        }
        Log::LogInfo("Upload was canceled. Will try again later. UID: {}", uid);
        co_await FailedAsync(handler, FailureOf(outcome.Kind, false));
        co_return;
    case Result::Unauthorized:
    // Both lead to the exception below, which `RunAsync` logs before it pauses.
    case Result::MemoryException:
        break;
    }
    throw ArgumentOutOfRangeException(u"result"_s,
                                      Format("An upload cannot end with the result {}.", ToString(outcome.Kind)));
}

// Both are asked because a withdrawn file can still be in the map after it has left the queue.
bool UploadWorker::IsStillQueued(const HandlerPtr& handler) const {
    return context_->Handlers.Keeps(handler) && context_->UploadQueue->GetPosition(handler) >= 0;
}

// With A, B and C queued, a failure of A leaves B, C, A. The error is set before the save, so that
// both are stored together.
Task<> UploadWorker::FailedAsync(HandlerPtr handler, TransferRetry::Failure failure) {
    const auto self = shared_from_this();
    handler->Fail(failure, Now());
    // By the handler, not by place: a new upload may have gone in front of it meanwhile.
    context_->UploadQueue->Remove(handler);
    context_->UploadQueue->Enqueue(handler);
    co_await SaveQueueAsync();
}

Task<> UploadWorker::FailedWithErrorAsync(HandlerPtr handler, QString cause) {
    const auto self = shared_from_this();
    // Read before `FailedAsync` sets the new error; afterwards even a first failure would look
    // repeated.
    const bool isRepeated = handler->ErrorType().has_value();
    Log::LogError("{} UID: {}; cause: {}",
                  isRepeated ? "Upload failed again. Will try again later." : "Upload failed. Will try again later.",
                  handler->Uid(), cause);
    co_await FailedAsync(handler, FailureOf(Result::Error, isRepeated));
}

Task<> UploadWorker::SaveQueueAsync() {
    return persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Upload, true);
}

} // namespace Korvid
