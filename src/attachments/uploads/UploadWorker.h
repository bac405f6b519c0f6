#pragma once

#include "attachments/handlers/TransferBreaks.h"
#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class HandlerPersistence;

/// Uploads the queued attachment files one after the other, strictly in queue order, until the queue is empty, the
/// first one waits for its retry time, or the worker is told to stop. A file that breaks off without an outcome lets
/// the files behind it go first, and a network that is away makes it wait (`TransferBreaks`). One runs at a time. UI
/// thread; a coroutine there, whose transfers stream on the "http" thread.
class UploadWorker : public std::enable_shared_from_this<UploadWorker> {
public:
    UploadWorker(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence);

    /// Starts a worker, which first waits for one that runs, and keeps its task in the context.
    void Start();

private:
    enum class Next { Continue, RetryAfterRefresh, Wait, Stop };

    Task<> RunAsync();
    /// Takes out of the queue what the map no longer keeps: such an object has no upload of its own to make, and would
    /// be sent again and again, its outcome dropped each time, in front of every file behind it.
    void DropUnkept();
    /// The first in the queue that did not break off since the last pause; none if all did.
    HandlerPtr NextToUpload(const TransferBreaks& breaks) const;
    /// Before the queue is tried again from its front; logout ends it.
    Task<> PauseAsync(Quillmark::CancellationToken stopped, TransferBreaks& breaks);
    Task<Next> UploadAsync(HandlerPtr handler, bool isRetryAfterRefresh, TransferBreaks& breaks);
    /// Puts each break that counted against its file on its card; one whose breaks reached their limit waits.
    Task<> CountBreaksAsync(QList<TransferBreaks::Counted> counted);
    /// A transfer that never reached the backend is an `Error`.
    Task<TransferOutcome> StartUploadAsync(HandlerPtr handler);
    /// Logs a failure once, with its uid and cause.
    Task<> HandleResultAsync(HandlerPtr handler, TransferOutcome outcome);
    /// Whether the outcome of `handler`'s transfer still applies: not once it was withdrawn, cleaned up or logged out,
    /// which takes it out of the queue at once and out of the map later.
    bool IsStillQueued(const HandlerPtr& handler) const;
    Task<Next> ReauthenticateAsync(HandlerPtr handler);
    Task<Quillmark::Subscription> DeclareLongRunningAsync();
    /// Sets the error of a failed upload and puts it last.
    Task<> FailedAsync(HandlerPtr handler, TransferRetry::Failure failure);
    /// Logs the failure once with its cause, and fails it as an `Error`, repeated if it had failed before.
    Task<> FailedWithErrorAsync(HandlerPtr handler, QString cause);
    Task<> SaveQueueAsync();

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    /// Kept from one run to the next.
    TransferBreaks breaks_;
    ThreadAffinity thread_;
};

} // namespace Korvid
