#pragma once

#include "attachments/backends/IDownloadManager.h"
#include "attachments/handlers/AttachmentHandlers.h"
#include "foundation/queue/ConcurrentQueue.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

class IAuthenticationManager;
class IDatabaseManagerLocal;
class IFileManager;
class IImageService;
class ILongRunningTasks;
class IAttachmentManagerInternal;

using HandlerPtr = std::shared_ptr<AttachmentHandler>;
using HandlerQueue = ConcurrentQueue<HandlerPtr>;

/// What the attachment manager's collaborators share: its services, queues, handler map, running flags and turns.
/// UI thread, like the workers, which are coroutines there.
struct AttachmentContext {
    std::shared_ptr<IDatabaseManagerLocal> Database;
    std::shared_ptr<IAuthenticationManager> Authentication;
    std::shared_ptr<IDownloadManager> Downloads;
    Quillmark::Deferred<IImageService> Images;
    std::shared_ptr<IFileManager> Files;
    /// Keeps the application running while a transfer does.
    Quillmark::Deferred<ILongRunningTasks> LongRunning;
    /// The manager, for the handlers it creates.
    std::weak_ptr<IAttachmentManagerInternal> Owner;

    QString AttachmentDirectoryPath;
    QString ThumbnailDirectoryPath;

    std::shared_ptr<HandlerQueue> UploadQueue = std::make_shared<HandlerQueue>();
    std::shared_ptr<HandlerQueue> DownloadQueue = std::make_shared<HandlerQueue>();
    std::shared_ptr<HandlerQueue> DownloadThumbnailsQueue = std::make_shared<HandlerQueue>();
    AttachmentHandlers Handlers;

    /// Cleared to stop a worker before its next item.
    bool IsUploadQueueRunning = false;
    bool IsDownloadQueueRunning = false;
    /// The folders are checked and the stored handlers loaded.
    bool IsInitialized = false;
    /// The application is closing: no worker starts any more, and what was under way waits for the next start.
    bool IsClosed = false;
    /// Counts the logouts: a run that began for a user who has logged out since leaves off and starts nothing.
    int Session = 0;
    /// The last clean-up of the disk deleted all it may and the disk is still short: the user has to make room.
    Quillmark::Observable<bool> IsDiskShort{false};

    /// One adoption run at a time, until the workers it started have ended.
    Quillmark::AsyncMutex SyncFinished;
    /// One worker in each phase.
    Quillmark::AsyncMutex DownloadQueueRunning;
    Quillmark::AsyncMutex DownloadThumbnailsQueueRunning;
    Quillmark::AsyncMutex UploadQueueRunning;
    /// Keeps a download's result, an on-demand reordering and the removal of unlinked handlers apart.
    Quillmark::AsyncMutex SyncQueue;

    /// Of the download worker started last; each start cancels the one before.
    Quillmark::CancellationSource DownloadCancellation;
    /// Of the upload worker that runs; logout cancels its pause.
    Quillmark::CancellationSource UploadCancellation;
    /// The file whose upload runs now, whatever any handler shows: a withdrawal stops the backend's upload only for it.
    std::weak_ptr<AttachmentHandler> UploadUnderWay;
    Task<> RunningUploadQueueTask;
    /// Completed once the upload worker has been through its queue: it ended, or it waits to try again, as for the
    /// network, which may take all day. An adoption run waits for no more than that, so that it holds up no later
    /// planning; a worker that goes on after its pause starts a new pass.
    Quillmark::TaskCompletionSource<> UploadPassEnded;
    Task<> RunningDownloadQueuesTask;

    std::shared_ptr<IDownloadManagerBackend> Backend() const { return Downloads->DownloadManagerBackend(); }
};

} // namespace Korvid
