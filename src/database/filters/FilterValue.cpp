/*
 * Resolves what a condition compares with, in two stages. Parsing looks up the user's id or
 * attribute and converts the attribute's text by data type and unit; binding later turns a
 * relative count into a date. Text that does not fit its type raises an exception, to which the
 * parsing adds the attribute's name.
 */
#include "database/filters/FilterValue.h"

#include "database/filters/FilterExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

using DateFilterHelper::Unit;
namespace Types = TypeParser::Types;

bool IsRelative(Unit unit) {
    return unit == Unit::Days || unit == Unit::Months;
}

ArgumentException UnsupportedType() {
    return ArgumentException(u"Unsupported type in GetValueObject:"_s);
}

// Logs the failure and rethrows the same exception, so that `ParseDynamicValue` can still catch a
// `FormatException` and name the attribute.
template <class Convert>
Value ConvertAttribute(const QString& text, const char* targetName, Convert convert) {
    try {
        return convert();
    } catch (const Exception&) {
        Log::LogError("Cannot convert one of the following values into {}: {}", targetName, Excerpt(text));
        throw;
    }
}

// Accepts a decimal comma: "3,5" is read as 3.5. Thousands separators are not supported, as
// "1.234,5" becomes "1.234.5" and is refused.
Value AttributeNumber(QString text) {
    return ToFilterNumber(text.replace(u',', u'.'));
}

Value AttributeDate(const QString& text, Unit unit, const QTimeZone& zone) {
    // Without a unit, it is undecided whether the text is a date or a count.
    if (unit == Unit::None) {
        Log::LogError("Cannot convert one of the following values into Datetime. Unit is not set");
        throw ArgumentException(u"Unit is NONE for DatetimeAttribute attributeOrParameterName="_s + text);
    }
    return ConvertAttribute(text, "DateTime", [&] {
        return IsRelative(unit) ? Value(AttributeNumber(text).AsInt32()) : Value(DateFilterHelper::GetDate(text, zone));
    });
}

// Splits "A; B" into "A" and "B". Empty parts are kept, so "A;;B" has three elements.
Value AttributeList(const QString& text) {
    ValueList parts;
    for (const QString& part : text.split(u';'))
        parts.append(part.trimmed());
    return parts;
}

Value GetValueObject(const QString& text, const QString& dataType, Unit unit, const QTimeZone& zone) {
    if (dataType == Types::String || dataType == Types::Selection)
        return text;
    if (dataType == Types::Number)
        return ConvertAttribute(text, "double", [&] { return AttributeNumber(text); });
    if (dataType == Types::Bool)
        return ConvertAttribute(text, "bool", [&] { return ToFilterBool(text); });
    if (dataType == Types::DateTime)
        return AttributeDate(text, unit, zone);
    if (dataType == Types::MultiSelection)
        return AttributeList(text);
    throw UnsupportedType();
}

} // namespace

FilterValue FilterValue::ParseDynamicValue(const Value& object, const QString& dataType, DateFilterHelper::Unit unit,
                                           const FilterContext& context) {
    const QString type = MandatoryMember(object, u"type"_s).ToString();
    // Returns before "fallback" is read, so a missing user id never lets rows pass by fallback.
    if (type == u"userId")
        return {.Constant = context.User.UserId, .IsMissing = context.User.UserId.isEmpty()};
    if (type != u"attribute" && type != u"parameter")
        throw NotSupportedException(u"Unknown value in filter: "_s + FilterText(object));

    const QString name = MandatoryMember(object, u"name"_s).ToString();
    const bool fallback = !object["fallback"].IsNullOrUndefined() && ToFilterBool(object["fallback"]);
    if (type == u"parameter")
        throw UnsupportedType();
    const std::optional<QString> text = context.User.GetRawUserProperty(name);
    // A missing attribute is flagged rather than left as a plain null, which would be a legitimate
    // value to compare with.
    if (!text)
        return {.Constant = nullptr, .IsMissing = true, .Fallback = fallback};
    try {
        return {.Constant = GetValueObject(*text, dataType, unit, context.Zone), .Unit = unit, .Fallback = fallback};
    } catch (const FormatException& error) {
        // The script that wrote the filter cannot see the user's attributes: say which one it was.
        throw FormatException(
            Format("The user's attribute '{}' is no {}. {}", Excerpt(name), dataType, error.Message()),
            std::current_exception());
    }
}

// Must be called anew for each execution, as the date moves with `now`. A missing value has no
// unit and so comes back as its null constant.
Value FilterValue::At(DateTime now) const {
    return IsRelative(Unit) ? Value(DateFilterHelper::GetDate(Unit, Constant.AsInt32(), now)) : Constant;
}

// Integers and booleans are returned unchanged, without a detour through double.
Value ToFilterNumber(const Value& value) {
    if (value.IsInteger() || value.IsBool())
        return value;
    bool isNumber = value.IsNumber();
    const double number = isNumber ? value.AsDouble() : value.StringOr().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        throw FormatException(u"Not a number: "_s + FilterText(value));
    return number;
}

// Any number but 0 is true. Text is trimmed and compared without regard to case, so " True " is
// true, but the text "1" is refused.
bool ToFilterBool(const Value& value) {
    if (value.IsNumber())
        return value != 0;
    const QString text = value.ToString().trimmed().toLower();
    if (text != u"true" && text != u"false")
        throw FormatException(u"Not a boolean: "_s + FilterText(value));
    return text == u"true";
}

} // namespace Korvid
