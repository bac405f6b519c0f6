#include "sync/adoption/BlockVerdicts.h"

namespace Korvid {

void BlockVerdicts::Add(const QList<StatusUpdate>& updates) {
    for (const StatusUpdate& update : updates) {
        if (update.Status && updates_.value(update.BlockId).Status != StatusUpdate::StatusEnum::Completed)
            updates_.insert(update.BlockId, update);
    }
}

std::vector<ModificationBlockFailure> BlockVerdicts::Failed() const {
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
