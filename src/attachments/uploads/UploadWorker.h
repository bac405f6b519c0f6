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
    /// After an error that no result explains, the same file is tried again this much later.
    static constexpr std::chrono::seconds UnexpectedErrorPause{30};
    /// The retry times after a repeated failure or a cancellation, and after a refusal that may mean a full storage.
    static constexpr int RetryMinutes = 10;
    static constexpr int BadRequestRetryMinutes = 30;

    UploadWorker(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence);

    /// Starts a worker, which first waits for one that runs, and keeps its task in the context.
    void Start();

private:
    enum class Next { Continue, RetryAfterRefresh, Stop };

    Task<> RunAsync();
    Task<Next> UploadAsync(HandlerPtr handler, bool isRetryAfterRefresh);
    Task<std::optional<IDownloadManagerBackend::Result>> StartUploadAsync(HandlerPtr handler);
    Task<> HandleResultAsync(HandlerPtr handler, IDownloadManagerBackend::Result result);
    Task<Next> ReauthenticateAsync(HandlerPtr handler);
    Task<Quillmark::Subscription> DeclareLongRunningAsync();
    /// Sets the error of a failed upload and puts it last.
    Task<> FailedAsync(HandlerPtr handler, QString message, AttachmentHandler::ErrorTypes errorType,
                       std::optional<int> retryMinutes);
    Task<> SaveQueueAsync();

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    ThreadAffinity thread_;
};

} // namespace Korvid
