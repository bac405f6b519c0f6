#pragma once

#include "foundation/values/Value.h"

#include <span>

namespace Korvid {

/// A value in the form that `decode` of values.js builds a script value from.
struct EncodedValue {
    QString Json;
    /// The JSON array of what is to be put into the parsed tree.
    QString Patches;
    /// The handles and native functions that patches refer to by index.
    ValueList Attached;
};

/// Writes `value` with each member as it is.
EncodedValue EncodeValue(const Value& value);

/// Writes an array of records. Undefined members are left out, and within one record a map that occurs twice (being
/// copies of one ValueMap) becomes one script object.
EncodedValue EncodeRecords(std::span<const ValueMap> records);

} // namespace Korvid
