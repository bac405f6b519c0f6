/*
 * Turns a block of changes into the members of its JSON body. The block's ToValue calls each
 * modification's ToValue and keys the results by uid, so a null or repeated uid throws
 * ArgumentException instead of yielding a body.
 */
#include "hub/models/ModificationBlock.h"

namespace Korvid {

ValueMap Modification::ToValue() const {
    return {{"type", Wire::OmitNull(Type)},
            {"uid", Wire::OmitNull(Uid)},
            {"fields", Wire::Entries(Fields)},
            {"lookups", Wire::Entries(Lookups)},
            {"operationType", Wire::OmitNull(OperationType)},
            {"uidFieldName", Wire::OmitNull(UidFieldName)}};
}

ValueMap ModificationBlock::ToValue() const {
    return {{"modifications", Wire::MapBy(&Modification::Uid, Modifications)},
            {"blockId", Wire::OmitNull(BlockId)},
            {"predecessors", Predecessors},
            {"dataModelVersion", Wire::OmitNull(DataModelVersion)},
            {"createdAt", Wire::OmitZero(CreatedAt)}};
}

} // namespace Korvid
