#pragma once

#include "database/records/DatabaseRecord.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class IDatabaseManagerLocal;
class UnitOfWork;
struct BaseObjectDefinition;

/// Deletes a row with the rows that belong to it in the same tree. Owned by the script thread.
///
/// It runs inside a write, whose caller holds the model, and records neither modifications nor roots; it only tells the
/// write's unit which records lost rows. It ignores the model's filters: a hidden row is deleted like any other, and
/// keeps the targets of its lookups like any other.
class SubtreeRemover : public LifetimeBound {
public:
    explicit SubtreeRemover(std::shared_ptr<IDatabaseManagerLocal> database) : database_(std::move(database)) {}

    Task<> DeleteAndCascadeSubtreeAsync(std::shared_ptr<UnitOfWork> unit, DatabaseRecord record,
                                        const BaseObjectDefinition& place);

    /// Deletes the target that `record` had below `place`, unless a row of that place refers to it now.
    Task<> ReleaseLookupTargetAsync(std::shared_ptr<UnitOfWork> unit, DatabaseRecord record,
                                    const BaseObjectDefinition& place, QString lookupName);

private:
    Task<std::vector<DatabaseRecord>> RowsAtAsync(const BaseObjectDefinition& place, QString column, QString uid);
    Task<> DeleteRowsAtAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& place, QString column,
                             QString uid);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
