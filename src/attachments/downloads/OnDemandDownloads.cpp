#include "attachments/downloads/OnDemandDownloads.h"

#include "attachments/downloads/DownloadWorker.h"
#include "attachments/manager/HandlerPersistence.h"
#include "foundation/logging/Log.h"
#include "script_api/files/AttachmentElementsUtility.h"

namespace Korvid {

Task<> OnDemandDownloads::StartDownloadAsync(HandlerPtr handler) {
    thread_.Check();
    if (IsBeingFetched(handler) || !co_await AttachmentElementsUtility::CanStartDownloadAsync(handler))
        co_return;
    // The queue may have taken it up while the disk answered.
    if (!IsBeingFetched(handler))
        co_await StartDownloadInternalAsync(std::move(handler));
}

bool OnDemandDownloads::IsBeingFetched(const HandlerPtr& handler) const {
    // Its file is missing only because it is still coming: calling it pending would hide its progress.
    const QList<HandlerPtr> queue = context_->DownloadQueue->Items();
    return context_->IsDownloadQueueRunning && handler->Status() == AttachmentHandler::StatusTypes::Synchronizing &&
           !queue.isEmpty() && queue.first() == handler;
}

Task<> OnDemandDownloads::StartDownloadInternalAsync(HandlerPtr handler) {
    const auto turn = co_await context_->SyncQueue.LockAsync();
    std::exception_ptr failure;
    try {
        handler->QueueOnRequest();
        const qsizetype position = context_->DownloadQueue->GetPosition(handler);
        if (position != 0 && position != 1) {
            context_->DownloadQueue->JumpTheQueue(handler, context_->IsDownloadQueueRunning ? 1 : 0);
            co_await persistence_->UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType::Download, true);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!context_->IsDownloadQueueRunning) {
        Log::LogDebug("Starting download queue. (manually triggered)");
        worker_->StartDownloadQueues();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Korvid
