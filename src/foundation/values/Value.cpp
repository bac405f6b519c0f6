/*
 * Implements the tagged union behind Value: its lifetime, its checked conversions, its text form
 * and its equality. The kind decides which union member is alive, and WithMember turns a kind into
 * that member, so copying, moving, destroying and comparing share one switch. Integer reads and
 * comparisons that involve an integer go through WholeNumber, which keeps them exact.
 */
#include "foundation/values/Value.h"

#include "foundation/values/Json.h"
#include "foundation/values/NumberText.h"
#include "framework/errors/Exception.h"

#include <array>
#include <cmath>
#include <ostream>

namespace Korvid {

QString NameOf(ValueKind kind) {
    // Indexed by the number of the kind, so the order must follow ValueKind.
    static constexpr std::array Names{"undefined", "null",    "boolean",       "32-bit integer", "64-bit integer",
                                      "number",    "decimal", "date and time", "text",           "bytes",
                                      "URI",       "list",    "map",           "script object",  "native function"};
    return QString::fromLatin1(Names.at(size_t(kind)));
}

// The visitor is a generic lambda, instantiated for each member type, and must return the same
// type for all of them. Undefined, null, booleans and both integer kinds share int_, the default
// case; a new kind with its own member needs a case here.
template <class Visit>
auto Value::WithMember(ValueKind kind, Visit visit) {
    switch (kind) {
    case ValueKind::Double:
        return visit(&Value::double_);
    case ValueKind::Decimal:
        return visit(&Value::decimal_);
    case ValueKind::DateTime:
        return visit(&Value::dateTime_);
    case ValueKind::String:
        return visit(&Value::string_);
    case ValueKind::Bytes:
        return visit(&Value::bytes_);
    case ValueKind::Uri:
        return visit(&Value::uri_);
    case ValueKind::List:
        return visit(&Value::list_);
    case ValueKind::Map:
        return visit(&Value::map_);
    case ValueKind::Handle:
        return visit(&Value::handle_);
    case ValueKind::Function:
        return visit(&Value::function_);
    default:
        return visit(&Value::int_);
    }
}

Value::Value(ValueList value) noexcept : list_(std::move(value)), kind_(ValueKind::List) {}

Value::Value(const QStringList& texts) : Value(ValueList(texts.begin(), texts.end())) {}

// The union starts without a live member, so the copy has to be constructed in place, not
// assigned.
Value::Value(const Value& other) noexcept : kind_(other.kind_) {
    WithMember(kind_, [&](auto member) { std::construct_at(&(this->*member), other.*member); });
}

// The source keeps its kind and a moved-from member, which its destructor still has to destroy.
Value::Value(Value&& other) noexcept : kind_(other.kind_) {
    WithMember(kind_, [&](auto member) { std::construct_at(&(this->*member), std::move(other.*member)); });
    if (IsHandle() || IsFunction())
        other = Value(); // Those two kinds promise a pointer that is not null.
}

// By value, so that `value = value["child"]` copies the child before its parent goes.
Value& Value::operator=(Value other) noexcept {
    // Destroy goes by the old kind, so it must run before kind_ changes. The parameter is already
    // a separate object, which makes self-assignment harmless.
    Destroy();
    kind_ = other.kind_;
    WithMember(kind_, [&](auto member) { std::construct_at(&(this->*member), std::move(other.*member)); });
    return *this;
}

// Leaves kind_ as it was, so a caller must construct a new member at once or be ending the
// object's life.
void Value::Destroy() noexcept {
    WithMember(kind_, [&](auto member) { std::destroy_at(&(this->*member)); });
}

Value Value::FromHandle(std::shared_ptr<IScriptHandle> handle) noexcept {
    // Null holds only an integer, which needs no destruction before the pointer is constructed
    // over it. An empty pointer leaves the value null.
    Value value = Null();
    if (handle) {
        std::construct_at(&value.handle_, std::move(handle));
        value.kind_ = ValueKind::Handle;
    }
    return value;
}

Value Value::FromFunction(std::shared_ptr<INativeFunction> function) noexcept {
    Value value = Null();
    if (function) {
        std::construct_at(&value.function_, std::move(function));
        value.kind_ = ValueKind::Function;
    }
    return value;
}

// A single static object, so that At and operator[] can return a reference to it for a missing
// item.
const Value& Value::Undefined() {
    static const Value undefined;
    return undefined;
}

void Value::ThrowNot(ValueKind expected) const {
    // Only numbers show their content, since there the kind alone may not explain the failure:
    // AsInt32 on 1.5 reports "Expected 32-bit integer but found number 1.5."
    const QString found = IsNumber() ? NameOf(kind_) + u' ' + ToString() : NameOf(kind_);
    throw InvalidCastException(u"Expected %1 but found %2."_s.arg(NameOf(expected), found));
}

// The exact integer in any kind of number, or nothing if it has a fraction or does not fit. A
// boolean is no number, though it is stored in int_ too.
std::optional<qint64> Value::WholeNumber() const {
    using Limits = std::numeric_limits<qint64>;
    if (IsInteger())
        return int_;
    // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does. NaN fails
    // the first comparison, infinities the range.
    if (IsDouble() && double_ == std::trunc(double_) && double_ >= -0x1p63 && double_ < 0x1p63)
        return qint64(double_);
    if (IsDecimal() && decimal_.IsInteger() && decimal_ >= Limits::min() && decimal_ <= Limits::max())
        return decimal_.ToInt64();
    return std::nullopt;
}

qint32 Value::AsInt32() const {
    const auto number = WholeNumber();
    // A double of 3.0 passes as 3; 3000000000 is whole but beyond 32 bits and throws.
    if (!number || !std::in_range<qint32>(*number))
        ThrowNot(ValueKind::Int32);
    return qint32(*number);
}

qint32 Value::Int32Or(qint32 fallback) const {
    const auto number = WholeNumber();
    return number && std::in_range<qint32>(*number) ? qint32(*number) : fallback;
}

qint64 Value::AsInt64() const {
    const auto number = WholeNumber();
    if (!number)
        ThrowNot(ValueKind::Int64);
    return *number;
}

double Value::AsDouble() const {
    // Integers beyond 2^53 in magnitude may be rounded here.
    if (IsInteger())
        return double(int_);
    return IsDecimal() ? decimal_.ToDouble() : Require(ValueKind::Double).double_;
}

Decimal Value::AsDecimal() const {
    if (IsInteger())
        return int_;
    return IsDouble() ? Decimal::FromDouble(double_) : Require(ValueKind::Decimal).decimal_;
}

ValueList Value::AsList() const&& {
    // Inside the method *this is an lvalue, so this picks the const& overload and copies its
    // result instead of calling itself.
    return AsList();
}

ValueList Value::ListOrEmpty() const {
    return IsList() ? list_ : ValueList();
}

const Value& Value::At(qsizetype index) const {
    return IsList() && index >= 0 && index < list_.size() ? list_.at(index) : Undefined();
}

QString Value::ToString() const {
    switch (kind_) {
    case ValueKind::Undefined:
    case ValueKind::Null:
        return {};
    case ValueKind::Bool:
        return int_ ? u"True"_s : u"False"_s;
    case ValueKind::Int32:
    case ValueKind::Int64:
        return QString::number(int_);
    case ValueKind::Double:
        return DoubleToText(double_);
    case ValueKind::Decimal:
        return decimal_.ToString();
    case ValueKind::DateTime:
        return dateTime_.ToString();
    case ValueKind::String:
        return string_;
    case ValueKind::Bytes:
        return QString::fromLatin1(bytes_.toBase64());
    case ValueKind::Uri:
        return uri_.toString(QUrl::FullyEncoded);
    case ValueKind::List:
    case ValueKind::Map:
        // No endless recursion: the writer takes lists and maps apart itself and calls ToString
        // only for simple values.
        return ToJsonString(*this);
    case ValueKind::Handle:
    case ValueKind::Function:
        break;
    }
    return u'[' + NameOf(kind_) + u']';
}

bool Value::NumberEquals(const Value& other) const {
    if (IsDecimal() && other.IsDecimal())
        return decimal_ == other.decimal_;
    // Compared as integers, since a double would lose digits: 9007199254740993 must differ from
    // the double 9007199254740992. The integer side always has a whole number, so 3 against 3.5 is
    // a number against nothing, hence unequal.
    if (IsInteger() || other.IsInteger())
        return WholeNumber() == other.WholeNumber();
    const double a = AsDouble();
    const double b = other.AsDouble();
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool operator==(const Value& a, const Value& b) {
    // Comes before the kind check, so that 3 equals 3.0. Booleans are not numbers, so true differs
    // from 1.
    if (a.IsNumber() && b.IsNumber())
        return a.NumberEquals(b);
    if (a.kind_ != b.kind_)
        return false;
    if (a.IsHandle())
        return a.handle_->IsSameObject(*b.handle_);
    // Two undefined or two null values are equal because both store 0 in int_. Functions compare
    // their pointers.
    return Value::WithMember(a.kind_, [&](auto member) -> bool { return a.*member == b.*member; });
}

void PrintTo(const Value& value, std::ostream* stream) {
    *stream << NameOf(value.Kind()).toStdString() << ' ' << value.ToString().toStdString();
}

void PrintTo(const ValueMap& map, std::ostream* stream) {
    PrintTo(Value(map), stream);
}

} // namespace Korvid
