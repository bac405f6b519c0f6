#pragma once

#include "foundation/values/Value.h"

#include <QString>

namespace Korvid {

/// A record on its way into one row, from the hub server or from a save. A value that may cross threads.
struct HubServerRecord {
    /// The type, which is also the name of its table.
    QString Type;
    QString Uid;
    /// The record's place in the model; `HashIdOptimizer::GetHashNumber` gives it for a hash id.
    int HashNumber = 0;
    /// Fields and lookups as values that can be stored. A column that is left out keeps what it has.
    ValueMap Fields = {};
};

} // namespace Korvid
