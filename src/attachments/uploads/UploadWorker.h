#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class HandlerPersistence;

/// Uploads the queued attachment files one after the other, strictly in queue order, until the queue is empty, the
/// first one waits for its retry time, or the worker is told to stop. One runs at a time. UI thread; a coroutine
/// there, whose transfers stream on the "http" thread.
class UploadWorker : public std::enable_shared_from_this<UploadWorker> {
public:
    UploadWorker(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence);

    /// Starts a worker, which first waits for one that runs, and keeps its task in the context.
    void Start();

private:
    enum class Next { Continue, RetryAfterRefresh, Stop };

    Task<> RunAsync();
    Task<Next> UploadAsync(HandlerPtr handler, bool isRetryAfterRefresh);
    /// A transfer that never reached the backend is an `Error`.
    Task<TransferOutcome> StartUploadAsync(HandlerPtr handler);
    /// Logs a failure once, with its uid and cause.
    Task<> HandleResultAsync(HandlerPtr handler, TransferOutcome outcome);
    Task<Next> ReauthenticateAsync(HandlerPtr handler);
    Task<Quillmark::Subscription> DeclareLongRunningAsync();
    /// Sets the error of a failed upload and puts it last.
    Task<> FailedAsync(HandlerPtr handler, TransferRetry::Failure failure);
    Task<> SaveQueueAsync();

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    ThreadAffinity thread_;
};

} // namespace Korvid
