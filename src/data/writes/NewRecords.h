#pragma once

#include "database/model/HashIdOptimizer.h"
#include "foundation/values/Value.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class IDatabaseManagerLocal;

/// Stores a record that a script creates, and records its creation. Owned by the script thread.
///
/// It runs inside a write, whose caller holds the model. Read-only fields and keys that are no fields are passed over.
class NewRecords : public LifetimeBound {
public:
    explicit NewRecords(std::shared_ptr<IDatabaseManagerLocal> database) : database_(std::move(database)) {}

    /// Writes a row at each of `places`, which are of the type of the flat definition `table`, then "create" and an
    /// "update" for each field. Gives the record's uid: `customUid`, or a new one when that is empty.
    Task<QString> CreateAsync(const BaseObjectDefinition& table, HashIdOptimizer::Definitions places,
                              ValueMap objectToCreate, QString blockId, QString customUid = {});

private:
    std::shared_ptr<IDatabaseManagerLocal> database_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
