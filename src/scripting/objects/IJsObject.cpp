#include "scripting/objects/IJsObject.h"

#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/UnrepresentableValue.h"
#include "scripting/runtime/ScriptLimits.h"

#include <cmath>

namespace Korvid {
namespace {

Value ToPlain(const Value& value, int depth, int& budget) {
    if (--budget < 0)
        throw ArgumentException(u"The value is too large."_s);
    const JsObjectPtr object = AsJsObject(value);
    if (!object || object->IsFunction())
        return value;
    if (depth == ScriptLimits::MaxDepth)
        throw ArgumentException(u"The value contains itself or is nested too deeply."_s);

    if (object->IsArray()) {
        ValueList items = object->ToArray();
        for (Value& item : items)
            item = ToPlain(item, depth + 1, budget);
        return items;
    }
    ValueMap members;
    for (const auto& [name, member] : object->ToDictionary())
        members.Set(name, ToPlain(member, depth + 1, budget));
    return members;
}

template <class T>
Task<T> RefuseAsync(const QString& message) {
    return Task<T>::FromException(std::make_exception_ptr(NotSupportedException(message)));
}

} // namespace

bool IJsObject::IsAlive() const {
    return !link_ || link_->IsAlive();
}

Value IJsObject::ToPlainValue() const {
    int budget = ScriptLimits::MaxValues;
    return ToPlain(Self(), 0, budget);
}

JsObjectPtr IJsObject::GetOrEmpty(QAnyStringView name) const {
    return GetOr<JsObjectPtr>(name, CachedJsObject::Empty());
}

Value IJsObject::WrittenProperty(QAnyStringView name) const {
    Value value = GetProperty(name);
    if (!value.IsNullOrUndefined() || !IsSnapshot())
        return value;
    const Value written = GetPropertyAsWritten(name);
    return written.IsNumber() ? UnrepresentableValue::OfNonFinite(written.AsDouble()) : written;
}

Value IJsObject::GetPropertyAsGiven(QAnyStringView name) const {
    return UnrepresentableValue::AsGiven(GetPropertyAsWritten(name));
}

ValueMap IJsObject::MembersAsGiven() const {
    ValueMap members;
    for (const QString& name : GivenMemberNames())
        members.Set(name, GetPropertyAsGiven(name));
    return members;
}

QStringList IJsObject::GivenMemberNames() const {
    return ToDictionary().Keys();
}

bool IJsObject::TryGetValue(QAnyStringView name, Value& value) const {
    value = GetProperty(name);
    return !value.IsUndefined();
}

template <class Read>
auto IJsObject::ReadAsync(Read read) const {
    const std::shared_ptr<Executor> thread = IsSnapshot() ? Executor::Current() : link_->Thread();
    return thread->InvokeAsync([self = Self(), read = std::move(read)] { return read(*self); });
}

Task<Value> IJsObject::GetPropertyAsync(QString name) const {
    return ReadAsync([name](const IJsObject& self) { return self.GetProperty(name); });
}

Task<ValueList> IJsObject::ToArrayAsync(CancellationToken token) const {
    return ReadAsync([token](const IJsObject& self) { return self.ToArray(token); });
}

Task<JsObjectPtr> IJsObject::GetAsCachedObjectAsync() const {
    return ReadAsync([](const IJsObject& self) { return self.GetAsCachedObject(); });
}

template <class Write>
auto IJsObject::WriteAsync(Write write) const {
    if (IsSnapshot())
        return RefuseAsync<std::invoke_result_t<Write, ValueConverter&, JSValueRef>>(
            u"A snapshot cannot be changed."_s);
    return link_->Thread()->InvokeAsync(
        [self = Self(), write = std::move(write)] { return write(self->link_->Engine().Values(), self->Unwrap()); });
}

Task<> IJsObject::SetPropertyAsync(QString name, Value value) const {
    return WriteAsync(
        [name, value](ValueConverter& values, JSValueRef self) { values.SetProperty(self, name, value); });
}

Task<bool> IJsObject::RemovePropertyAsync(QString name) const {
    return WriteAsync([name](ValueConverter& values, JSValueRef self) { return values.RemoveProperty(self, name); });
}

Task<Value> IJsObject::CallAsyncThisAsync(ValueList arguments) const {
    return CallAsync(std::nullopt, std::move(arguments), true);
}

Task<Value> IJsObject::CallSynchronousThisAsync(ValueList arguments) const {
    return CallAsync(std::nullopt, std::move(arguments), false);
}

Task<Value> IJsObject::CallAsyncPropertyAsync(QString methodName, ValueList arguments) const {
    return CallAsync(std::move(methodName), std::move(arguments), true);
}

Task<Value> IJsObject::CallSynchronousPropertyAsync(QString methodName, ValueList arguments) const {
    return CallAsync(std::move(methodName), std::move(arguments), false);
}

Task<Value> IJsObject::CallAsync(std::optional<QString> methodName, ValueList arguments, bool awaitPromise) const {
    if (!link_)
        return RefuseAsync<Value>(u"The object does not come from a script."_s);
    return link_->Thread()->InvokeAsync([self = Self(), methodName, arguments, awaitPromise]() mutable {
        JsCustomizingEngine& engine = self->link_->Engine();
        // Native functions among the arguments must not be kept alive by a pending call.
        const JSValueRef result = engine.CallFunction(*self, methodName, std::exchange(arguments, {}));
        return awaitPromise ? engine.AwaitResultAsync(result) : TaskFromResult(engine.Values().ToNative(result));
    });
}

JsObjectPtr AsJsObject(const Value& value) {
    return value.IsHandle() ? value.AsHandle<IJsObject>() : nullptr;
}

Task<Value> SnapshotAsync(Value value) {
    if (const JsObjectPtr object = AsJsObject(value))
        co_return co_await object->GetAsCachedObjectAsync();
    co_return value;
}

} // namespace Korvid
