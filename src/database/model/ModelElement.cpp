/*
 * Reads a JSON business model through elements that pair a value with the path leading to it.
 * Parse yields the root, whose path is the document name, and member, entry and item access extend
 * that path. The readers check the kind through Expect, which lets a missing element pass, so
 * optional members need no test beforehand.
 */
#include "database/model/ModelElement.h"

#include "foundation/values/Json.h"

namespace Korvid {

ModelElement ModelElement::Parse(const QByteArray& json, const QString& documentName) {
    try {
        return {json.isEmpty() ? Value() : ParseJson(json), documentName};
    } catch (const JsonException& error) {
        ModelElement({}, documentName).Fail(error.Message());
    }
}

ModelElement ModelElement::operator[](const char* member) const {
    Expect(value_.IsMap(), "an object");
    const QLatin1StringView name(member);
    const QString path = path_ + u'/' + name;
    // Keys are compared one by one, so the first match wins if two differ only in case.
    for (const auto& [key, value] : value_.MapOrEmpty()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return {value, path};
    }
    // The missing element still gets its path, so a caller can call Fail on it and name the place.
    return {{}, path};
}

QString ModelElement::Text() const {
    Expect(value_.IsString() || value_.IsNumber() || value_.IsBool(), "a text");
    return value_.ToString();
}

bool ModelElement::Flag() const {
    Expect(value_.IsBool(), "true or false");
    return value_.BoolOr(false);
}

std::optional<int> ModelElement::Integer() const {
    bool isInteger = false;
    // A quoted "12" reads as 12, while "abc" leaves isInteger false and fails the check. A missing
    // element gives 0 here and becomes nullopt below.
    const int number = value_.IsString() ? value_.AsString().toInt(&isInteger) : value_.Int32Or(0);
    Expect(isInteger || value_ == number, "a whole number");
    return Exists() ? std::optional(number) : std::nullopt;
}

std::vector<std::pair<QString, ModelElement>> ModelElement::Entries() const {
    Expect(value_.IsMap(), "an object");
    std::vector<std::pair<QString, ModelElement>> entries;
    for (const auto& [key, value] : value_.MapOrEmpty())
        entries.emplace_back(key, ModelElement(value, path_ + u'/' + key));
    return entries;
}

std::vector<ModelElement> ModelElement::Items() const {
    Expect(value_.IsList(), "an array");
    std::vector<ModelElement> items;
    // The size before the insertion is the item's index, so the first item under "model/types"
    // gets "model/types/0".
    for (const Value& item : value_.ListOrEmpty())
        items.push_back({item, Format("{}/{}", path_, items.size())});
    return items;
}

void ModelElement::Fail(const QString& problem) const {
    // Within a catch block, as in Parse, the current exception is attached as the cause; elsewhere
    // it is null.
    throw FormatException(Format("Invalid business model at {}: {}", path_, problem), std::current_exception());
}

void ModelElement::Expect(bool isOfKind, const char* kind) const {
    if (Exists() && !isOfKind)
        Fail(Format("Expected {}.", kind));
}

} // namespace Korvid
