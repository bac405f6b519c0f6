#pragma once

#include "foundation/values/Value.h"
#include "scripting/objects/Undefinable.h"

#include <vector>

// Fits a value from a script to the type that native code declares for a parameter or a property:
//
//   declared type                      takes                 for null and undefined
//   bool, double, int, qint64          the like              an error
//   DateTime                           a Date or a moment    an error
//   QString, QUrl                      a string, a URL       a null text, an empty URL
//   JsObjectPtr                        any other object      an empty pointer
//   JsFunctionPtr                      a function            an empty pointer
//   JsSnapshot                         the same, copied      an empty pointer
//   ValueMap                           its properties, as    an empty map
//                                      MembersAsGiven has
//   std::vector<T>, QList<T>           an array of T         an empty list
//   std::optional<T>                   what T takes          nothing
//   Undefinable<T>                     what T takes          undefined stays apart
//   Value                              anything              as it is
//
// Nothing is coerced: the text "5" is no number.
namespace Korvid {

class CachedJsObject;
class IJsObject;

using JsObjectPtr = std::shared_ptr<IJsObject>;

/// `Read` gives false when the value does not fit.
template <class T>
struct ScriptType;

/// A handle that any thread can read. As the type of a parameter, it copies the argument when the call is made.
using JsSnapshot = std::shared_ptr<CachedJsObject>;

/// A script function, or nothing. Read as an option it refuses anything else by the option's name where the value
/// enters, so that an action of the wrong kind fails its element when the page is read, not when it is tapped.
class JsFunctionPtr : public JsObjectPtr {
public:
    JsFunctionPtr() = default;
    JsFunctionPtr(std::nullptr_t) {}

private:
    explicit JsFunctionPtr(JsObjectPtr function) : JsObjectPtr(std::move(function)) {}

    friend struct ScriptType<JsFunctionPtr>;
};

/// How messages name a declared type.
struct ScriptTypeInfo {
    enum class Form { Plain, Nullable, Array, Undefinable };

    Form Shape = Form::Plain;
    const char* PlainName = nullptr;
    const ScriptTypeInfo* Inner = nullptr;

    QString Name() const;
    /// Why the property `name` cannot have this type.
    QString DescribeMismatch(const Value& value, const QString& name) const;
};

#define KORVID_PLAIN_SCRIPT_TYPE(Type, name)                                                                           \
    template <>                                                                                                        \
    struct ScriptType<Type> {                                                                                          \
        static constexpr ScriptTypeInfo Info{.PlainName = name};                                                       \
        static bool Read(const Value& value, Type& result);                                                            \
    }

KORVID_PLAIN_SCRIPT_TYPE(bool, "Boolean");
KORVID_PLAIN_SCRIPT_TYPE(double, "Double");
KORVID_PLAIN_SCRIPT_TYPE(int, "Int32");
KORVID_PLAIN_SCRIPT_TYPE(qint64, "Int64");
KORVID_PLAIN_SCRIPT_TYPE(DateTime, "DateTimeOffset");
KORVID_PLAIN_SCRIPT_TYPE(QString, "String");
KORVID_PLAIN_SCRIPT_TYPE(QUrl, "Uri");
KORVID_PLAIN_SCRIPT_TYPE(JsObjectPtr, "IJsObject");
KORVID_PLAIN_SCRIPT_TYPE(JsFunctionPtr, "Function");
KORVID_PLAIN_SCRIPT_TYPE(JsSnapshot, "IJsObject");
KORVID_PLAIN_SCRIPT_TYPE(ValueMap, "IJsObject");
KORVID_PLAIN_SCRIPT_TYPE(Value, "Object");

#undef KORVID_PLAIN_SCRIPT_TYPE

template <class T>
struct ScriptType<std::optional<T>> {
    static constexpr ScriptTypeInfo Info{.Shape = ScriptTypeInfo::Form::Nullable, .Inner = &ScriptType<T>::Info};

    static bool Read(const Value& value, std::optional<T>& result) {
        return value.IsNullOrUndefined() || ScriptType<T>::Read(value, result.emplace());
    }
};

template <class T>
struct ScriptType<Undefinable<T>> {
    static constexpr ScriptTypeInfo Info{.Shape = ScriptTypeInfo::Form::Undefinable, .Inner = &ScriptType<T>::Info};

    /// A null that T cannot hold counts as undefined.
    static bool Read(const Value& value, Undefinable<T>& result) {
        T defined{};
        if (value.IsUndefined() || !ScriptType<T>::Read(value, defined))
            return value.IsNullOrUndefined();
        result = std::move(defined);
        return true;
    }
};

namespace ScriptDetail {

/// `asGiven` reads the items as IJsObject::ItemsAsGiven does.
bool ReadItems(const Value& value, ValueList& items, bool asGiven);

template <class List, class Item = typename List::value_type>
struct ListType {
    static constexpr ScriptTypeInfo Info{.Shape = ScriptTypeInfo::Form::Array, .Inner = &ScriptType<Item>::Info};

    /// A null that Item cannot hold becomes its zero; a NaN, which JSON makes null, does not.
    static bool Read(const Value& value, List& result) {
        ValueList items;
        if (!ReadItems(value, items, !std::is_same_v<Item, Value>))
            return false;
        result.reserve(items.size());
        for (const Value& item : std::as_const(items)) {
            Item typed{};
            if (!ScriptType<Item>::Read(item, typed) && !item.IsNull())
                return false;
            result.push_back(std::move(typed));
        }
        return true;
    }
};

/// `function` is the name of the called function as scripts know it, or empty.
[[noreturn]] void ThrowArgumentMismatch(const ScriptTypeInfo& type, const Value& value, size_t index,
                                        const QString& function = {});
/// Throws the ScriptOptionException of a function or of a part that a copy could not hold; describes the rest.
QString DescribeOrRefuse(const ScriptTypeInfo& type, const Value& value, const QString& name);
/// A ScriptOptionException for a function or a part that a copy could not hold, else the legacy mismatch.
[[noreturn]] void ThrowPropertyMismatch(const ScriptTypeInfo& type, const Value& value, const QString& name);
[[noreturn]] void ThrowPropertyMismatches(const QStringList& mismatches);

} // namespace ScriptDetail

template <class T>
struct ScriptType<std::vector<T>> : ScriptDetail::ListType<std::vector<T>> {};

template <class T>
struct ScriptType<QList<T>> : ScriptDetail::ListType<QList<T>> {};

/// Throws an ArgumentException that calls the value `name`. Looking into a live handle needs the script thread.
template <class T>
T FromScript(const Value& value, QAnyStringView name = u"value") {
    T result{};
    if (!ScriptType<T>::Read(value, result))
        ScriptDetail::ThrowPropertyMismatch(ScriptType<T>::Info, value, name.toString());
    return result;
}

} // namespace Korvid
