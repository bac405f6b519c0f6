/*
 * Supplies the three sources that the sync state service reads: queues of unsent saves, attachment
 * transfers and the synchronization itself. Most getters return the current value of an Observable
 * that the test sets, so code that has read a getter can follow a later change. Runs are announced
 * differently: a test raises SynchronizationStarted and SynchronizationFinished, which
 * FakeSyncInfo inherits.
 */
#pragma once

#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "framework/observables/Observable.h"
#include "script_api/files/IAttachmentManager.h"
#include "support/attachments/AttachmentStubs.h"
#include "sync/facades/ISyncInfo.h"

namespace Korvid {

/// Saves, transfers and runs as a test sets them; each value is observable like the real one. UI thread.
struct FakeBlock final : IModificationBlock {
    // The retry time decides how a Failed block counts: without one the service reports an error,
    // with one the save is still pending.
    FakeBlock(ModificationBlockStatus status, std::optional<DateTime> retryAt = {})
        : Status_(status), RetryAt_(retryAt) {}

    QString Id() const override { return {}; }
    ModificationBlockStatus Status() const override { return Status_.Get(); }
    QString Message() const override { return {}; }
    QString ErrorCode() const override { return {}; }
    std::optional<DateTime> RetryAt() const override { return RetryAt_.Get(); }

    Observable<ModificationBlockStatus> Status_;
    Observable<std::optional<DateTime>> RetryAt_;
};

struct FakeQueue final : IModificationQueue {
    explicit FakeQueue(ModificationBlockList blocks) : Blocks_(std::move(blocks)) {}

    QString BusinessObjectType() const override { return u"Order"_s; }
    QString BusinessObjectUid() const override { return {}; }
    // The list holds shared pointers, so a test can put one block into two queues and change it in
    // both at once.
    ModificationBlockList Blocks() const override { return Blocks_.Get(); }

    Observable<ModificationBlockList> Blocks_;
};

struct FakeModifications final : IDatabaseManagerModificationStatus {
    ModificationQueueList Queues() const override { return Queues_.Get(); }

    Observable<ModificationQueueList> Queues_;
};

struct FakeTransfer final : AttachmentHandlerStub {
    // An absent size differs from 0 for a caller, though the service computes with 0 for it: no
    // total and 400 transferred leaves -400 bytes.
    FakeTransfer(StatusTypes status, std::optional<qint64> total = {}, std::optional<qint64> transferred = {})
        : Status_(status), TotalSize_(total), TransferredSize_(transferred) {}

    StatusTypes Status() const override { return Status_.Get(); }
    std::optional<qint64> TotalSize() const override { return TotalSize_.Get(); }
    std::optional<qint64> TransferredSize() const override { return TransferredSize_.Get(); }

    Observable<StatusTypes> Status_;
    Observable<std::optional<qint64>> TotalSize_;
    Observable<std::optional<qint64>> TransferredSize_;
};

struct FakeAttachmentQueues final : AttachmentManagerStub {
    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo, bool) override { co_return {}; }
    AttachmentHandlerList DownloadItems() const override { return Downloads.Get(); }
    AttachmentHandlerList UploadItems() const override { return Uploads.Get(); }
    bool IsDiskShort() const override { return DiskShort.Get(); }

    // A test may put null entries in here; the service is expected to skip them.
    Observable<AttachmentHandlerList> Downloads;
    Observable<AttachmentHandlerList> Uploads;
    Observable<bool> DiskShort{false};
};

struct FakeSyncInfo final : ISyncInfo {
    std::optional<LastSyncInfo> LastSuccessfulSync() const override { return Last.Get(); }
    std::optional<DateTime> NextScheduledSync() const override { return Next.Get(); }
    bool IsStorageFull() const override { return StorageFull.Get(); }
    QString UnstorableHubValue() const override { return UnstorableValue.Get(); }
    // A plain field: setting it notifies nobody, and raising the start or finish event does not
    // change it.
    bool IsSyncRunning() const override { return Running; }
    // Not a coroutine, so a start is counted as soon as it is called, whether its task completes,
    // fails or stays open.
    Task<> StartManualSyncAsync() override {
        ++ManualStarts;
        return Starting;
    }

    Observable<std::optional<LastSyncInfo>> Last;
    Observable<std::optional<DateTime>> Next;
    Observable<bool> StorageFull{false};
    Observable<QString> UnstorableValue;
    bool Running = false;
    int ManualStarts = 0;
    /// What a manual start waits for; none by default.
    Task<> Starting;
};

} // namespace Korvid
