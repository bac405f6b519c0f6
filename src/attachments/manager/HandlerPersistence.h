#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// Which numbered queue a save concerns.
enum class QueueType { Upload, Download };

/// Keeps each handler's state, and the order of the upload and download queues, in the handlers' table, so that the
/// queues come back in the same order after a restart. UI thread.
class HandlerPersistence {
public:
    explicit HandlerPersistence(std::shared_ptr<AttachmentContext> context) : context_(std::move(context)) {}

    /// Returns once the row is committed.
    Task<> UpdateAttachmentHandlerAsync(HandlerPtr handler);
    /// Numbers the queue's handlers from 0 in queue order and saves them; in a transaction of its own or in the
    /// caller's.
    Task<> UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType queueType, bool inTransaction);

private:
    /// Rolls back when the upsert or the commit fails, and logs `failureLine`, which names the save; the cause is
    /// written by whoever decides what follows.
    Task<> UpsertInTransactionAsync(std::vector<AttachmentHandlerRecord> records, QString failureLine);

    const std::shared_ptr<AttachmentContext> context_;
    ThreadAffinity thread_;
};

} // namespace Korvid
