#pragma once

#include <QString>

#include <qnamespace.h>

#include <optional>

namespace Korvid {

/// The on-screen keyboards that a script may ask for under "keyboardType".
enum class KeyboardType { Text, Email, Numeric, Telephone, Url, DefaultType };

namespace KeyboardTypes {

/// The member whose script name this is, exactly as written; nothing for any other word.
std::optional<KeyboardType> FromName(const QString& name);

/// The input hints that ask the platform for that keyboard.
Qt::InputMethodHints ConvertToKeyboard(KeyboardType type);

/// The keyboard of an edit that asks for none.
inline Qt::InputMethodHints DefaultKeyboard() {
    return ConvertToKeyboard(KeyboardType::DefaultType);
}

} // namespace KeyboardTypes

} // namespace Korvid
