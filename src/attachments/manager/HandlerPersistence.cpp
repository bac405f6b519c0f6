/*
 * Saves attachment handlers to the local database as records, either one handler or a whole queue
 * with its numbering. The records are built from the live handlers before the first wait, so a
 * save writes one consistent state. The single save and the queue save with its flag set go
 * through the same helper, which commits, or rolls back and rethrows.
 */
#include "attachments/manager/HandlerPersistence.h"

#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {

Task<> HandlerPersistence::UpdateAttachmentHandlerAsync(HandlerPtr handler) {
    thread_.Check();
    co_await UpsertInTransactionAsync({handler->ToRecord()}, u"Failed to save attachment handler."_s);
    Log::LogTrace("Saved {}", handler->ToString());
}

Task<> HandlerPersistence::UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType queueType, bool inTransaction) {
    thread_.Check();
    const std::shared_ptr<HandlerQueue>* queue = nullptr;
    const char* itemLine = "";
    switch (queueType) {
    case QueueType::Upload:
        Log::LogTrace("Updating upload queue.");
        queue = &context_->UploadQueue;
        itemLine = "Upload queue item: ";
        break;
    case QueueType::Download:
        Log::LogTrace("Updating download queue.");
        queue = &context_->DownloadQueue;
        itemLine = "Downloading queue item: ";
        break;
    // Thrown before any handler is renumbered, so an unknown value leaves the queues as they were.
    default:
        throw ArgumentOutOfRangeException(u"queueType"_s, Format("queueType {} names no queue.", int(queueType)));
    }
    std::vector<AttachmentHandlerRecord> records;
    int position = 0;
    for (const HandlerPtr& handler : (*queue)->Items()) {
        // The place is set before the record is built, so that the record can carry it: three
        // queued handlers get 0, 1 and 2.
        handler->SetLastReportedQueuePosition(position++);
        records.push_back(handler->ToRecord());
        Log::LogTrace("{}{}", itemLine, handler->ToString());
    }

    // True opens a transaction here; false only upserts, and leaves commit and rollback to the
    // caller.
    if (inTransaction)
        co_await UpsertInTransactionAsync(std::move(records), u"Failed to persist attachment queue."_s);
    else
        co_await context_->Database->UpsertObjectsAsync(std::move(records));
}

Task<> HandlerPersistence::UpsertInTransactionAsync(std::vector<AttachmentHandlerRecord> records, QString failureLine) {
    const std::shared_ptr<IDatabaseManagerLocal> database = context_->Database;
    // Outside the try: when no transaction could be started, there is none to roll back.
    const QString transaction =
        co_await database->StartTransactionAndBreakSealAsync(TransactionSource::Background, TransactionType::Write);
    std::exception_ptr failure;
    try {
        co_await database->UpsertObjectsAsync(std::move(records));
        co_await database->CommitTransactionAsync(transaction);
    } catch (...) {
        failure = std::current_exception();
    }
    // C++ allows no co_await inside a catch handler, so the exception is kept and the rollback
    // awaited here.
    if (failure) {
        co_await database->RollbackTransactionAsync(transaction);
        // Which save failed; its cause is written once, by whoever decides what follows.
        Log::LogError(failureLine);
        std::rethrow_exception(failure);
    }
}

} // namespace Korvid
