#pragma once

#include <QString>

namespace Korvid {

class SqliteRow;

/// Where the changes of one save are on their way to the hub server.
enum class ModificationBlockStatus {
    Open,        ///< the save is not committed yet
    Locked,      ///< waiting to be sent
    Transferred, ///< sent, waiting for the hub server's verdict
    Failed,
    Blocked, ///< understood when read, never written
    Unknown, ///< the stored text is missing or none of the others
};

/// One row of the block table. A value that may cross threads; a text that is absent is empty.
struct ModificationBlockRecord {
    static ModificationBlockRecord FromRow(const SqliteRow& row);
    /// A new random GUID in its 36-character text form.
    static QString GenerateBlockId();

    QString Id = {};
    ModificationBlockStatus Status = ModificationBlockStatus::Unknown;
    QString Message = {};
    QString ErrorCode = {};
    /// As the hub server wrote it.
    QString RetryAt = {};
    /// The version of the package under which the block was written.
    QString DataModelVersion = {};
};

/// The place of a block in the queue of one root business object.
struct ModificationBlockQueueRecord {
    /// "SequenceNumber: 7, BusinessObjectType: Order, BusinessObjectRootUid: 1, BlockId: ..."
    QString ToString() const;

    /// Entries are one when they are one row of the table.
    friend bool operator==(const ModificationBlockQueueRecord& left, const ModificationBlockQueueRecord& right) {
        return left.SequenceNumber == right.SequenceNumber;
    }

    QString BusinessObjectType;
    QString BusinessObjectRootUid;
    QString BlockId;
    /// The order of all queues together, given when the entry is stored; 0 before.
    qint64 SequenceNumber = 0;
};

/// A block that waits to be sent, and one block that the hub server must apply before it.
struct ModificationBlockDependency {
    QString BlockId;
    /// Empty when the block has none.
    QString Predecessor;

    friend bool operator==(const ModificationBlockDependency&, const ModificationBlockDependency&) = default;
};

/// What the hub server said about a block that it refused.
struct ModificationBlockFailure {
    QString BlockId;
    QString Message;
    QString ErrorCode;
    QString RetryAt;
};

} // namespace Korvid
