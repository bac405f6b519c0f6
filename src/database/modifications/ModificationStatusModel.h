#pragma once

#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "framework/observables/Observable.h"

#include <QHash>
#include <QStringList>

namespace Korvid {

/// The observable mirror of the blocks and their queues. Owned by the UI thread.
///
/// Like the statements that it follows, an update passes over ids that it does not know, and says so in the log.
class ModificationStatusModel {
public:
    ModificationQueueList Queues() const { return queues_.Get(); }

    void AddBlock(const QString& blockId);
    void AddToQueue(const ModificationBlockQueueRecord& entry);
    void LockOpenBlocks();
    void SetStatus(const QStringList& blockIds, ModificationBlockStatus status);
    void SetFailed(const std::vector<ModificationBlockFailure>& failures);
    void Remove(const QStringList& blockIds);

    /// Makes the mirror equal to these rows. Blocks and queues that stay keep their identity.
    void Rebuild(const std::vector<ModificationBlockRecord>& blocks,
                 const std::vector<ModificationBlockQueueRecord>& entries);

private:
    class Block;
    class Queue;
    using Root = std::pair<QString, QString>;

    std::shared_ptr<Block> BlockFor(const QString& blockId);
    /// Null, with an Error line, for a block that the mirror does not know.
    std::shared_ptr<Block> KnownBlock(const QString& blockId) const;
    std::shared_ptr<Queue> QueueFor(const ModificationBlockQueueRecord& entry);
    void RemoveEmptyQueues();

    QHash<QString, std::shared_ptr<Block>> blocks_;
    QHash<Root, std::shared_ptr<Queue>> queuesByRoot_;
    Observable<ModificationQueueList> queues_;
};

} // namespace Korvid
