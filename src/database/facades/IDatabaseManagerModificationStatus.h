#pragma once

#include "database/modifications/ModificationBlockRecord.h"
#include "foundation/values/DateTime.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

class IModificationQueue;

/// The changes of one save as the user interface sees them. Observable; owned by the UI thread.
class IModificationBlock {
public:
    virtual ~IModificationBlock() = default;

    virtual QString Id() const = 0;
    virtual ModificationBlockStatus Status() const = 0;
    /// These three are what the hub server said about a failed block, and absent otherwise.
    virtual QString Message() const = 0;
    virtual QString ErrorCode() const = 0;
    virtual std::optional<DateTime> RetryAt() const = 0;
    /// The queue on whose behalf the block was made. No save names one, so this stays empty; a block's queues are
    /// those that hold it.
    virtual std::shared_ptr<IModificationQueue> Issuer() const { return nullptr; }
};

using ModificationBlockList = std::vector<std::shared_ptr<IModificationBlock>>;

/// The unconfirmed saves of one root business object. Observable; owned by the UI thread.
class IModificationQueue {
public:
    virtual ~IModificationQueue() = default;

    virtual QString BusinessObjectType() const = 0;
    virtual QString BusinessObjectUid() const = 0;
    /// Oldest first. A block that touched several roots is the same object in each of their queues.
    virtual ModificationBlockList Blocks() const = 0;
};

using ModificationQueueList = std::vector<std::shared_ptr<IModificationQueue>>;

/// What the hub server has not confirmed yet. For the UI thread only.
class IDatabaseManagerModificationStatus {
public:
    virtual ~IDatabaseManagerModificationStatus() = default;

    /// Observable: a computation that reads the queues, their blocks or a block's status follows their changes.
    /// A queue exists for as long as it has blocks. Updates are queued to the UI thread, so they can arrive just after
    /// the operation that caused them has completed.
    virtual ModificationQueueList Queues() const = 0;
};

} // namespace Korvid
