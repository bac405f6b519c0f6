#pragma once

#include "foundation/values/Value.h"
#include "framework/errors/Exception.h"

#include <QByteArrayView>

#include <optional>

namespace Korvid {

/// JSON text that cannot be read, or a value that cannot be written. The message never quotes the text, which may
/// hold secrets.
class JsonException : public Exception {
public:
    using Exception::Exception;
};

/// Deeper nesting is refused in both directions, so that outside input cannot exhaust the stack.
inline constexpr int MaxJsonDepth = 256;

/// How strictly ParseJson reads.
struct JsonReadOptions {
    /// An object that names a member twice fails the read. For the records that the client writes itself: a second
    /// member came from outside, and which of the two was meant is unclear. Peers' documents keep the last one.
    bool RefuseDuplicateNames = false;
};

/// Reads one JSON document; throws JsonException.
///
/// Members keep their order, and the last of two with the same name wins unless the options refuse them. A number
/// without fraction and exponent becomes the smallest of Int32, Int64 and Decimal that holds it; every other number
/// the nearest Double. A text stays a text, however much it looks like a date. A byte-order mark, comments and
/// trailing commas are accepted, and a text cut inside a character reads with U+FFFD in place of what is left of it.
Value ParseJson(QByteArrayView utf8, JsonReadOptions options = {});
template <std::same_as<QString> Text>
Value ParseJson(const Text& text, JsonReadOptions options = {}) {
    return ParseJson(text.toUtf8(), options);
}

/// As ParseJson, but gives nothing for a text that is not JSON.
std::optional<Value> TryParseJson(QByteArrayView utf8, JsonReadOptions options = {});
template <std::same_as<QString> Text>
std::optional<Value> TryParseJson(const Text& text, JsonReadOptions options = {}) {
    return TryParseJson(text.toUtf8(), options);
}

enum class JsonFormat { Compact, Indented };

/// Writes a value as UTF-8 JSON, members in their order.
///
/// A whole Double is written "3.0" so that it reads back as one, a Decimal with all its digits. Instants (ISO 8601),
/// bytes (Base64), URIs, NaN and the infinities become texts. Undefined, handles and functions are left out of a map
/// and are null elsewhere.
QByteArray ToJson(const Value& value, JsonFormat format = JsonFormat::Compact);
QString ToJsonString(const Value& value, JsonFormat format = JsonFormat::Compact);
/// The start of the compact text: at most `maxLength` characters, and one more when the text goes on. Only that much
/// is written, whatever the size of the value.
QString ToJsonStart(const Value& value, qsizetype maxLength);

} // namespace Korvid
