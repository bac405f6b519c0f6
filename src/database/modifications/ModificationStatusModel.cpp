/*
 * Keeps modification blocks and the queues they wait in as observables. One hash finds a block by
 * its id, another finds a queue by its business object, and a separate list publishes the queues
 * that hold blocks, in order. A block has to be added before it can be queued or change its
 * status. The single updates each follow one change, while a rebuild takes over complete rows and
 * reuses the objects that are already there.
 */
#include "database/modifications/ModificationStatusModel.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"

#include <QSet>

namespace Korvid {

// One block, whose id is fixed and whose other properties are separate observables. The mirror and
// the queues share it by pointer, so one update shows in every queue that lists it.
class ModificationStatusModel::Block : public IModificationBlock {
public:
    explicit Block(QString id) : id_(std::move(id)) {}

    QString Id() const override { return id_; }
    ModificationBlockStatus Status() const override { return status_.Get(); }
    QString Message() const override { return message_.Get(); }
    QString ErrorCode() const override { return errorCode_.Get(); }
    std::optional<DateTime> RetryAt() const override { return retryAt_.Get(); }

    // Sets all four properties each time. The default failure is empty, so a plain change of
    // status also clears the message, error code and retry time of an earlier failure.
    void Update(ModificationBlockStatus status, const ModificationBlockFailure& failure = {}) {
        status_.Set(status);
        message_.Set(failure.Message);
        errorCode_.Set(failure.ErrorCode);
        const std::optional<DateTime> retryAt = DateTime::TryParse(failure.RetryAt);
        // An empty text means that there is no retry time and passes silently. A text that cannot
        // be parsed leaves the retry time empty too, but with an Error line.
        if (!retryAt && !failure.RetryAt.isEmpty()) {
            Log::LogError("Error updating modification status: block '{}' gives the retry time '{}', which is no date "
                          "and time.",
                          id_, Excerpt(failure.RetryAt));
        }
        retryAt_.Set(retryAt);
    }

    void Update(const ModificationBlockRecord& record) {
        // The table keeps the details of an earlier failure when the block is sent again. A failed block shows its
        // error code and retry time after a restart too, since the table holds them.
        using enum ModificationBlockStatus;
        // Any status besides these three takes its details from the row, not just a failed one.
        if (record.Status == Open || record.Status == Locked || record.Status == Transferred)
            Update(record.Status);
        else
            Update(record.Status, {record.Id, record.Message, record.ErrorCode, record.RetryAt});
    }

private:
    QString id_;
    Observable<ModificationBlockStatus> status_{ModificationBlockStatus::Open};
    Observable<QString> message_;
    Observable<QString> errorCode_;
    Observable<std::optional<DateTime>> retryAt_;
};

// The blocks of one business object, identified by the pair of its type and root uid. The list is
// replaced as a whole, so a change means copying it, editing the copy and setting it.
class ModificationStatusModel::Queue : public IModificationQueue {
public:
    explicit Queue(Root root) : root_(std::move(root)) {}

    QString BusinessObjectType() const override { return root_.first; }
    QString BusinessObjectUid() const override { return root_.second; }
    ModificationBlockList Blocks() const override { return blocks_.Get(); }
    void SetBlocks(ModificationBlockList blocks) { blocks_.Set(std::move(blocks)); }

private:
    Root root_;
    Observable<ModificationBlockList> blocks_;
};

// A new block starts as open. An id that is already known keeps its block and its status.
void ModificationStatusModel::AddBlock(const QString& blockId) {
    BlockFor(blockId);
}

void ModificationStatusModel::AddToQueue(const ModificationBlockQueueRecord& entry) {
    // The block is looked up before the queue, because QueueFor creates a missing queue and an
    // unknown block would leave an empty one behind.
    const std::shared_ptr<Block> block = KnownBlock(entry.BlockId);
    if (!block)
        return;

    const ChangeBatch batch;
    const std::shared_ptr<Queue> queue = QueueFor(entry);
    ModificationBlockList blocks = queue->Blocks();
    // A queue without blocks is not in the published list, so its first block is what publishes
    // it. The second block finds the queue filled and leaves the list of queues alone.
    if (blocks.empty()) {
        ModificationQueueList queues = queues_.Get();
        queues.push_back(queue);
        queues_.Set(std::move(queues));
    }
    blocks.push_back(block);
    queue->SetBlocks(std::move(blocks));
}

void ModificationStatusModel::LockOpenBlocks() {
    const ChangeBatch batch;
    // The const view keeps the loop from detaching the hash. Only the blocks behind the pointers
    // change, not the hash itself.
    for (const std::shared_ptr<Block>& block : std::as_const(blocks_)) {
        if (block->Status() == ModificationBlockStatus::Open)
            block->Update(ModificationBlockStatus::Locked);
    }
}

void ModificationStatusModel::SetStatus(const QStringList& blockIds, ModificationBlockStatus status) {
    const ChangeBatch batch;
    for (const QString& blockId : blockIds) {
        if (const std::shared_ptr<Block> block = KnownBlock(blockId))
            block->Update(status);
    }
}

void ModificationStatusModel::SetFailed(const std::vector<ModificationBlockFailure>& failures) {
    const ChangeBatch batch;
    for (const ModificationBlockFailure& failure : failures) {
        if (const std::shared_ptr<Block> block = KnownBlock(failure.BlockId))
            block->Update(ModificationBlockStatus::Failed, failure);
    }
}

void ModificationStatusModel::Remove(const QStringList& blockIds) {
    const ChangeBatch batch;
    for (const QString& blockId : blockIds) {
        // The lookup is here for its Error line; removing an unknown id from the hash would do
        // nothing.
        if (KnownBlock(blockId))
            blocks_.remove(blockId);
    }
    for (const std::shared_ptr<Queue>& queue : std::as_const(queuesByRoot_)) {
        ModificationBlockList blocks = queue->Blocks();
        // What is left in the hash decides what stays in a queue, so the blocks must be removed
        // from it first. Removing a from a queue of a and b leaves b; removing both empties the
        // queue, and RemoveEmptyQueues then drops it.
        std::erase_if(blocks, [this](const auto& block) { return !blocks_.contains(block->Id()); });
        queue->SetBlocks(std::move(blocks));
    }
    RemoveEmptyQueues();
}

void ModificationStatusModel::Rebuild(const std::vector<ModificationBlockRecord>& blocks,
                                      const std::vector<ModificationBlockQueueRecord>& entries) {
    const ChangeBatch batch;
    QHash<QString, std::shared_ptr<Block>> remaining;
    for (const ModificationBlockRecord& record : blocks) {
        const std::shared_ptr<Block> block = BlockFor(record.Id);
        block->Update(record);
        remaining.insert(record.Id, block);
    }
    // Blocks without a row are dropped here. The entries below must be resolved after this step,
    // or they could still find such a block.
    blocks_ = std::move(remaining);

    ModificationQueueList queues;
    // The new contents are gathered apart, because the queues still hold their old blocks. The
    // first entry of a queue fixes its place: entries for the objects X, Y, X publish X with two
    // blocks and then Y with one.
    QHash<const Queue*, ModificationBlockList> contents;
    for (const ModificationBlockQueueRecord& entry : entries) {
        // An entry whose block has no row is passed over without a log line.
        if (const std::shared_ptr<Block> block = blocks_.value(entry.BlockId)) {
            const std::shared_ptr<Queue> queue = QueueFor(entry);
            if (!contents.contains(queue.get()))
                queues.push_back(queue);
            contents[queue.get()].push_back(block);
        }
    }
    // For a queue without entries, take gives an empty list. That clears its old blocks, so that
    // RemoveEmptyQueues finds it.
    for (const std::shared_ptr<Queue>& queue : std::as_const(queuesByRoot_))
        queue->SetBlocks(contents.take(queue.get()));
    queues_.Set(std::move(queues));
    RemoveEmptyQueues();
}

std::shared_ptr<ModificationStatusModel::Block> ModificationStatusModel::BlockFor(const QString& blockId) {
    // The subscript inserts a null pointer for an unknown id, and the reference lets it be filled
    // in place, so no null stays in the hash.
    std::shared_ptr<Block>& block = blocks_[blockId];
    if (!block)
        block = std::make_shared<Block>(blockId);
    return block;
}

std::shared_ptr<ModificationStatusModel::Block> ModificationStatusModel::KnownBlock(const QString& blockId) const {
    // Reads with value rather than the subscript, which would insert the unknown id.
    std::shared_ptr<Block> block = blocks_.value(blockId);
    if (!block)
        Log::LogError("Error updating modification status: there is no block '{}'.", Excerpt(blockId));
    return block;
}

std::shared_ptr<ModificationStatusModel::Queue>
ModificationStatusModel::QueueFor(const ModificationBlockQueueRecord& entry) {
    const Root root{entry.BusinessObjectType, entry.BusinessObjectRootUid};
    std::shared_ptr<Queue>& queue = queuesByRoot_[root];
    if (!queue)
        queue = std::make_shared<Queue>(root);
    return queue;
}

void ModificationStatusModel::RemoveEmptyQueues() {
    // Both containers have to drop an empty queue. AddToQueue publishes any queue that has no
    // blocks yet, so one left in the published list would be listed twice.
    queuesByRoot_.removeIf([](const auto& entry) { return entry.value()->Blocks().empty(); });
    ModificationQueueList queues = queues_.Get();
    std::erase_if(queues, [](const auto& queue) { return queue->Blocks().empty(); });
    queues_.Set(std::move(queues));
}

} // namespace Korvid
