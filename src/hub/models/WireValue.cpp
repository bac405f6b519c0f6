/*
 * Converts pieces of the hub server's JSON for the models. The index operator finds a member and
 * wraps it together with its name, and the conversion called on the result either returns the
 * wanted type or throws through ThrowNot, which puts that name into the message.
 */
#include "hub/models/WireValue.h"

#include "hub/models/MalformedAnswerException.h"

namespace Korvid {
namespace {

bool IsWord(QStringView text, QLatin1StringView word) {
    return text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

WireValue WireValue::operator[](const char* name) const {
    if (!value_.IsMap())
        ThrowNot(u"an object"_s);
    const QLatin1StringView wanted(name);
    // Stays undefined if no key matches, so a missing member reads as absent instead of throwing
    // here.
    const Value* found = &Value::Undefined();
    for (const auto& [key, member] : value_.AsMap()) {
        if (key.size() != wanted.size())
            continue;
        if (key == wanted)
            return {member, wanted};
        // No return yet, because an exact match may still follow and wins: of "UID" and then
        // "uid", a search for "uid" takes the second. Among inexact matches the last one counts.
        if (IsWord(key, wanted))
            found = &member;
    }
    return {*found, wanted};
}

QString WireValue::Text() const {
    if (value_.IsString())
        return value_.AsString();
    if (IsAbsent())
        return {};
    if (!value_.IsNumber() && !value_.IsBool())
        ThrowNot(u"a text"_s);
    return ToJsonString(value_);
}

QString WireValue::Identifier() const {
    if (!value_.IsString() && !IsAbsent())
        ThrowNot(u"a text"_s);
    return Text();
}

std::optional<bool> WireValue::Boolean() const {
    if (IsAbsent())
        return std::nullopt;
    if (value_.IsBool())
        return value_.AsBool();
    if (value_.IsNumber())
        return value_.AsDouble() != 0;
    // Surrounding blanks and letter case do not matter: " TRUE " is true. The text "1" throws,
    // although the number 1 was accepted above.
    const QString word = value_.StringOr().trimmed();
    if (!IsWord(word, "true"_L1) && !IsWord(word, "false"_L1))
        ThrowNot(u"a boolean"_s);
    return IsWord(word, "true"_L1);
}

Decimal WireValue::Number() const {
    if (IsAbsent())
        return {};
    const auto number = Decimal::TryParse(value_.ToString());
    if (!number)
        ThrowNot(u"a number"_s);
    return *number;
}

qint32 WireValue::Integer() const {
    using Limits = std::numeric_limits<qint32>;
    const Decimal number = Number();
    // The range has to be checked before ToInt32 narrows the number: 2147483647 passes, while
    // 2147483648 and 2.5 throw.
    if (!number.IsInteger() || number < Limits::min() || number > Limits::max())
        ThrowNot(u"a 32-bit integer"_s);
    return number.ToInt32();
}

DateTime WireValue::Time() const {
    if (IsAbsent())
        return {};
    const auto time = DateTime::TryParse(value_.StringOr());
    if (!time)
        ThrowNot(u"a date and time"_s);
    return *time;
}

ValueMap WireValue::Map() const {
    if (!value_.IsMap() && !IsAbsent())
        ThrowNot(u"an object"_s);
    return value_.MapOrEmpty();
}

ValueMap WireValue::TextMap() const {
    const ValueMap given = Map();
    ValueMap texts = given;
    for (const auto& [key, value] : given) {
        // Null stays null and is not turned into a text. Other values go through Text() under
        // their own key, so an error names the entry and not the whole map.
        if (!value.IsString() && !value.IsNull())
            texts.Set(key, WireValue(value, key).Text());
    }
    return texts;
}

ValueList WireValue::Items() const {
    if (!value_.IsList() && !IsAbsent())
        ThrowNot(u"an array"_s);
    return value_.ListOrEmpty();
}

int WireValue::ChoiceNumber(std::span<const char* const> names) const {
    QStringList words;
    for (const char* name : names) {
        words.append(QLatin1StringView(name));
        const int number = int(words.size());
        // With the names "delta" and "full", both the number 2 and the text "FULL" give 2. The
        // text "2" matches neither and throws.
        if (value_ == Value(number) || IsWord(value_.StringOr(), QLatin1StringView(name)))
            return number;
    }
    // Reached only after the whole loop, so the message lists all the names.
    ThrowNot(u"one of "_s + words.join(u", "_s));
}

void WireValue::ThrowNot(const QString& expected) const {
    throw MalformedAnswerException(Format("Unexpected value for '{}': it is not {}.", name_.toString(), expected));
}

} // namespace Korvid
