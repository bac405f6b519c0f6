#pragma once

#include "hub/models/WireModel.h"

namespace Korvid {

/// The change of one object, as the hub server takes it.
struct Modification : WireModel<Modification> {
    static constexpr auto ModelName = "Modification";

    ValueMap ToValue() const;
    friend bool operator==(const Modification&, const Modification&) = default;

    QString Type;
    QString Uid;
    ValueMap Fields;
    /// The uids of the referenced records; null unsets a lookup.
    ValueMap Lookups;
    /// "create", "delete", "set", "unset" or "update".
    QString OperationType;
    QString UidFieldName;
};

/// The changes of one save, which the hub server applies together and once.
struct ModificationBlock : WireModel<ModificationBlock> {
    static constexpr auto ModelName = "ModificationBlock";

    ValueMap ToValue() const;
    friend bool operator==(const ModificationBlock&, const ModificationBlock&) = default;

    /// At most one for each object: on the wire they are keyed by their uids.
    QList<Modification> Modifications;
    QString BlockId;
    /// The blocks that must be applied before this one.
    QStringList Predecessors;
    /// The version of the business model under which the block was recorded.
    QString DataModelVersion;
    DateTime CreatedAt;
};

} // namespace Korvid
