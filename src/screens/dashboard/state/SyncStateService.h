#pragma once

#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "framework/collections/ItemMapper.h"
#include "framework/commands/Commands.h"
#include "framework/tasks/AsyncEvent.h"
#include "screens/dashboard/state/ISyncStateService.h"
#include "script_api/files/IAttachmentManager.h"
#include "sync/facades/ISyncInfo.h"

namespace Korvid {

/// Gathers the synchronization's state for the dashboard from the database's modification queues, the attachment
/// queues and the synchronization itself, and changes nothing in them; its one action starts a run at once. A run that
/// the button started shows as running for at least `MinimumRunningTime` after the press, so that a quick one is
/// seen. Created and used on the UI thread; the synchronization's events reach it from its own thread.
///
/// Every save that the hub server has not confirmed counts, also one that it refused: that one is an error, unless
/// the server will take it again later.
class SyncStateService final : public ObservableObject, public ISyncStateService {
    DERIVED_VALUE(QList<QueueStatus>, Queues, CollectQueues())
    DERIVED_VALUE(TransferStateList, Downloads, PendingTransfers(downloads_, attachments_->DownloadItems()))
    DERIVED_VALUE(TransferStateList, Uploads, PendingTransfers(uploads_, attachments_->UploadItems()))
    DERIVED_VALUE(std::optional<LastSyncInfo>, LastSuccessfulSync, syncInfo_->LastSuccessfulSync())
    DERIVED_VALUE(std::optional<DateTime>, NextScheduledSync, syncInfo_->NextScheduledSync())
    DERIVED_VALUE(bool, IsStorageFull, syncInfo_->IsStorageFull())
    DERIVED_VALUE(QString, UnstorableHubValue, syncInfo_->UnstorableHubValue())
    DERIVED_VALUE(bool, IsDiskShort, attachments_->IsDiskShort())
    DERIVED_VALUE(std::shared_ptr<ICommand>, ManualSyncCommand,
                  Quillmark::MakeCommand([this] { return StartManualSyncAsync(); }))
    // Notifies only when it changes: the dashboard makes its sync card, and so its view, anew at each notification.
    STORED_VALUE(bool, IsSyncRunning, false)

public:
    static constexpr std::chrono::seconds MinimumRunningTime{1};
    /// The name under which the manual start keeps the screen on.
    static constexpr auto KeepScreenOnName = "startManualSync";

    SyncStateService(std::shared_ptr<IDatabaseManagerModificationStatus> modificationStatus,
                     std::shared_ptr<IAttachmentManager> attachmentManager, std::shared_ptr<ISyncInfo> syncInfo);

    /// Whether a transfer in this state is still to come: waiting, running, failed or without its data. Throws
    /// ArgumentOutOfRangeException for a status outside the enumeration.
    static bool IsPendingTransfer(std::optional<IAttachmentHandler::StatusTypes> status);

    void SynchronizationStarted();
    /// Ends the running state once a manual start is `MinimumRunningTime` old, unless another run has started.
    Task<> SynchronizationFinishedAsync();

private:
    QList<QueueStatus> CollectQueues() const;
    TransferStateList PendingTransfers(ItemMapper& mapper, const AttachmentHandlerList& items);
    Task<> StartManualSyncAsync();
    Task<> ReleaseCommandBlockerAsync(int press);

    const std::shared_ptr<IDatabaseManagerModificationStatus> modifications_;
    const std::shared_ptr<IAttachmentManager> attachments_;
    const std::shared_ptr<ISyncInfo> syncInfo_;
    ItemMapper downloads_;
    ItemMapper uploads_;
    /// Set, except during the first `MinimumRunningTime` after the last manual start.
    AsyncEvent minimumCommandBlocker_{true};
    int presses_ = 0;
    int runs_ = 0;
    Subscriptions subscriptions_;
};

} // namespace Korvid
