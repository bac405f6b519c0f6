/*
 * Takes one adoption of synchronized data through its stages: wait for the commit, look for the
 * attachment tables, prepare the stored state and the plan, clean up, start idle workers and wait
 * for them. A lock in the shared context lets one run at a time through the stages after the table
 * check. Errors before the workers are logged and end there, while a worker's failure is rethrown,
 * but only after the finished callback has had the adoption's number. The session number taken at
 * the start tells a run that its user has logged out.
 */
#include "attachments/planning/AdoptionRun.h"

#include "attachments/downloads/DownloadWorker.h"
#include "attachments/manager/AttachmentInitialization.h"
#include "attachments/manager/AttachmentTransfers.h"
#include "attachments/planning/DownloadPlanning.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {
namespace {

/// A step of the housekeeping only makes room: one that fails costs that room, never the transfers or the other step.
Task<> ContainedAsync(Task<> step, const char* what) {
    // Logs the failure and returns normally, so the caller can await the next step without a try
    // of its own.
    try {
        co_await step;
    } catch (...) {
        Log::LogError("Could not {}; the transfers go on. {}", what, Describe(std::current_exception()));
    }
}

} // namespace

AdoptionRun::AdoptionRun(std::shared_ptr<AttachmentContext> context,
                         std::shared_ptr<AttachmentInitialization> initialization,
                         std::shared_ptr<DownloadPlanning> planning, std::shared_ptr<IAttachmentCleanUp> cleanUp,
                         std::shared_ptr<IAttachmentUploads> uploads, std::shared_ptr<DownloadWorker> downloads,
                         std::function<void(int)> finished)
    : context_(std::move(context)),
      initialization_(std::move(initialization)),
      planning_(std::move(planning)),
      cleanUp_(std::move(cleanUp)),
      uploads_(std::move(uploads)),
      downloads_(std::move(downloads)),
      finished_(std::move(finished)) {}

// Static, with the run passed as a shared pointer: the coroutine's frame then keeps the object
// alive over every wait, even if its owner lets go of it.
Task<> AdoptionRun::RunAsync(std::shared_ptr<AdoptionRun> self, Task<> afterCommit, int adoption) {
    self->thread_.Check();
    // Read before the first wait, so that a logout during the commit or while waiting for the lock
    // is noticed later.
    const int session = self->context_->Session;
    // The synchronization waits for the end of the run, whatever becomes of it.
    bool hasAttachments = false;
    try {
        co_await afterCommit;
        hasAttachments = co_await self->context_->Database->DoAttachmentTablesExistAsync();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Could not look for the attachment tables."_s);
        self->finished_(adoption);
        co_return;
    }
    // Without the tables there is nothing to load or plan, but the callback is still due.
    if (!hasAttachments) {
        Log::LogDebug("No attachments defined. Skipping attachment handling.");
        self->finished_(adoption);
        co_return;
    }
    std::exception_ptr failure;
    {
        // Held until the workers have been waited for, so a second adoption queues here and plans
        // only when this run is through. It is released before the callback is called.
        const auto turn = co_await self->context_->SyncFinished.LockAsync();
        bool prepared = false;
        try {
            prepared = co_await self->PrepareAsync(session);
            if (!prepared)
                Log::LogInfo("The attachments of a user who logged out are left as they are.");
        } catch (...) {
            Log::LogFatalException(std::current_exception(), u"Could not initialize the attachment queues."_s);
        }
        // A failed preparation leaves this false as a logout does: no clean-up and no new workers,
        // but the run still goes on to the wait and the callback.
        if (prepared) {
            co_await self->CleanUpAsync();
            try {
                self->StartIdleWorkers();
            } catch (...) {
                Log::LogErrorException(std::current_exception(), u"Failed to start the queues."_s);
            }
        }
        // Also reached when nothing was started, since a worker from an earlier run may still be
        // busy.
        try {
            co_await self->AwaitWorkersAsync();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    Log::LogDebug("Notify attachment queues processed.");
    self->finished_(adoption);
    // Comes after the callback, so that a failed worker does not keep the synchronization waiting.
    if (failure)
        std::rethrow_exception(failure);
}

Task<bool> AdoptionRun::PrepareAsync(int session) {
    if (context_->Session != session)
        co_return false;
    // The flag is set only after both steps have succeeded and the session is still the same. A
    // failed or outdated initialization is therefore repeated by the next run.
    if (!context_->IsInitialized) {
        co_await initialization_->SanityCheckAsync();
        co_await initialization_->InitAsync();
        if (context_->Session != session)
            co_return false;
        context_->IsInitialized = true;
    }
    co_await planning_->UpdateDownloadQueueAsync();
    // Planning stops early at a logout without an error, so the session is compared once more.
    co_return context_->Session == session;
}

Task<> AdoptionRun::CleanUpAsync() {
    if (!cleanUp_)
        co_return;
    co_await ContainedAsync(cleanUp_->CleanUpUnlinkedFilesAsync(), "remove the files that no attachment needs");
    co_await ContainedAsync(cleanUp_->CleanUpSpaceAsync(), "make room on the disk");
}

// An upload worker waiting for a retry can outlive its run. The running flags keep the next run
// from starting a second one beside it. The upload side may be null; the download worker must be
// set.
void AdoptionRun::StartIdleWorkers() {
    if (uploads_ && !context_->IsUploadQueueRunning) {
        Log::LogDebug("Starting upload queue.");
        uploads_->StartUploadQueue();
    }
    if (!context_->IsDownloadQueueRunning) {
        Log::LogDebug("Starting download queue.");
        downloads_->StartDownloadQueues();
    }
}

Task<> AdoptionRun::AwaitWorkersAsync() {
    // An upload that waits to be tried again, as for the network, has been through its queue for this run.
    const Task<> uploads = context_->RunningUploadQueueTask;
    // Ends when the upload worker ends or when its pass is signalled as ended, whichever is first.
    co_await Quillmark::WhenAny({uploads, context_->UploadPassEnded.GetTask()});
    // A worker that was cancelled has ended all the same; one that failed is reported once both have ended.
    std::exception_ptr failure;
    // An upload worker that is still going is replaced by an empty task, so the loop does not wait
    // out its retry. The download worker is waited for to its end.
    for (const Task<>& worker : {uploads.IsCompleted() ? uploads : Task<>(), context_->RunningDownloadQueuesTask}) {
        try {
            co_await worker;
        } catch (const Quillmark::OperationCanceledException&) {
        } catch (...) {
            // Keeps the first failure: if both workers fail, the upload's exception is the one
            // rethrown.
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Korvid
