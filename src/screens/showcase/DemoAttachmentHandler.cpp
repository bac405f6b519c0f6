/*
 * Plays a simulated transfer on a real attachment record: it counts down a queue, adds random
 * amounts until the total is reached, then sets the final status. The constructor starts this at
 * once or waits for the owner's event, depending on the sample's status. The transfer is a
 * detached coroutine that holds the record and a copy of the sample, so it needs nothing from this
 * object; only cancellation ties the two together.
 */
#include "screens/showcase/DemoAttachmentHandler.h"

#include "framework/tasks/Timers.h"
#include "screens/showcase/HandlerMock.h"

#include <random>

namespace Korvid {

DemoAttachmentHandler::DemoAttachmentHandler(const Sample& sample, std::shared_ptr<IAttachmentManagerInternal> owner,
                                             CancellationToken stop)
    : sample_(sample),
      owner_(std::move(owner)),
      record_(Make<AttachmentHandler>(sample.Uid, sample.OriginalFileName, sample.Status, sample.Direction,
                                      sample.QueuePosition, sample.FileExtension, owner_)),
      stop_(std::move(stop)) {
    if (sample.Status == StatusTypes::Remote) {
        // The cast gives null for a null owner or another kind of manager, and the remote sample
        // then keeps its status.
        if (const auto mock = std::dynamic_pointer_cast<HandlerMock>(owner_)) {
            startClicked_ = mock->StartDownloadClicked.Subscribe([this] {
                // Only the first request counts, and none once the samples have stopped.
                startClicked_.Reset();
                if (stop_.IsCancellationRequested())
                    return;
                record_->SetStatus(StatusTypes::Pending);
                StartTransfer();
            });
        }
    } else if (sample.Status == StatusTypes::Pending) {
        StartTransfer();
    }
}

DemoAttachmentHandler::~DemoAttachmentHandler() {
    ended_.Cancel();
}

void DemoAttachmentHandler::StartTransfer() {
    thread_.Check();
    record_->SetLastReportedQueuePosition(sample_.QueuePosition.value_or(DefaultQueuePosition));
    const CancellationSource stop = CancellationSource::Linked({stop_, ended_.Token()});
    Detach(PlayTransferAsync(record_, sample_, stop.Token()));
}

Task<> DemoAttachmentHandler::PlayTransferAsync(std::shared_ptr<AttachmentHandler> record, Sample sample,
                                                CancellationToken stop) {
    // Position 10 takes ten steps of 3 seconds, 30 in all; zero or no position skips the wait.
    while (record->LastReportedQueuePosition().value_or(0) > 0) {
        co_await Delay(QueueStep, stop);
        // Read again: a record that has left its queue meanwhile stays out of it.
        if (const std::optional<int> position = record->LastReportedQueuePosition())
            record->SetLastReportedQueuePosition(*position - 1);
    }
    record->SetStatus(StatusTypes::Synchronizing);
    record->SetTotalSize(TotalSize);
    record->SetTransferredSize(0);
    std::mt19937_64 random{std::random_device()()};
    // The distribution includes both ends, hence the minus one: six steps move at most 1199994, so
    // a seventh is needed.
    std::uniform_int_distribution<qint64> steps(MinimumStep, MaximumStep - 1);
    // Counted here: the record shows at most one value a second.
    qint64 transferred = 0;
    while (transferred < TotalSize) {
        co_await Delay(TransferStep, stop);
        transferred = std::min(transferred + steps(random), TotalSize);
        record->SetTransferredSize(transferred);
    }
    // The error type goes first, so that it is already there when the status changes.
    if (sample.FinalStatus == StatusTypes::Error)
        record->SetErrorType(sample.ErrorType);
    record->SetStatus(sample.FinalStatus);
}

} // namespace Korvid
