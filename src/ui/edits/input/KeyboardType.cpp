/*
 * Turns a script's keyboard word into Qt input hints in two steps, word to enum member and member
 * to hints, so that a caller can tell an unknown word from a known one.
 */
#include "ui/edits/input/KeyboardType.h"

#include "framework/support/Prelude.h"

#include <array>
#include <utility>

namespace Korvid::KeyboardTypes {

std::optional<KeyboardType> FromName(const QString& name) {
    static const std::array<std::pair<QString, KeyboardType>, 6> names{{
        {u"text"_s, KeyboardType::Text},
        {u"email"_s, KeyboardType::Email},
        {u"numeric"_s, KeyboardType::Numeric},
        {u"telephone"_s, KeyboardType::Telephone},
        {u"url"_s, KeyboardType::Url},
        {u"defaultType"_s, KeyboardType::DefaultType},
    }};
    for (const auto& [keyword, type] : names)
        if (keyword == name)
            return type;
    // TextualInputEditModel answers this with the default keyboard, so "Email" with a capital ends
    // up with the same hints as "defaultType".
    return std::nullopt;
}

Qt::InputMethodHints ConvertToKeyboard(KeyboardType type) {
    switch (type) {
    case KeyboardType::Text:
        return Qt::ImhNone;
    case KeyboardType::Email:
        return Qt::ImhEmailCharactersOnly;
    case KeyboardType::Numeric:
        return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::Telephone:
        return Qt::ImhDialableCharactersOnly;
    case KeyboardType::Url:
        return Qt::ImhUrlCharactersOnly;
    // Leaves the switch for the hints below it, so the function returns a result on every path.
    case KeyboardType::DefaultType:
        break;
    }
    // Unlike the text keyboard, the plain one neither capitalizes nor suggests words.
    return Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
}

} // namespace Korvid::KeyboardTypes
