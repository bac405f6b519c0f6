/*
 * Reads script values into C++ types and words the refusal of those that do not fit. Each Read
 * reports a mismatch by returning false, and the functions in ScriptDetail then turn the type's
 * ScriptTypeInfo and the value into an exception. RefusalInWords is asked first and gives a
 * ScriptOptionException in plain words; where it has nothing to say, the legacy wording with its
 * type names is used. The order of the checks therefore decides which text a package's author
 * sees.
 */
#include "scripting/objects/FromScript.h"

#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/UnrepresentableValue.h"

#include <cmath>

namespace Korvid {
namespace {

// The name of a value's type in the legacy wording. Whatever has no name of its own here, null and
// undefined included, is "Object".
QString ValueTypeName(const Value& value) {
    if (value.IsNumber())
        return u"Double"_s;
    switch (value.Kind()) {
    case ValueKind::Bool:
        return u"Boolean"_s;
    case ValueKind::String:
        return u"String"_s;
    case ValueKind::DateTime:
        return u"DateTimeOffset"_s;
    case ValueKind::Uri:
        return u"Uri"_s;
    case ValueKind::Handle:
        return u"JsObject"_s;
    case ValueKind::List:
        return u"Object[]"_s;
    default:
        return u"Object"_s;
    }
}

template <class Integer>
bool ReadInteger(const Value& value, Integer& result) {
    if (!value.IsNumber())
        return false;
    const double number = value.AsDouble();
    // The negated minimum is a power of two, 2^31 for int and 2^63 for qint64, which a double
    // holds exactly. The maximum of qint64 would be rounded up, so the upper end is tested with >=
    // against this bound.
    constexpr double Bound = -static_cast<double>(std::numeric_limits<Integer>::min());
    // NaN is unequal to itself and fails the first test; the infinities pass that one and fail the
    // range.
    if (std::trunc(number) != number || number < -Bound || number >= Bound)
        return false;
    result = static_cast<Integer>(value.AsInt64());
    return true;
}

/// What a refusal says a value is, where the legacy wording would only say "JsObject": a function, or a part of a
/// script value that a copy could not hold. Empty for the rest.
QString PlainDescription(const Value& value) {
    if (const auto marker = UnrepresentableValue::Of(value))
        return marker->Description();
    if (const JsObjectPtr object = AsJsObject(value); object && object->IsFunction())
        return u"a function"_s;
    return {};
}

} // namespace

// A text "foo" is reported as "it is 'foo'", where Refusing would say "it is a text".
ScriptOptionException ScriptOptionException::Quoting(QString option, QString expected, const Value& actual,
                                                     QString owner) {
    QString described = actual.IsString() ? u"'"_s + Excerpt(actual.AsString()) + u'\'' : DescribeScriptValue(actual);
    return {std::move(option), std::move(expected), std::move(described), std::move(owner)};
}

QString DescribeScriptValue(const Value& value) {
    if (const QString plain = PlainDescription(value); !plain.isEmpty())
        return plain;
    // Must come before the switch, where a handle would reach the default and an array would be
    // called an object.
    if (const JsObjectPtr object = AsJsObject(value))
        return object->IsArray() ? u"an array"_s : u"an object"_s;
    if (value.IsNumber())
        return u"a number"_s;
    switch (value.Kind()) {
    case ValueKind::Undefined:
        return u"undefined"_s;
    case ValueKind::Null:
        return u"null"_s;
    case ValueKind::Bool:
        return u"a boolean"_s;
    case ValueKind::String:
        return u"a text"_s;
    case ValueKind::DateTime:
        return u"a date"_s;
    case ValueKind::Uri:
        return u"a URL"_s;
    case ValueKind::List:
        return u"an array"_s;
    case ValueKind::Function:
        return u"a function"_s;
    default:
        return u"an object"_s;
    }
}

namespace {

/// As in "must be a list of texts".
QString Phrase(const ScriptTypeInfo& type, bool plural = false) {
    using Form = ScriptTypeInfo::Form;
    // The plural is handed down, so an array of arrays of Int32 becomes "a list of lists of whole
    // numbers".
    if (type.Shape == Form::Array)
        return (plural ? u"lists of "_s : u"a list of "_s) + Phrase(*type.Inner, true);
    // Nullable and Undefinable leave no trace in the phrase: a Nullable of Double is "a number".
    if (type.Shape != Form::Plain)
        return Phrase(*type.Inner, plural);
    static const std::pair<std::string_view, std::pair<const char*, const char*>> Phrases[] = {
        {"Boolean", {"true or false", "true or false"}},
        {"Double", {"a number", "numbers"}},
        {"Int32", {"a whole number", "whole numbers"}},
        {"Int64", {"a whole number", "whole numbers"}},
        {"DateTimeOffset", {"a date", "dates"}},
        {"String", {"a text", "texts"}},
        {"Uri", {"a URL", "URLs"}},
        {"IJsObject", {"an object", "objects"}},
        {"Function", {"a function", "functions"}},
    };
    // The names must match PlainName exactly; a type without a row here is described only as "a
    // value".
    for (const auto& [name, phrases] : Phrases) {
        if (name == type.PlainName)
            return QString::fromLatin1(plural ? phrases.second : phrases.first);
    }
    return plural ? u"values"_s : u"a value"_s;
}

// Strips wrappers nested in either order but stops at an array, whose items may have wrappers of
// their own.
const ScriptTypeInfo& WithoutWrappers(const ScriptTypeInfo& type) {
    using Form = ScriptTypeInfo::Form;
    return type.Shape == Form::Nullable || type.Shape == Form::Undefinable ? WithoutWrappers(*type.Inner) : type;
}

/// Types new enough to have no legacy wording: their refusals always say in words what was expected and given.
bool RefusesInWords(const ScriptTypeInfo& type) {
    const ScriptTypeInfo& plain = WithoutWrappers(type);
    // A list follows its items, so a list of functions is refused in words as a single function
    // is.
    if (plain.Shape == ScriptTypeInfo::Form::Array)
        return RefusesInWords(*plain.Inner);
    return std::string_view(plain.PlainName) == "Function";
}

/// The refusal of the first item of a list, at any depth of lists, that no declared type takes: a BigInt, a symbol,
/// a cycle or too deep a nesting. The legacy wording would only call the whole list 'JsObject'.
std::optional<ScriptOptionException> RefusalOfAnItem(const ScriptTypeInfo& type, const Value& value,
                                                     const QString& name) {
    const ScriptTypeInfo& list = WithoutWrappers(type);
    ValueList items;
    // Read as given, because the plain items show null where a marker stood and the search below
    // would find nothing. Null and undefined read as an empty list and so give no refusal.
    if (list.Shape != ScriptTypeInfo::Form::Array || !ScriptDetail::ReadItems(value, items, true))
        return {};
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString place = Format("{}[{}]", name, index);
        if (const auto marker = UnrepresentableValue::Of(items[index]))
            return ScriptOptionException(place, Phrase(*list.Inner), marker->Description());
        // Goes one level deeper in both type and value, and extends the place: the first item of
        // the third list in "rows" is "rows[2][0]". An ordinary value of the wrong type, such as a
        // text among numbers, is not reported here.
        if (auto refusal = RefusalOfAnItem(*list.Inner, items[index], place))
            return refusal;
    }
    return {};
}

/// The refusal in words of a value that `type` does not take, where there is one.
std::optional<ScriptOptionException> RefusalInWords(const ScriptTypeInfo& type, const Value& value,
                                                    const QString& name) {
    // The value itself is judged before its items, and the declared type comes last, since the
    // first two apply to types that otherwise keep the legacy wording.
    if (const QString actual = PlainDescription(value); !actual.isEmpty())
        return ScriptOptionException(name, Phrase(type), actual);
    if (auto refusal = RefusalOfAnItem(type, value, name))
        return refusal;
    if (RefusesInWords(type))
        return ScriptOptionException::Refusing(name, Phrase(type), value);
    return {};
}

} // namespace

QString ScriptTypeInfo::Name() const {
    switch (Shape) {
    case Form::Plain:
        return QString::fromLatin1(PlainName);
    case Form::Nullable:
        return Format("Nullable<{}>", Inner->Name());
    case Form::Array:
        // An array of nullables loses its item type: Nullable of Boolean is "Nullable<Boolean>"
        // alone but "Nullable`1[]" as an item.
        return Inner->Shape == Form::Nullable ? u"Nullable`1[]"_s : Inner->Name() + u"[]"_s;
    case Form::Undefinable:
        return Format("Undefinable<{}>", Inner->Name());
    }
    Q_UNREACHABLE();
}

// Describes a mismatch that a Read has already found; it does not test whether the value fits.
// Null and undefined are handled before the type's shape, so they get the same sentence for a list
// as for a number.
QString ScriptTypeInfo::DescribeMismatch(const Value& value, const QString& name) const {
    if (const auto refusal = RefusalInWords(*this, value, name))
        return refusal->Message();
    if (value.IsNull()) {
        return Format("Invalid type of '{}':You can only use bool?, double?, string, IJsObject, object or object[] as "
                      "well as Undefinable<> variants of those as types when value can be null. Target type: {}",
                      name, Name());
    }
    if (value.IsUndefined()) {
        return Format("Invalid type of '{}':You can only use Undefinable<> types when value can be undefined. "
                      "Target type: {}",
                      name, Name());
    }
    // The reason follows in brackets, from the inner type: a text for an Undefinable of Double
    // "cannot be wrapped", and inside the brackets it "is not assignable to targetType:Double".
    if (Shape == Form::Undefinable) {
        return Format("Type mismatch of '{}': Value type '{}' cannot be wrapped in targetType:{} ({})", name,
                      ValueTypeName(value), Name(), Inner->DescribeMismatch(value, name));
    }
    // One sentence serves both for a value that is no list and for a list with a wrong item, so it
    // names both possibilities.
    if (Shape == Form::Array) {
        return Format("Type mismatch of '{}': Array value type '{}' cannot be converted to targetType:{} or the source "
                      "array contains values that are not of type {}",
                      name, ValueTypeName(value), Name(), Inner->Name());
    }
    return Format("Type mismatch of '{}': Value type '{}' is not assignable to targetType:{}", name,
                  ValueTypeName(value), Name());
}

// There is no truthiness as in a script: 0, an empty text and null are all refused. `result` is
// overwritten even then.
bool ScriptType<bool>::Read(const Value& value, bool& result) {
    result = value.BoolOr(false);
    return value.IsBool();
}

bool ScriptType<double>::Read(const Value& value, double& result) {
    result = value.DoubleOr(0);
    return value.IsNumber();
}

bool ScriptType<int>::Read(const Value& value, int& result) {
    return ReadInteger(value, result);
}

bool ScriptType<qint64>::Read(const Value& value, qint64& result) {
    return ReadInteger(value, result);
}

// Null is refused here, unlike for texts, URLs and objects.
bool ScriptType<DateTime>::Read(const Value& value, DateTime& result) {
    if (value.IsDateTime())
        result = value.AsDateTime();
    return value.IsDateTime();
}

// Null and undefined are accepted as if no text were given, but a number is not turned into a
// text.
bool ScriptType<QString>::Read(const Value& value, QString& result) {
    result = value.StringOr();
    return value.IsString() || value.IsNullOrUndefined();
}

bool ScriptType<QUrl>::Read(const Value& value, QUrl& result) {
    if (value.IsUri())
        result = value.AsUri();
    return value.IsUri() || value.IsNullOrUndefined();
}

bool ScriptType<JsObjectPtr>::Read(const Value& value, JsObjectPtr& result) {
    result = AsJsObject(value);
    return result || value.IsNullOrUndefined();
}

// Success is judged by `result`, which an object that is no function leaves as it was. The caller
// must therefore pass an empty one, as ReadArgument does; an old function left in it would make a
// mismatch look like a success.
bool ScriptType<JsFunctionPtr>::Read(const Value& value, JsFunctionPtr& result) {
    const JsObjectPtr object = AsJsObject(value);
    if (object && object->IsFunction())
        result = JsFunctionPtr(object);
    return result || value.IsNullOrUndefined();
}

// Copies a live object at the time of the read, so later changes by the script do not show.
// `result` must come in empty here too.
bool ScriptType<JsSnapshot>::Read(const Value& value, JsSnapshot& result) {
    if (const JsObjectPtr object = AsJsObject(value))
        result = std::dynamic_pointer_cast<CachedJsObject>(object->GetAsCachedObject());
    return result || value.IsNullOrUndefined();
}

bool ScriptType<ValueMap>::Read(const Value& value, ValueMap& result) {
    const JsObjectPtr object = AsJsObject(value);
    // Any script object is accepted, an array or a function included; null and undefined are
    // accepted as well.
    result = object ? object->MembersAsGiven() : value.MapOrEmpty();
    return object || value.IsMap() || value.IsNullOrUndefined();
}

// Accepts everything, undefined and the markers included, so the receiver has to check the value
// itself.
bool ScriptType<Value>::Read(const Value& value, Value& result) {
    result = value;
    return true;
}

namespace ScriptDetail {

// Null and undefined count as a list without items. With `asGiven` the items keep a NaN or a
// marker that ToArray would show as null.
bool ReadItems(const Value& value, ValueList& items, bool asGiven) {
    const JsObjectPtr object = AsJsObject(value);
    const bool isArray = object && object->IsArray();
    items = isArray ? (asGiven ? object->ItemsAsGiven() : object->ToArray()) : value.ListOrEmpty();
    return isArray || value.IsList() || value.IsNullOrUndefined();
}

void ThrowArgumentMismatch(const ScriptTypeInfo& type, const Value& value, size_t index, const QString& function) {
    // Scripts' authors count from 1, so index 0 is "argument 1". ScriptOptionException recognizes
    // the word "argument" at the start and writes "Argument 1 of 'goTo' must be" in place of "The
    // option".
    const QString place = Format("argument {}", index + 1);
    if (const auto refusal = RefusalInWords(type, value, place))
        throw refusal->Of(function);
    // The older wording stays as it is, and says the call after it.
    const QString call = function.isEmpty() ? QString() : Format(", in a call of '{}'", function);
    // An argument that the script left out arrives here as undefined too. This wording is for
    // arguments only; an undefined property gets that of DescribeMismatch.
    if (value.IsUndefined()) {
        throw ArgumentException(
            Format("unsupported type for 'undefined' value in legacy handling for 'undefined->null': '{}'{}",
                   type.Name(), call));
    }
    throw ArgumentException(type.DescribeMismatch(value, place) + call);
}

// A refusal in words is thrown at once, while a legacy text is returned, so that a caller can
// collect several and throw them together through ThrowPropertyMismatches.
QString DescribeOrRefuse(const ScriptTypeInfo& type, const Value& value, const QString& name) {
    if (const auto refusal = RefusalInWords(type, value, name))
        throw *refusal;
    return type.DescribeMismatch(value, name);
}

void ThrowPropertyMismatch(const ScriptTypeInfo& type, const Value& value, const QString& name) {
    ThrowPropertyMismatches({DescribeOrRefuse(type, value, name)});
}

void ThrowPropertyMismatches(const QStringList& mismatches) {
    throw ArgumentException(u"There were type mismatches getting properties:\n"_s + mismatches.join(u'\n'));
}

} // namespace ScriptDetail
} // namespace Korvid
