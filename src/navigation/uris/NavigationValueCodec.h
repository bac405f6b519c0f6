#pragma once

#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

/// The texts of keys and values in the query, fragment and identity of navigation URIs: null, Booleans, numbers, texts
/// in double quotes with a backslash before each quote and backslash inside, and maps as JSON. A number always reads
/// back as a double. Any thread.
namespace NavigationValueCodec {

/// None for undefined, which leaves the entry out. Throws ArgumentException for a kind that has no text, such as a
/// list, and for a text that holds half of a surrogate pair.
std::optional<QString> EncodeValue(const Value& value);

/// The key as a query or an identity carries it: what would end it or the value after it, such as '=', ',', '&', a
/// quote or a space, is percent-escaped, so that percent-decoding gives it back. A key of letters, digits, '_', '-',
/// '.' and '$' is written as it is. Throws ArgumentException as EncodeValue does.
QString EncodeKey(const QString& key);

/// EncodeKey and EncodeValue; a failure names the key.
std::pair<QString, std::optional<QString>> EncodeEntry(const QString& key, const Value& value);

/// Of the unescaped text. Throws FormatException.
Value DecodeValue(const QString& text);

/// "key=value&..." with each entry encoded and escaped. Throws ArgumentException, naming the key.
QString EncodeQuery(const ValueMap& values);

/// The decoded values of an escaped query such as EncodeQuery gives, with or without its '?'. Throws
/// FormatException.
ValueMap DecodeQuery(const QString& query);

/// Throws ArgumentException when a key appears twice; items that are not "key=value" are not looked at.
void CheckQueryForDuplicateKeys(const QString& query);

} // namespace NavigationValueCodec

} // namespace Korvid
