#pragma once

#include "foundation/values/DateTime.h"
#include "foundation/values/Decimal.h"
#include "foundation/values/INativeFunction.h"
#include "foundation/values/IScriptHandle.h"

#include <QByteArray>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <utility>

namespace Korvid {

class Value;
struct ValueMapEntry;

/// Mind that `ValueList{otherList}` is a list with one list in it.
using ValueList = QList<Value>;

/// A map from text to Value that keeps its keys in the order of their insertion and finds them in constant time.
/// Implicitly shared: a copy is cheap and may go to another thread. As with Qt's containers, a pointer or reference
/// into the map ends with the next change or copy.
///
///     ValueMap record{{"name", "Pump"}, {"count", 3}};
///     for (const auto& [key, value] : record) ...
class ValueMap {
public:
    using value_type = ValueMapEntry;
    using const_iterator = const ValueMapEntry*;
    using iterator = const_iterator;

    ValueMap() noexcept;
    ValueMap(std::initializer_list<ValueMapEntry> entries);
    ValueMap(const ValueMap& other) noexcept;
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(const ValueMap& other) noexcept;
    ValueMap& operator=(ValueMap&& other) noexcept;
    ~ValueMap();

    qsizetype Size() const;
    bool IsEmpty() const { return Size() == 0; }
    bool Contains(QAnyStringView key) const { return Find(key) != nullptr; }
    /// Null for a missing key.
    const Value* Find(QAnyStringView key) const;
    /// Undefined for a missing key; never inserts.
    const Value& operator[](QAnyStringView key) const;
    QStringList Keys() const;

    /// A new key goes to the end; a known key keeps its place.
    void Set(QString key, Value value);
    /// As Set, for a key that is known to be new; spares the search when many maps are filled.
    void Append(QString key, Value value);
    /// As Set, but leaves a known key alone and then returns false.
    bool TryAdd(QString key, Value value);
    /// The value of `key` for changing in place; a missing key is added as undefined.
    Value& Edit(const QString& key);
    /// Returns whether the key was there. Takes linear time.
    bool Remove(QAnyStringView key);
    void Reserve(qsizetype size);

    const_iterator begin() const;
    const_iterator end() const;

    /// The same keys with equal values, in any order.
    friend bool operator==(const ValueMap& a, const ValueMap& b);

private:
    struct Data;

    Data& Detached();

    QSharedDataPointer<Data> data_;
};

enum class ValueKind : quint8 {
    Undefined,
    Null,
    Bool,
    Int32,
    Int64,
    Double,
    Decimal,
    DateTime,
    String,
    Bytes,
    Uri,
    List,
    Map,
    Handle,
    Function,
};

/// The name of a kind, for error messages: "text", "32-bit integer", ...
QString NameOf(ValueKind kind);

/// The one dynamically typed value of the script boundary, the database and the edits. Whatever it holds is implicitly
/// shared, so a copy is cheap and may go to another thread.
///
/// `Is...` asks for the kind. `As...` reads it and throws InvalidCastException for another kind; nothing is ever
/// parsed or guessed, but numbers convert among each other. `...Or` is for optional input and never throws.
class Value {
public:
    /// Undefined, which is not null.
    Value() noexcept : int_(0) {}
    Value(std::nullptr_t) noexcept : int_(0), kind_(ValueKind::Null) {}
    template <std::same_as<bool> T>
    Value(T value) noexcept : int_(value), kind_(ValueKind::Bool) {}
    Value(int value) noexcept : int_(value), kind_(ValueKind::Int32) {}
    Value(unsigned value) noexcept : int_(value), kind_(ValueKind::Int64) {}
    Value(long value) noexcept : int_(value), kind_(ValueKind::Int64) {}
    Value(long long value) noexcept : int_(value), kind_(ValueKind::Int64) {}
    Value(double value) noexcept : double_(value), kind_(ValueKind::Double) {}
    Value(Decimal value) noexcept : decimal_(value), kind_(ValueKind::Decimal) {}
    Value(DateTime value) noexcept : dateTime_(value), kind_(ValueKind::DateTime) {}
    Value(QString value) noexcept : string_(std::move(value)), kind_(ValueKind::String) {}
    Value(const char* utf8) : Value(QString::fromUtf8(utf8)) {}
    Value(const char16_t* text) : Value(QStringView(text).toString()) {}
    Value(QByteArray value) noexcept : bytes_(std::move(value)), kind_(ValueKind::Bytes) {}
    Value(QUrl value) noexcept : uri_(std::move(value)), kind_(ValueKind::Uri) {}
    Value(ValueList value) noexcept;
    Value(const QStringList& texts);
    Value(ValueMap value) noexcept : map_(std::move(value)), kind_(ValueKind::Map) {}
    /// An empty pointer or optional gives null.
    template <std::derived_from<IScriptHandle> T>
    Value(std::shared_ptr<T> handle) noexcept : Value(FromHandle(std::move(handle))) {}
    template <std::derived_from<INativeFunction> T>
    Value(std::shared_ptr<T> function) noexcept : Value(FromFunction(std::move(function))) {}
    template <class T>
        requires(!std::same_as<T, Value> && std::convertible_to<T, Value>)
    Value(std::optional<T> value) : Value(value ? Value(std::move(*value)) : Null()) {}
    /// An enumerator would silently become its number.
    template <class T>
        requires std::is_enum_v<T>
    Value(T) = delete;

    Value(const Value& other) noexcept;
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (kind_ >= ValueKind::String)
            Destroy();
    }

    static const Value& Undefined();
    static Value Null() { return nullptr; }

    ValueKind Kind() const { return kind_; }
    bool IsUndefined() const { return kind_ == ValueKind::Undefined; }
    bool IsNull() const { return kind_ == ValueKind::Null; }
    bool IsNullOrUndefined() const { return IsNull() || IsUndefined(); }
    bool IsBool() const { return kind_ == ValueKind::Bool; }
    /// Of 32 or 64 bits.
    bool IsInteger() const { return kind_ == ValueKind::Int32 || kind_ == ValueKind::Int64; }
    bool IsDouble() const { return kind_ == ValueKind::Double; }
    bool IsDecimal() const { return kind_ == ValueKind::Decimal; }
    bool IsNumber() const { return IsInteger() || IsDouble() || IsDecimal(); }
    bool IsDateTime() const { return kind_ == ValueKind::DateTime; }
    bool IsString() const { return kind_ == ValueKind::String; }
    bool IsBytes() const { return kind_ == ValueKind::Bytes; }
    bool IsUri() const { return kind_ == ValueKind::Uri; }
    bool IsList() const { return kind_ == ValueKind::List; }
    bool IsMap() const { return kind_ == ValueKind::Map; }
    bool IsHandle() const { return kind_ == ValueKind::Handle; }
    bool IsFunction() const { return kind_ == ValueKind::Function; }

    bool AsBool() const { return Require(ValueKind::Bool).int_ != 0; }
    /// Any number that is whole and fits.
    qint32 AsInt32() const;
    qint64 AsInt64() const;
    /// Any number.
    double AsDouble() const;
    Decimal AsDecimal() const;
    DateTime AsDateTime() const { return Require(ValueKind::DateTime).dateTime_; }
    const QString& AsString() const { return Require(ValueKind::String).string_; }
    const QByteArray& AsBytes() const { return Require(ValueKind::Bytes).bytes_; }
    const QUrl& AsUri() const { return Require(ValueKind::Uri).uri_; }
    const ValueList& AsList() const& { return Require(ValueKind::List).list_; }
    const ValueMap& AsMap() const& { return Require(ValueKind::Map).map_; }
    /// By value from a temporary, so that a range-for over `ParseJson(text).AsList()` does not dangle.
    ValueList AsList() const&&;
    ValueMap AsMap() const&& { return AsMap(); }
    /// Empty when the handle or function is no T.
    template <class T = IScriptHandle>
    std::shared_ptr<T> AsHandle() const {
        return std::dynamic_pointer_cast<T>(Require(ValueKind::Handle).handle_);
    }
    template <class T = INativeFunction>
    std::shared_ptr<T> AsFunction() const {
        return std::dynamic_pointer_cast<T>(Require(ValueKind::Function).function_);
    }

    bool BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
    qint32 Int32Or(qint32 fallback) const;
    qint64 Int64Or(qint64 fallback) const { return WholeNumber().value_or(fallback); }
    double DoubleOr(double fallback) const { return IsNumber() ? AsDouble() : fallback; }
    QString StringOr(const QString& fallback = {}) const { return IsString() ? string_ : fallback; }
    ValueList ListOrEmpty() const;
    ValueMap MapOrEmpty() const { return IsMap() ? map_ : ValueMap(); }

    /// For changing a list or map in place; other copies of it do not see the change.
    ValueList& EditList() { return const_cast<ValueList&>(AsList()); }
    ValueMap& EditMap() { return const_cast<ValueMap&>(AsMap()); }

    /// The member of a map; undefined when it is missing or this is no map, so `tree["a"]["b"]` is always safe.
    const Value& operator[](QAnyStringView key) const { return IsMap() ? map_[key] : Undefined(); }
    /// The item of a list; undefined when it is missing or this is no list.
    const Value& At(qsizetype index) const;

    /// The text form, whatever the culture: a text as it is, "True" or "False", the shortest text that reads back as
    /// the same number, an instant in round-trip form, bytes in Base64, a list or map as JSON, and nothing for null
    /// and undefined.
    QString ToString() const;

    /// By content. Numbers compare by value whatever their kind (and NaN equals NaN, so that it is not seen as a change
    /// every time), instants whatever their offset, handles and functions by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    static Value FromHandle(std::shared_ptr<IScriptHandle> handle) noexcept;
    static Value FromFunction(std::shared_ptr<INativeFunction> function) noexcept;

    const Value& Require(ValueKind kind) const {
        if (kind_ != kind)
            ThrowNot(kind);
        return *this;
    }
    [[noreturn]] void ThrowNot(ValueKind expected) const;
    std::optional<qint64> WholeNumber() const;
    bool NumberEquals(const Value& other) const;

    /// Calls `visit` with the pointer to the member of the union that `kind` uses.
    template <class Visit>
    static auto WithMember(ValueKind kind, Visit visit);
    void Destroy() noexcept;

    // Not a std::variant: nearly every file includes this header, and one of 15 alternatives is slow to compile.
    union {
        qint64 int_;
        double double_;
        Decimal decimal_;
        DateTime dateTime_;
        QString string_;
        QByteArray bytes_;
        QUrl uri_;
        ValueList list_;
        ValueMap map_;
        std::shared_ptr<IScriptHandle> handle_;
        std::shared_ptr<INativeFunction> function_;
    };
    ValueKind kind_ = ValueKind::Undefined;
};

struct ValueMapEntry {
    QString Key;
    Korvid::Value Value;
};

/// How a failing test shows a value.
void PrintTo(const Value& value, std::ostream* stream);
void PrintTo(const ValueMap& map, std::ostream* stream);

} // namespace Korvid

Q_DECLARE_TYPEINFO(Korvid::Value, Q_RELOCATABLE_TYPE);
