#include "navigation/preserved/PreservedStatesFile.h"

#include "foundation/values/Json.h"

#include <QDateTime>

namespace Korvid::PreservedStatesFile {

namespace {

constexpr auto TypeKey = "$type";
constexpr auto ValuesKey = "$values";
constexpr auto ValueKey = "$value";

// These names go into the stored text and are compared exactly on reading, so a renamed one makes
// documents written before it unreadable.
const QString DocumentType = u"PreservedViewStates"_s;
const QString ViewStateType = u"ViewState"_s;
const QString NavigationUriType = u"NavigationUri"_s;
const QString MapType = u"Map"_s;
const QString ListType = u"List"_s;

/// Kinds that JSON has no form of, written as their text.
const std::pair<ValueKind, QString> TextualKinds[] = {
    {ValueKind::Decimal, u"Decimal"_s},
    {ValueKind::DateTime, u"DateTime"_s},
    {ValueKind::Uri, u"Uri"_s},
    {ValueKind::Bytes, u"Bytes"_s},
};

ValueMap Tagged(const QString& type) {
    return {{QLatin1StringView(TypeKey), type}};
}

Value Tag(const Value& value);

Value TagMap(const ValueMap& map) {
    ValueMap tagged = Tagged(MapType);
    for (const auto& [key, member] : map)
        tagged.Set(key, Tag(member));
    return tagged;
}

// Wraps a value by its kind, going down through maps and lists. The list [1, [2]] becomes
// {"$type":"List","$values":[1,{"$type":"List","$values":[2]}]}. A kind that has no case here and
// no row in TextualKinds goes out as it is.
Value Tag(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Map:
        return TagMap(value.AsMap());
    case ValueKind::List: {
        ValueList items;
        for (const Value& item : value.AsList())
            items.append(Tag(item));
        ValueMap tagged = Tagged(ListType);
        tagged.Set(QLatin1StringView(ValuesKey), items);
        return tagged;
    }
    case ValueKind::Handle:
    case ValueKind::Function:
        // A script's object lives in memory only.
        return nullptr;
    default:
        for (const auto& [kind, type] : TextualKinds) {
            if (value.Kind() == kind) {
                ValueMap tagged = Tagged(type);
                // Base64 lets arbitrary bytes survive as text; for the other kinds Untag has to
                // parse what ToString wrote.
                tagged.Set(QLatin1StringView(ValueKey), kind == ValueKind::Bytes
                                                            ? QString::fromLatin1(value.AsBytes().toBase64())
                                                            : value.ToString());
                return tagged;
            }
        }
        return value;
    }
}

// Reading uses only Uri and ActionSpecificState, as the NavigationUri constructor parses the
// action, path and parameters out of the text again.
Value UriValue(const NavigationUri& uri) {
    ValueMap tagged = Tagged(NavigationUriType);
    tagged.Set(u"Uri"_s, uri.Uri());
    tagged.Set(u"Action"_s, NameOf(uri.Action()));
    tagged.Set(u"ActionSpecificPath"_s, Tag(Value(uri.ActionSpecificPath())));
    tagged.Set(u"FuturePath"_s, uri.FuturePath());
    tagged.Set(u"ActionSpecificParameters"_s, TagMap(uri.ActionSpecificParameters()));
    tagged.Set(u"ActionSpecificState"_s, TagMap(uri.ActionSpecificState()));
    const auto behavior = uri.SpecialObjectDataSerializationBehavior();
    // Null means that nothing is attached; 0 would mean DontRestorePage.
    tagged.Set(u"SpecialObjectDataSerializationBehavior"_s, behavior ? Value(int(*behavior)) : Value::Null());
    tagged.Set(u"SpecialObjectData"_s, nullptr);
    return tagged;
}

// Never returns, which is why Untag can end in it without a value.
[[noreturn]] void Refuse(const QString& why) {
    throw JsonException(u"The preserved states cannot be read: "_s + why);
}

const QString& TypeOf(const ValueMap& object) {
    const Value& type = object[QLatin1StringView(TypeKey)];
    if (!type.IsString())
        Refuse(u"an object has no type."_s);
    return type.AsString();
}

// The map test comes first because TypeOf needs a map. The result refers into the given value,
// which must outlive it.
const ValueMap& Object(const Value& value, const QString& type) {
    if (!value.IsMap() || TypeOf(value.AsMap()) != type)
        Refuse(u"a %1 was expected."_s.arg(type));
    return value.AsMap();
}

Value Untag(const Value& value);

ValueMap UntagMap(const ValueMap& tagged) {
    ValueMap map;
    for (const auto& [key, member] : tagged) {
        if (key != QLatin1StringView(TypeKey))
            map.Append(key, Untag(member));
    }
    return map;
}

// Anything but a map is its own value and passes unchanged; a map has to carry a type that is
// known here.
Value Untag(const Value& value) {
    if (!value.IsMap())
        return value;
    const ValueMap& object = value.AsMap();
    const QString& type = TypeOf(object);
    if (type == MapType)
        return UntagMap(object);
    if (type == ListType) {
        ValueList items;
        for (const Value& item : object[QLatin1StringView(ValuesKey)].ListOrEmpty())
            items.append(Untag(item));
        return items;
    }
    const QString text = object[QLatin1StringView(ValueKey)].StringOr();
    if (type == u"Decimal")
        return Decimal::Parse(text);
    if (type == u"DateTime")
        return DateTime::Parse(text);
    if (type == u"Uri")
        return QUrl(text);
    if (type == u"Bytes")
        return QByteArray::fromBase64(text.toLatin1());
    Refuse(u"the type '%1' is unknown."_s.arg(type));
}

// Keeps "no state" apart from "empty state": null gives nullopt, a map holding only its tag gives
// an empty map.
std::optional<ValueMap> OptionalMap(const Value& value) {
    if (value.IsNull())
        return std::nullopt;
    return UntagMap(Object(value, MapType));
}

ViewState ReadViewState(const Value& value) {
    const ValueMap& object = Object(value, ViewStateType);
    ViewState state;
    // Present-day ticks are about 6.4e17, beyond the 2^53 (about 9.0e15) up to which a double
    // holds every integer, so only an integer is accepted.
    if (!object[u"LastViewed"].IsInteger())
        Refuse(u"a view state has no time."_s);
    state.LastViewed = object[u"LastViewed"].AsInt64();
    state.ActionSpecificState = OptionalMap(object[u"ActionSpecificState"]);
    if (const Value& uri = object[u"NavigationUri"]; !uri.IsNull()) {
        const ValueMap& fields = Object(uri, NavigationUriType);
        NavigationUri read(fields[u"Uri"].StringOr());
        // The state can be set on a URI without changing its text, so the stored state replaces
        // whatever the constructor read from the fragment.
        read.SetActionSpecificState(OptionalMap(fields[u"ActionSpecificState"]).value_or(ValueMap()));
        state.NavigationUri = std::move(read);
    }
    return state;
}

} // namespace

Value ToDocument(const Entries& entries) {
    ValueMap document = Tagged(DocumentType);
    // A QHash has no fixed order; sorting makes equal entries give the same document.
    QStringList keys = entries.keys();
    keys.sort();
    for (const QString& key : keys) {
        const ViewState& state = entries[key];
        ValueMap object = Tagged(ViewStateType);
        object.Set(u"LastViewed"_s, state.LastViewed);
        object.Set(u"ActionSpecificState"_s,
                   state.ActionSpecificState ? TagMap(*state.ActionSpecificState) : Value::Null());
        object.Set(u"NavigationUri"_s, state.NavigationUri ? UriValue(*state.NavigationUri) : Value::Null());
        document.Set(key, object);
    }
    return document;
}

// Blank text means no entries. Otherwise it is all or nothing: one unreadable entry throws, and
// the entries read before it are dropped.
Entries Read(const QString& text) {
    Entries entries;
    if (text.trimmed().isEmpty())
        return entries;
    const Value document = ParseJson(text);
    try {
        for (const auto& [key, value] : Object(document, DocumentType)) {
            if (key != QLatin1StringView(TypeKey))
                entries.insert(key, ReadViewState(value));
        }
    } catch (const JsonException&) {
        throw;
    } catch (const std::exception&) {
        // Parsing a member can throw other types; they are turned into JsonException so that a
        // caller has one type to catch.
        throw JsonException(u"The preserved states cannot be read: "_s + MessageOf(std::current_exception()));
    }
    return entries;
}

} // namespace Korvid::PreservedStatesFile
