/*
 * Walks the items in order and lets the first match decide, in both directions. Convert compares
 * keys loosely, by text when the types differ, while ConvertBack compares values strictly, so a
 * converted value need not lead back to the one it came from.
 */
#include "framework/binding/ObjectLookupConverter.h"

namespace Quillmark {

namespace {

bool IsAbsent(const QVariant& value) {
    return value.isNull();
}

bool HaveSameType(const QVariant& first, const QVariant& second) {
    if (IsAbsent(first) || IsAbsent(second))
        return IsAbsent(first) == IsAbsent(second);
    return first.metaType() == second.metaType();
}

/// An absent value has no text, which differs from an empty one.
bool HaveSameText(const QVariant& first, const QVariant& second) {
    if (IsAbsent(first) || IsAbsent(second))
        return IsAbsent(first) == IsAbsent(second);
    return first.toString() == second.toString();
}

// An int key 1 matches the text "1" through its own text, but not a bool true, whose text is
// "true". Two values of one type are compared by == alone.
bool Matches(const QVariant& key, const QVariant& value) {
    return HaveSameType(key, value) ? key == value : HaveSameText(key, value);
}

} // namespace

QVariant ObjectLookupConverter::Convert(const QVariant& value) const {
    for (const Item& item : LookupItems) {
        if (const auto* otherwise = std::get_if<ObjectLookupOtherwiseItem>(&item))
            return otherwise->Value;
        const auto& keyed = std::get<ObjectLookupItem>(item);
        if (Matches(keyed.Key, value))
            return keyed.Value;
    }
    return value;
}

QVariant ObjectLookupConverter::ConvertBack(const QVariant& value) const {
    for (const Item& item : LookupItems) {
        // An otherwise item stands for no particular key, so the result is an invalid variant.
        if (std::holds_alternative<ObjectLookupOtherwiseItem>(item))
            return {};
        const auto& keyed = std::get<ObjectLookupItem>(item);
        if (HaveSameType(keyed.Value, value) && keyed.Value == value)
            return keyed.Key;
    }
    return value;
}

} // namespace Quillmark
