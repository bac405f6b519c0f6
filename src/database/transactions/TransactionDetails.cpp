/*
 * Records the block id and the affected objects of one transaction under a mutex; the getters
 * return copies, so a caller's list does not change with later additions.
 */
#include "database/transactions/TransactionDetails.h"

#include "framework/errors/Exception.h"

namespace Korvid {

QString TransactionDetails::BlockId() const {
    const std::lock_guard lock(mutex_);
    return blockId_;
}

void TransactionDetails::AssignBlockId(const QString& blockId) {
    const std::lock_guard lock(mutex_);
    if (!blockId_.isEmpty())
        throw InvalidOperationException(u"BlockId already assigned"_s);
    blockId_ = blockId;
}

std::vector<AffectedBusinessObject> TransactionDetails::OverallAffectedBusinessObjects() const {
    const std::lock_guard lock(mutex_);
    return affected_;
}

void TransactionDetails::AddAffectedBusinessObjects(const std::vector<AffectedBusinessObject>& objects) {
    const std::lock_guard lock(mutex_);
    for (const AffectedBusinessObject& object : objects) {
        // The set finds duplicates, and the vector keeps the order of first arrival: A, B, A is
        // stored as A, B.
        if (!known_.contains(object)) {
            known_.insert(object);
            affected_.push_back(object);
        }
    }
}

} // namespace Korvid
