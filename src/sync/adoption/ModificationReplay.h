#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QStringList>

namespace Korvid {

class BusinessModel;
class IDatabaseManagerSync;
struct BaseObjectDefinition;
struct ModificationRecord;

/// Repeats the local changes that the hub server has not confirmed on the downloaded rows, so that adopting those takes
/// nothing away from the user. Owned by the synchronization thread.
class ModificationReplay : public LifetimeBound {
public:
    explicit ModificationReplay(std::shared_ptr<IDatabaseManagerSync> database) : database_(std::move(database)) {}

    /// Oldest first, inside the caller's write transaction. A change that the model has no place for is logged and
    /// skipped. Replaying twice does no harm.
    ///
    /// A record is staged where the save stored it, also when the adoption is full and nothing local is left of it:
    /// a new one where the save put it, a linked one where the link shows it.
    Task<> ApplyModificationsOnTopOfSyncedDataAsync(QStringList completedBlocks, bool fullSync,
                                                    CancellationToken token);

private:
    struct Replay;

    /// `position` is that of the record in the replay's log.
    Task<> ApplyAsync(Replay replay, std::size_t position);
    Task<std::vector<int>> PlacesOfNewRecordAsync(Replay replay, std::size_t position);
    Task<> StageLinkAsync(Replay replay, std::size_t position);
    Task<std::vector<const BaseObjectDefinition*>> LookupTargetPlacesAsync(Replay replay, std::size_t position);

    const std::shared_ptr<IDatabaseManagerSync> database_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
