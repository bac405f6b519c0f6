/*
 * Derives the dashboard's lists from the modification and attachment queues, and drives the
 * running flag from the synchronization's events, which are posted to the owner thread. `runs_`
 * and `presses_` let a waiting coroutine find out that it is outdated: it remembers the number it
 * began with and acts only if that is still the current one. `minimumCommandBlocker_` links the
 * button to the end of a run: a press resets it, a delay sets it again, and the end of a run waits
 * for it.
 */
#include "screens/dashboard/state/SyncStateService.h"

#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/OwnerThread.h"
#include "framework/tasks/Timers.h"
#include "navigation/IViewServices.h"
#include "platform/display/KeepScreenOn.h"

#include <QSet>

namespace Korvid {

SyncStateService::SyncStateService(std::shared_ptr<IDatabaseManagerModificationStatus> modificationStatus,
                                   std::shared_ptr<IAttachmentManager> attachmentManager,
                                   std::shared_ptr<ISyncInfo> syncInfo)
    : modifications_(std::move(modificationStatus)),
      attachments_(std::move(attachmentManager)),
      syncInfo_(std::move(syncInfo)) {
    const OwnerThread owner(*this);
    subscriptions_ += syncInfo_->SynchronizationStarted.Subscribe(owner.Handler([this] { SynchronizationStarted(); }));
    subscriptions_ +=
        syncInfo_->SynchronizationFinished.Subscribe(owner.Handler([this] { return SynchronizationFinishedAsync(); }));
    // After subscribing: a page opened during a run shows it as one open from the start does. The events that come
    // after this keep it current, as they post behind it.
    if (syncInfo_->IsSyncRunning())
        SynchronizationStarted();
}

bool SyncStateService::IsPendingTransfer(std::optional<IAttachmentHandler::StatusTypes> status) {
    if (!status)
        return false;
    using enum IAttachmentHandler::StatusTypes;
    switch (*status) {
    case Pending:
    case Synchronizing:
    case Error:
    case WithoutData:
        return true;
    case Finished:
    case Remote:
        return false;
    }
    throw ArgumentOutOfRangeException(u"status"_s, Format("{} is not a transfer status.", int(*status)));
}

void SyncStateService::SynchronizationStarted() {
    // Counted even if the flag is already set, since this is how a waiting
    // `SynchronizationFinishedAsync` learns of the newer run.
    ++runs_;
    SetIsSyncRunning(true);
}

Task<> SyncStateService::SynchronizationFinishedAsync() {
    // Must be read before the wait. If run 1 ends 0.3 s after the press, it waits another 0.7 s;
    // should run 2 start meanwhile, `runs_` is 2, and the flag stays set until run 2 finishes.
    const int run = runs_;
    co_await minimumCommandBlocker_.WaitAsync();
    if (run == runs_)
        SetIsSyncRunning(false);
}

QList<QueueStatus> SyncStateService::CollectQueues() const {
    // A save that touched several roots is the same block in each of their queues, and counts once.
    QSet<const IModificationBlock*> seen;
    // Blocks are told apart by address, not by status, and stand where they are first met: queues
    // with blocks A, B and B, C give three entries, for A, B and C.
    QList<QueueStatus> entries;
    for (const std::shared_ptr<IModificationQueue>& queue : modifications_->Queues()) {
        for (const std::shared_ptr<IModificationBlock>& block : queue->Blocks()) {
            if (!seen.contains(block.get())) {
                seen.insert(block.get());
                entries.append(QueueStatus(block->Status(), block->RetryAt()));
            }
        }
    }
    return entries;
}

TransferStateList SyncStateService::PendingTransfers(ItemMapper& mapper, const AttachmentHandlerList& items) {
    AttachmentHandlerList pending;
    for (const std::shared_ptr<IAttachmentHandler>& item : items) {
        // Null entries are left out, and so are handlers without a status, for which
        // `IsPendingTransfer` returns false.
        if (item && IsPendingTransfer(item->Status()))
            pending.push_back(item);
    }
    return mapper.Map<std::shared_ptr<ITransferState>>(
        pending, [](const std::shared_ptr<IAttachmentHandler>& item) { return Make<TransferState>(item); });
}

Task<> SyncStateService::StartManualSyncAsync() {
    const auto self = Shared(this);
    // Reset before the run starts, so that even a run that finishes at once finds the event unset
    // and waits.
    minimumCommandBlocker_.Reset();
    Detach(ReleaseCommandBlockerAsync(++presses_));
    // A local of the coroutine, so it is released when the run's task ends, also by an exception.
    const std::unique_ptr<KeepScreenOn> awake =
        Service::ViewServices->KeepScreenOn(QString::fromLatin1(KeepScreenOnName));
    co_await syncInfo_->StartManualSyncAsync();
}

Task<> SyncStateService::ReleaseCommandBlockerAsync(int press) {
    // With presses at 0 s and 0.6 s, the first delay ends at 1 s, finds `presses_` at 2 instead of
    // 1 and does nothing; the second sets the event at 1.6 s.
    co_await Delay(MinimumRunningTime);
    // A later press holds the state up from its own time on.
    if (press == presses_)
        minimumCommandBlocker_.Set();
}

} // namespace Korvid
