/*
 * Holds what the models share: helpers that make default members undefined, checks for required
 * texts and unique ids, and the description and hash that WireModel computes from a model's
 * ToValue.
 */
#include "hub/models/WireModel.h"

namespace Korvid::Wire {

Value OmitNull(const QString& text) {
    return text.isNull() ? Value() : Value(text);
}

Value OmitFalse(bool flag) {
    return flag ? Value(true) : Value();
}

Value OmitZero(DateTime time) {
    return time == DateTime() ? Value() : Value(time);
}

Value Entries(const ValueMap& entries) {
    if (entries.IsEmpty())
        return {};
    // The loop walks the original and writes to the copy, so that Set never touches the map being
    // iterated.
    ValueMap written = entries;
    for (const auto& [name, value] : entries) {
        if (value.IsUndefined())
            written.Set(name, nullptr);
    }
    return written;
}

void AddUnique(ValueMap& map, const QString& id, ValueMap model) {
    // An empty id that is not null counts as a key like any other and is accepted once.
    if (id.isNull() || !map.TryAdd(id, std::move(model)))
        throw ArgumentException(Format("The id '{}' is missing or occurs twice in one request.", id));
}

QString RequiredMessage(const char* member, const char* model) {
    return Format("{} is a required property for {} and cannot be null", member, model);
}

QString Required(QString text, const char* member, const char* model) {
    if (text.isNull())
        throw ArgumentException(RequiredMessage(member, model));
    return text;
}

QString Describe(const char* model, const ValueMap& members) {
    QString text = Format("class {} {{\n", model);
    // Needs names of at least one character for first(1) and sliced(1); "blockId" is shown as
    // "BlockId".
    for (const auto& [name, value] : members)
        text += Format("  {}{}: {}\n", name.first(1).toUpper(), name.sliced(1), value.ToString());
    return text + u"}\n"_s;
}

namespace {

/// Alike for values that compare equal, also for 2 and 2.0.
size_t HashOfValue(const Value& value, size_t seed) {
    // Goes through double so that 2 and 2.0, which compare equal, do not hash by their differing
    // JSON texts.
    if (value.IsNumber())
        return qHash(value.AsDouble(), seed);
    size_t hash = seed;
    if (value.IsList()) {
        for (const Value& item : value.AsList())
            hash = hash * 31 + HashOfValue(item, seed);
        return hash;
    }
    if (value.IsMap()) {
        for (const auto& [name, item] : value.AsMap())
            hash = (hash * 31 + qHash(name, seed)) * 31 + HashOfValue(item, seed);
        return hash;
    }
    return qHash(ToJsonString(value), seed);
}

} // namespace

size_t HashOf(const ValueMap& members, size_t seed) {
    size_t hash = 41;
    for (const auto& [name, value] : members) {
        // An undefined member adds nothing: with none present the hash is 41, with one it is 41 *
        // 59 = 2419 plus that value's hash.
        if (!value.IsUndefined())
            hash = hash * 59 + HashOfValue(value, seed);
    }
    return hash;
}

} // namespace Korvid::Wire
