#pragma once

#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

struct OpaqueJSValue;

namespace Korvid {

class EngineLink;

/// NotSupported stands for a function.
enum class JsObjectType { Object, Array, NotSupported };

/// A script object, array or function in native hands. Any thread may hold and drop it, also after its engine is gone.
///
/// A handle is either live or a snapshot (CachedJsObject). The `...Async` operations work on both from any thread.
/// The other reads work on a snapshot from any thread, but on a live handle only on the script thread, as inside a
/// module method; elsewhere they throw, because nobody may block on that thread. So to read on another thread, take a
/// snapshot first:
///
///     const JsObjectPtr props = co_await live->GetAsCachedObjectAsync();
///     title_ = props->Get<QString>("title");
///     isEnabled_ = props->GetOr("enabled", true);
///     onPressed_ = props->Get<JsObjectPtr>("onPressedAsync");
///     ...
///     co_await onPressed_->CallAsyncThisAsync({id_});
///
/// Values come out as undefined, null, bool, double, text, DateTime, URI or another handle. A part that a snapshot
/// cannot hold (a BigInt, a cycle, too deep a nesting) is an UnrepresentableValue, which the typed reads refuse with
/// the option's name, as they refuse a function read as an object. After a reset of the engine, whatever needs the
/// script thread fails with an ObjectDisposedException.
class IJsObject : public IScriptHandle, public std::enable_shared_from_this<IJsObject> {
public:
    JsObjectType Type() const { return type_; }
    bool IsArray() const { return type_ == JsObjectType::Array; }
    bool IsFunction() const override { return type_ == JsObjectType::NotSupported; }

    /// Whether the engine generation that this came from is still the current one.
    bool IsAlive() const;

    /// Undefined for a missing property.
    virtual Value GetProperty(QAnyStringView name) const = 0;
    /// As GetProperty, but a NaN or an infinity stays that number where a snapshot holds null, as JSON does: for the
    /// readers that must tell a number that is no number from a missing one.
    virtual Value GetPropertyAsWritten(QAnyStringView name) const { return GetProperty(name); }
    /// As GetProperty for a reader that judges the value's kind itself, and takes null or undefined for a member not
    /// given: a NaN, an infinity, a symbol or an invalid Date, which a snapshot holds as null or undefined, comes as
    /// its UnrepresentableValue, which such a reader refuses as a value of the wrong kind.
    Value GetPropertyAsGiven(QAnyStringView name) const;
    virtual bool HasMember(QAnyStringView name) const = 0;
    /// Throws InvalidOperationException for anything but an array.
    virtual ValueList ToArray(const CancellationToken& token = {}) const = 0;
    /// As ToArray for a reader that judges each item's kind itself: an item that a snapshot holds as null or undefined
    /// by the rules of JSON (a NaN, an infinity, a symbol or an invalid Date) is its UnrepresentableValue.
    virtual ValueList ItemsAsGiven() const { return ToArray(); }
    /// The own properties that are not undefined. An array gives its indices and "length".
    virtual ValueMap ToDictionary() const = 0;
    /// As ToDictionary for a reader that takes a member's value as the script gave it: a member that JSON makes null
    /// or leaves out (a NaN, an infinity, a symbol, an invalid Date) is there as its UnrepresentableValue.
    ValueMap MembersAsGiven() const;
    /// A null text, and a line in the log, when the object has no JSON form.
    virtual QString ToJson() const = 0;
    /// The whole tree as lists and maps, in which only functions remain handles.
    Value ToPlainValue() const;
    /// A function cannot be copied and gives itself.
    virtual JsObjectPtr GetAsCachedObject() const = 0;

    /// A property as one of the types in FromScript.h; throws ArgumentException when it is something else.
    template <class T>
    T Get(QAnyStringView name) const {
        return FromScript<T>(TypedProperty<T>(name), name);
    }

    /// As Get, with a default for null and undefined.
    template <class T>
    T GetOr(QAnyStringView name, T fallback) const {
        const Value value = TypedProperty<T>(name);
        return value.IsNullOrUndefined() ? std::move(fallback) : FromScript<T>(value, name);
    }

    /// Never empty: an object without members stands in for null and undefined, as in `element->GetOrEmpty("props")`.
    JsObjectPtr GetOrEmpty(QAnyStringView name) const;

    /// Reads several properties, as in `GetProperties("id", id, "count", count)`, and reports all mismatches at once.
    template <class... NamesAndTargets>
    void GetProperties(NamesAndTargets&&... namesAndTargets) const {
        QStringList mismatches;
        ReadEach(mismatches, namesAndTargets...);
        if (!mismatches.isEmpty())
            ScriptDetail::ThrowPropertyMismatches(mismatches);
    }

    /// Tells whether the property is defined; null is.
    bool TryGetValue(QAnyStringView name, Value& value) const;

    Task<Value> GetPropertyAsync(QString name) const;
    Task<ValueList> ToArrayAsync(CancellationToken token = {}) const;
    Task<JsObjectPtr> GetAsCachedObjectAsync() const;

    // A snapshot refuses these. An index is a name like any other.
    Task<> SetPropertyAsync(QString name, Value value) const;
    /// Tells whether there was such a property.
    Task<bool> RemovePropertyAsync(QString name) const;

    /// Calls this function and, if it returns a promise, waits for that.
    Task<Value> CallAsyncThisAsync(ValueList arguments = {}) const;
    /// Calls this function. A promise comes back as a handle.
    Task<Value> CallSynchronousThisAsync(ValueList arguments = {}) const;
    /// The same for a member function. A snapshot calls that of the object it was taken from.
    Task<Value> CallAsyncPropertyAsync(QString methodName, ValueList arguments = {}) const;
    Task<Value> CallSynchronousPropertyAsync(QString methodName, ValueList arguments = {}) const;

    /// For the engine, on the script thread: the script's own object.
    virtual const OpaqueJSValue* Unwrap() const = 0;
    /// For the engine. Empty for a snapshot that native code made up.
    const std::shared_ptr<EngineLink>& Link() const { return link_; }

protected:
    IJsObject(std::shared_ptr<EngineLink> link, JsObjectType type) : link_(std::move(link)), type_(type) {}

    virtual bool IsSnapshot() const = 0;
    /// The names of ToDictionary, and of the members that a snapshot holds as undefined only because JSON omits them.
    virtual QStringList GivenMemberNames() const;
    JsObjectPtr Self() const { return std::const_pointer_cast<IJsObject>(shared_from_this()); }

private:
    /// What a typed read sees, so that it refuses a value that a snapshot holds as null or undefined by the rules of
    /// JSON, a NaN, an infinity, a symbol or an invalid Date, as what it is. A read of any value takes it as JSON does.
    template <class T>
    Value TypedProperty(QAnyStringView name) const {
        if constexpr (std::is_same_v<T, Value>)
            return GetProperty(name);
        else
            return WrittenProperty(name);
    }
    Value WrittenProperty(QAnyStringView name) const;

    void ReadEach(QStringList&) const {}

    template <class T, class... Rest>
    void ReadEach(QStringList& mismatches, QAnyStringView name, T& target, Rest&... rest) const {
        const Value value = TypedProperty<T>(name);
        if (T typed{}; ScriptType<T>::Read(value, typed))
            target = std::move(typed);
        else
            mismatches.append(ScriptDetail::DescribeOrRefuse(ScriptType<T>::Info, value, name.toString()));
        ReadEach(mismatches, rest...);
    }

    template <class Read>
    auto ReadAsync(Read read) const;
    template <class Write>
    auto WriteAsync(Write write) const;
    Task<Value> CallAsync(std::optional<QString> methodName, ValueList arguments, bool awaitPromise) const;

    std::shared_ptr<EngineLink> link_;
    JsObjectType type_;
};

/// Empty when the value is no handle.
JsObjectPtr AsJsObject(const Value& value);

/// Makes any result of a script readable on every thread: a handle gives its snapshot, the rest stays as it is.
Task<Value> SnapshotAsync(Value value);

} // namespace Korvid
