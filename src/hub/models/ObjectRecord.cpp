/*
 * Converts one record between the hub server's JSON and its struct: a missing or null member is
 * read as the type's default.
 */
#include "hub/models/ObjectRecord.h"

#include "hub/models/WireValue.h"

namespace Korvid {

// A uid given as a number throws, while type and hashId take one as text. A lookup given as 7
// likewise becomes "7".
ObjectRecord ObjectRecord::FromValue(const Value& json) {
    const WireValue record(json, ModelName);
    return {.Type = record["type"].Text(),
            .Uid = record["uid"].Identifier(),
            .HashId = record["hashId"].Text(),
            .IsDeleted = record["isDeleted"].Boolean().value_or(false),
            .OutOfScope = record["outOfScope"].Boolean().value_or(false),
            .Fields = record["fields"].Map(),
            .Lookups = record["lookups"].TextMap()};
}

ValueMap ObjectRecord::ToValue() const {
    return {{"type", Wire::OmitNull(Type)},
            {"uid", Wire::OmitNull(Uid)},
            {"hashId", Wire::OmitNull(HashId)},
            {"isDeleted", Wire::OmitFalse(IsDeleted)},
            {"outOfScope", Wire::OmitFalse(OutOfScope)},
            {"fields", Wire::Entries(Fields)},
            {"lookups", Wire::Entries(Lookups)}};
}

} // namespace Korvid
