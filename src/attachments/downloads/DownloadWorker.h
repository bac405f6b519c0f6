#pragma once

#include "attachments/handlers/TransferBreaks.h"
#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class DownloadResults;
class HandlerPersistence;

/// Brings thumbnails and then files to the device, one at a time, each queue from its front. A file that breaks off
/// without an outcome lets the files behind it go first, and a network that is away makes the file phase wait
/// (`TransferBreaks`). Each start cancels the worker before; one worker at a time is in each phase. UI thread.
class DownloadWorker : public std::enable_shared_from_this<DownloadWorker> {
public:
    using Result = IDownloadManagerBackend::Result;

    /// Pictures up to this many bytes serve as their own thumbnail.
    static constexpr qint64 SizeForBinaryAsThumbnail = 10000;

    DownloadWorker(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                   std::shared_ptr<DownloadResults> results);

    /// Does not wait for the worker; `RunningDownloadQueuesTask` is its task.
    void StartDownloadQueues();

private:
    enum class Next { Continue, Wait, Stop };

    static Task<> RunAsync(std::shared_ptr<DownloadWorker> self, Quillmark::CancellationToken token);
    Task<> ThumbnailPhaseAsync(Quillmark::CancellationToken token);
    Task<> ThumbnailItemAsync(HandlerPtr handler);
    Task<> WholeFileAsThumbnailAsync(HandlerPtr handler);
    Task<> FilePhaseAsync(Quillmark::CancellationToken token);
    /// The first in the queue that did not break off since the last pause; none if all did.
    /// Takes out what the map no longer keeps: it would be fetched only to be dropped.
    void DropUnkept();
    HandlerPtr NextToDownload(const TransferBreaks& breaks) const;
    /// Before the queue is tried again from its front; a stop of the worker ends it, and the phase with it.
    Task<> PauseAsync(TransferBreaks& breaks, Quillmark::CancellationToken token);
    Task<Next> FileItemAsync(HandlerPtr handler, TransferBreaks& breaks, Quillmark::CancellationToken token);
    /// Puts each break that counted against its file on its card; one whose breaks reached their limit waits.
    Task<> CountBreaksAsync(QList<TransferBreaks::Counted> counted);
    bool IsSkipped(const AttachmentHandler& handler) const;
    /// The turn in which an outcome that has arrived is applied. A worker stopped meanwhile still applies it: dropped,
    /// the file would be fetched again from its first byte, and a large one on a slow line might never arrive. Its
    /// token decides only whether a next item starts.
    Task<Quillmark::AsyncLockGuard> OutcomeTurnAsync();

    /// Fails with a `FileTooLargeException` for a body longer than the handler's total size.
    Task<TransferOutcome> StartFileDownloadAsync(HandlerPtr handler, QString name, QString folder,
                                                 IDownloadManagerBackend::ProgressHandler progress);
    Task<TransferOutcome> StartThumbnailDownloadAsync(QString id, QString name, QString folder);
    Task<Quillmark::Subscription> DeclareLongRunningAsync(const char* what);

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<DownloadResults> results_;
    /// The first handler that the file phase skipped, so that it stops when it comes round to it again.
    HandlerPtr firstSkipped_;
    /// The file phase's, kept from one of its runs to the next.
    TransferBreaks breaks_;
    ThreadAffinity thread_;
};

} // namespace Korvid
