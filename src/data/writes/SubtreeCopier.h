#pragma once

#include "database/records/DatabaseRecord.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class IDatabaseManagerLocal;
struct BaseObjectDefinition;

/// Stores an existing record, with all that hangs below it, at a further place of the model. Owned by the script
/// thread.
///
/// It runs inside a write, whose caller holds the model, and records neither modifications nor roots.
class SubtreeCopier : public LifetimeBound {
public:
    explicit SubtreeCopier(std::shared_ptr<IDatabaseManagerLocal> database) : database_(std::move(database)) {}

    /// `record` is what `MergeDatabaseRecordsForOtherHashNumber` gives. Nothing remains when the place's filter rejects
    /// the copy, and nothing is copied when the place shows the record already.
    Task<> CreateSubtreeWithFilterValidationAsync(ValueMap record, const BaseObjectDefinition& place);

private:
    Task<> CreateSubtreeAsync(ValueMap record, const BaseObjectDefinition& place);
    Task<> CopyLookupTargetsAsync(ValueMap record, const BaseObjectDefinition& place);
    Task<> CopyRelationChildrenAsync(QString uid, const BaseObjectDefinition& place);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    std::shared_ptr<IDatabaseManagerLocal> database_;
};

} // namespace Korvid
