/*
 * Builds a tree of nodes from a JSON filter by recursion, with the operator keyword choosing the
 * branch. Logical operators descend into their "filter" member, while a condition first resolves
 * its field and then its comparand, because the kind of the field decides how "value" is read.
 * Input that does not fit raises an exception, so a caller gets either a complete tree or none.
 */
#include "database/filters/Filter.h"

#include "database/filters/FilterExceptions.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

using DateFilterHelper::Unit;
using enum FilterOperator;

struct Keyword {
    QStringView Text;
    FilterOperator Operator;
    const char* TypeName;
};

// The spelling must match exactly, including case: "notIn" is found, "notin" is refused as not
// supported.
constexpr Keyword Keywords[] = {
    {u"and", And, "And"},
    {u"or", Or, "Or"},
    {u"not", Not, "Not"},
    {u"==", Equal, "Equal"},
    {u"!=", NotEqual, "NotEqual"},
    {u"<", LessThan, "LessThan"},
    {u"<=", LessOrEqual, "LessOrEqual"},
    {u">", GreaterThan, "GreaterThan"},
    {u">=", GreaterOrEqual, "GreaterOrEqual"},
    {u"in", In, "In"},
    {u"notIn", NotIn, "NotIn"},
    {u"includes", Includes, "Includes"},
};

// The reference points into the static table, so it stays valid while the rest of the condition is
// parsed.
const Keyword& KeywordOf(const Value& filter) {
    const QString text = MandatoryMember(filter, u"operator"_s).ToString();
    const auto* keyword = std::ranges::find(Keywords, QStringView(text), &Keyword::Text);
    if (keyword == std::end(Keywords))
        throw NotSupportedException(Format("Filter '{}' is not supported.", Excerpt(text)));
    return *keyword;
}

ArgumentException UnexpectedFilter(const Value& filter) {
    return ArgumentException(u"Unexpected filter : "_s + FilterText(filter));
}

/// Reads the "value" of one condition in the way that its operator and its field call for.
class ComparandParser {
public:
    // Keeps only references to its arguments, so it must not outlive them; `Filter::Create` uses
    // it within one expression. A condition without "value" already fails here, whatever its
    // operator.
    ComparandParser(const Value& condition, const Keyword& keyword, const FieldReference& field,
                    const FilterContext& context)
        : condition_(condition),
          value_(MandatoryMember(condition, u"value"_s)),
          keyword_(keyword),
          field_(field),
          context_(context) {}

    // The order of the checks matters. Lists and "includes" come first because they have their own
    // reading of "value". The null check precedes the date check because `ForDate` refuses null:
    // "==" with null on a date field yields a null constant, whereas "<" with null on that field
    // is an error.
    FilterValue Parse() const {
        if (keyword_.Operator == In || keyword_.Operator == NotIn)
            return ForList();
        if (keyword_.Operator == Includes)
            return ForIncludes();
        if (IsEquality() && value_.IsNull())
            return {nullptr};
        if (field_.Kind == ValueType::DateTime)
            return ForDate();
        return value_.IsMap() ? SingleDynamicValue() : FilterValue{Scalar()};
    }

private:
    bool IsEquality() const { return keyword_.Operator == Equal || keyword_.Operator == NotEqual; }

    // Converts a constant to the kind of the field, so the text "5" on an Int32 field becomes a
    // number. Booleans have no order here: "<" on a Boolean field falls through to the exception.
    Value Scalar() const {
        if (field_.Kind == ValueType::String)
            return value_.ToString();
        if (IsNumeric())
            return ToFilterNumber(value_);
        if (field_.Kind == ValueType::Boolean && IsEquality())
            return ToFilterBool(value_);
        throw NotSupportedFilterException(keyword_.TypeName, condition_);
    }

    bool IsNumeric() const {
        return field_.Kind == ValueType::Int32 || field_.Kind == ValueType::Double || field_.Kind == ValueType::Float;
    }

    // Text is a fixed point in time, and an object is either a relative count or a value taken
    // from the user. If both "days" and "months" are present, "days" wins.
    FilterValue ForDate() const {
        if (value_.IsString())
            return {Instant(value_.AsString()), Unit::IsoString};
        if (!value_.IsMap())
            throw UnexpectedFilter(condition_);
        if (!value_["days"].IsUndefined())
            return Relative(value_["days"], Unit::Days);
        if (!value_["months"].IsUndefined())
            return Relative(value_["months"], Unit::Months);
        return FilterValue::ParseDynamicValue(value_, TypeParser::Types::DateTime, Unit::IsoString, context_);
    }

    DateTime Instant(const QString& text) const { return DateFilterHelper::GetDate(text, context_.Zone); }

    // The count stays a number, to be turned into a date only when the value is bound: {"days": 7}
    // becomes the constant 7 with the unit `Days`. A count from a user attribute carries the same
    // unit, so its text is read as a number and not as a date.
    FilterValue Relative(const Value& count, Unit unit) const {
        if (count.IsMap())
            return FilterValue::ParseDynamicValue(count, TypeParser::Types::DateTime, unit, context_);
        if (count.Kind() != ValueKind::Int32)
            throw UnexpectedFilter(condition_);
        return {count, unit};
    }

    // An object stands for one dynamic value that supplies the whole list. An empty list is
    // accepted and stays empty.
    FilterValue ForList() const {
        if (value_.IsMap())
            return DynamicValue();
        if (!value_.IsList())
            throw UnsupportedValue();
        ValueList elements;
        for (const Value& element : value_.AsList())
            elements.append(ListElement(element));
        return {elements};
    }

    /// Elements count as texts, except where the stored form would never equal the text.
    Value ListElement(const Value& element) const {
        // On a numeric field, the element 5 stays a number while "5" stays text.
        if ((field_.Kind == ValueType::Boolean && element.IsBool()) || (IsNumeric() && element.IsNumber()))
            return ToFilterNumber(element);
        if (field_.Kind == ValueType::DateTime && element.IsString())
            return Instant(element.AsString());
        return element.ToString();
    }

    // A dynamic value is read by the field's own data type, so "includes" needs no "fieldType" in
    // the condition.
    FilterValue ForIncludes() const {
        if (value_.IsMap())
            return FilterValue::ParseDynamicValue(value_, field_.DataType, Unit::None, context_);
        if (field_.Kind != ValueType::StringArray)
            throw UnsupportedValue();
        return {value_.ToString()};
    }

    // The condition itself must name the type to read the attribute as. "fieldType" is required
    // even for the user's id, which is not converted by it.
    FilterValue DynamicValue() const {
        const QString dataType = MandatoryMember(condition_, u"fieldType"_s).ToString();
        return FilterValue::ParseDynamicValue(value_, dataType, Unit::None, context_);
    }

    // A single comparison takes one value, but an attribute read as a multi-selection arrives as a
    // list. "A" gives a list of one, which is unwrapped to "A"; "A;B" gives two elements and is
    // refused.
    FilterValue SingleDynamicValue() const {
        FilterValue value = DynamicValue();
        if (value.Constant.IsList()) {
            if (value.Constant.AsList().size() != 1)
                throw NotSupportedFilterException(keyword_.TypeName, condition_);
            value.Constant = value.Constant.At(0);
        }
        return value;
    }

    NotSupportedException UnsupportedValue() const {
        return NotSupportedException(
            Format("Not supported value in filter of type '{}': {}", keyword_.TypeName, FilterText(condition_)));
    }

    const Value& condition_;
    const Value& value_;
    const Keyword& keyword_;
    const FieldReference& field_;
    const FilterContext& context_;
};

} // namespace

Filter Filter::Create(const Value& filter, const BaseObjectDefinition& definition, const FilterContext& context,
                      FilterType filterType) {
    const Keyword& keyword = KeywordOf(filter);
    Filter node{keyword.Operator};
    // "not" takes a single filter rather than a list, so its node has exactly one operand, on
    // which `RowSelection` relies when it removes a double negation.
    if (node.Operator == Not) {
        node.Operands.push_back(Create(MandatoryMember(filter, u"filter"_s), definition, context, filterType));
    } else if (node.Operator == And || node.Operator == Or) {
        // An empty list is allowed and leaves a node without operands.
        const Value& operands = MandatoryMember(filter, u"filter"_s);
        if (!operands.IsList())
            throw UnexpectedFilter(filter);
        for (const Value& operand : operands.AsList())
            node.Operands.push_back(Create(operand, definition, context, filterType));
    } else {
        // The field has to be stored before the comparand is parsed, since the parser holds a
        // reference to it and reads its kind.
        node.Field = FieldReference::Parse(filter, definition, filterType);
        node.Comparand = ComparandParser(filter, keyword, node.Field, context).Parse();
    }
    return node;
}

} // namespace Korvid
