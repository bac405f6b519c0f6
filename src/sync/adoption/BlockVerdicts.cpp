#include "sync/adoption/BlockVerdicts.h"

#include "foundation/logging/Log.h"

namespace Korvid {

void BlockVerdicts::Add(const QString& businessObjectType, const QStringList& pendingBlocks,
                        const QList<StatusUpdate>& updates) {
    thread_.Check();
    for (const QString& blockId : pendingBlocks) {
        if (!completedForTypes_.contains({blockId, businessObjectType}))
            awaitedTypes_[blockId].insert(businessObjectType);
    }
    qsizetype ignored = 0;
    for (const StatusUpdate& update : updates) {
        if (update.BlockId.isEmpty() || !update.Status) {
            ++ignored;
            continue;
        }
        if (update.Status == StatusUpdate::StatusEnum::Completed) {
            completedForTypes_.insert({update.BlockId, businessObjectType});
            awaitedTypes_[update.BlockId].remove(businessObjectType);
        }
        if (updates_.value(update.BlockId).Status != StatusUpdate::StatusEnum::Completed)
            updates_.insert(update.BlockId, update);
    }
    if (ignored > 0)
        Log::LogWarn("{} status updates for '{}' name no block or no status, and are ignored.", ignored,
                     businessObjectType);
}

void BlockVerdicts::Clear() {
    thread_.Check();
    updates_.clear();
    awaitedTypes_.clear();
    completedForTypes_.clear();
}

QStringList BlockVerdicts::Completed() const {
    thread_.Check();
    QStringList ids = IdsWith(StatusUpdate::StatusEnum::Completed);
    ids.removeIf([&](const QString& blockId) { return !awaitedTypes_.value(blockId).isEmpty(); });
    return ids;
}

std::vector<ModificationBlockFailure> BlockVerdicts::Failed() const {
    thread_.Check();
    std::vector<ModificationBlockFailure> failures;
    for (const StatusUpdate& update : updates_) {
        if (update.Status == StatusUpdate::StatusEnum::Error)
            failures.push_back({update.BlockId, update.Message, update.ErrorCode, update.RetryAt});
    }
    return failures;
}

QStringList BlockVerdicts::IdsWith(StatusUpdate::StatusEnum status) const {
    QStringList ids;
    for (const StatusUpdate& update : updates_) {
        if (update.Status == status)
            ids.append(update.BlockId);
    }
    return ids;
}

} // namespace Korvid
