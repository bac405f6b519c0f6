#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"

#include <QStringList>

namespace Korvid {

class BusinessModel;
class IDatabaseManagerSync;
struct ModificationRecord;

/// Repeats the local changes that the hub server has not confirmed on the downloaded rows, so that adopting those takes
/// nothing away from the user. Owned by the synchronization thread.
class ModificationReplay : public LifetimeBound {
public:
    explicit ModificationReplay(std::shared_ptr<IDatabaseManagerSync> database) : database_(std::move(database)) {}

    /// Oldest first, inside the caller's write transaction. A change that the model has no place for is logged and
    /// skipped. Replaying twice does no harm.
    Task<> ApplyModificationsOnTopOfSyncedDataAsync(QStringList completedBlocks, CancellationToken token);

private:
    Task<> ApplyAsync(const ModificationRecord& record, const BusinessModel& model, const CancellationToken& token);

    const std::shared_ptr<IDatabaseManagerSync> database_;
};

} // namespace Korvid
