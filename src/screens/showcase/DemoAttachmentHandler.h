#pragma once

#include "attachments/handlers/AttachmentHandler.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/ThreadAffinity.h"

#include <chrono>

namespace Korvid {

class HandlerMock;

/// One attachment sample of the showcase: a real transfer record that plays a transfer on its own properties, without
/// a server. A pending sample queues and transfers at once; a remote one whose owner is a HandlerMock waits for the
/// first download request, which the owner turns into its event; any other stays as it is. Everything runs on the UI
/// thread on the injected timers, and ends when `stop` is cancelled or the sample goes. It holds its record rather than
/// being one, as AttachmentHandler is final.
class DemoAttachmentHandler final {
public:
    using StatusTypes = IAttachmentHandler::StatusTypes;
    using DirectionTypes = IAttachmentHandler::DirectionTypes;
    using ErrorTypes = IAttachmentHandler::ErrorTypes;

    /// Each place in the queue lasts this long.
    static constexpr std::chrono::milliseconds QueueStep{3000};
    /// Each step of the transfer.
    static constexpr std::chrono::milliseconds TransferStep{1000};
    static constexpr qint64 TotalSize = 1200000;
    /// A step moves at least the first and less than the second, so a transfer takes 7 to 120 steps.
    static constexpr qint64 MinimumStep = 10000;
    static constexpr qint64 MaximumStep = 200000;
    /// The queue place of a sample that is given none.
    static constexpr int DefaultQueuePosition = 5;

    /// What the record is made of, in the order of its making. The showcase's samples all share the uid "id1" and the
    /// file "file.png".
    struct Sample {
        QString Uid = u"id1"_s;
        QString OriginalFileName = u"file.png"_s;
        /// A pending sample queues and transfers at once; a remote one waits for its owner's download request.
        StatusTypes Status = StatusTypes::Pending;
        DirectionTypes Direction = DirectionTypes::Upload;
        /// The status in which the transfer ends.
        StatusTypes FinalStatus = StatusTypes::Finished;
        /// Set when the transfer ends in `Error`.
        std::optional<ErrorTypes> ErrorType;
        std::optional<int> QueuePosition;
        QString FileExtension = u"png"_s;
    };

    /// `owner`, which may be null, is the record's attachment manager.
    DemoAttachmentHandler(const Sample& sample, std::shared_ptr<IAttachmentManagerInternal> owner,
                          CancellationToken stop);
    DemoAttachmentHandler(const DemoAttachmentHandler&) = delete;
    DemoAttachmentHandler& operator=(const DemoAttachmentHandler&) = delete;
    ~DemoAttachmentHandler();

    const std::shared_ptr<AttachmentHandler>& Record() const { return record_; }

private:
    void StartTransfer();
    static Task<> PlayTransferAsync(std::shared_ptr<AttachmentHandler> record, Sample sample, CancellationToken stop);

    const Sample sample_;
    /// The record holds its owner weakly.
    const std::shared_ptr<IAttachmentManagerInternal> owner_;
    const std::shared_ptr<AttachmentHandler> record_;
    const CancellationToken stop_;
    /// Cancelled with the sample.
    CancellationSource ended_;
    /// Until the first download request.
    Subscription startClicked_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
