#pragma once

#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

/// The texts of values in the query, fragment and identity of navigation URIs: null, Booleans, numbers, texts in
/// double quotes with a backslash before each quote and backslash inside, and maps as JSON. A number always reads back
/// as a double. Any thread.
namespace NavigationValueCodec {

/// None for undefined, which leaves the entry out. Throws ArgumentException for a kind that has no text, such as a
/// list.
std::optional<QString> EncodeValue(const Value& value);

/// Of the unescaped text. Throws FormatException.
Value DecodeValue(const QString& text);

/// "key=value&..." with each value encoded and escaped; keys are written as they are. Throws ArgumentException.
QString EncodeQuery(const ValueMap& values);

/// The decoded values of an escaped query such as EncodeQuery gives, with or without its '?'. Throws
/// FormatException.
ValueMap DecodeQuery(const QString& query);

/// Throws ArgumentException when a key appears twice; items that are not "key=value" are not looked at.
void CheckQueryForDuplicateKeys(const QString& query);

} // namespace NavigationValueCodec

} // namespace Korvid
