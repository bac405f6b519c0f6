#include "scripting/bridge/ValueConverter.h"

#include "scripting/bridge/CallbackRegistry.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/SnapshotReader.h"
#include "scripting/bridge/ValueEncoder.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/errors/NativeEnd.h"
#include "scripting/modules/NativeFunction.h"
#include "scripting/objects/JsObject.h"
#include "scripting/objects/UnrepresentableValue.h"
#include "scripting/runtime/ScriptLimits.h"

namespace Korvid {
namespace {

[[noreturn]] void ThrowUnsupportedType() {
    throw ArgumentException(u"unsupported type"_s);
}

} // namespace

ValueConverter::ValueConverter(ScriptRuntime& runtime, CallbackRegistry& callbacks, std::shared_ptr<EngineLink> link)
    : runtime_(runtime), callbacks_(callbacks), link_(std::move(link)) {
    const JSValueRef helpers = runtime_.RunEmbeddedScript(u"values.js"_s);
    classify_ = runtime_.KeepProperty(helpers, u"classify");
    decode_ = runtime_.KeepProperty(helpers, u"decode");
    deleteProperty_ = runtime_.KeepProperty(helpers, u"deleteProperty");
    objectToJson_ = runtime_.KeepProperty(helpers, u"objectToJson");
    ownPropertyNames_ = runtime_.KeepProperty(helpers, u"ownPropertyNames");
    serializeObject_ = runtime_.KeepProperty(helpers, u"serializeObject");
    setProperty_ = runtime_.KeepProperty(helpers, u"setProperty");
    wrapException_ = runtime_.KeepProperty(helpers, u"wrapException");
}

Value ValueConverter::ToNative(JSValueRef value) {
    const JSContextRef context = runtime_.Context();
    switch (JSValueGetType(context, value)) {
    case kJSTypeUndefined:
        return {};
    case kJSTypeNull:
        return nullptr;
    case kJSTypeBoolean:
        return JSValueToBoolean(context, value);
    case kJSTypeNumber:
        return JSValueToNumber(context, value, nullptr);
    case kJSTypeString:
        return runtime_.ToText(value);
    case kJSTypeObject:
        return ObjectToNative(value);
    case kJSTypeBigInt:
        return UnrepresentableValue::Make(UnrepresentableValue::What::BigInt);
    case kJSTypeSymbol:
        return UnrepresentableValue::Make(UnrepresentableValue::What::Symbol);
    default:
        ThrowUnsupportedType();
    }
}

Value ValueConverter::ObjectToNative(JSValueRef object) {
    const Value kind = ToNative(runtime_.Call(classify_, {object}));
    if (kind.IsUndefined())
        return JsObject::Attach(link_, object);
    if (kind.IsNull())
        ThrowUnsupportedType();
    if (kind.AsString() == u"I"_s)
        return UnrepresentableValue::Make(UnrepresentableValue::What::InvalidDate);
    if (kind.AsString() == u"R"_s)
        return UnrepresentableValue::Make(UnrepresentableValue::What::DateOutOfRange);
    const QString text = kind.AsString().sliced(1);
    return kind.AsString().startsWith(u'D') ? Value(DateTime::Parse(text)) : Value(ParseScriptUri(text));
}

JSValueRef ValueConverter::ToScript(const Value& value) {
    const JSContextRef context = runtime_.Context();
    if (value.IsUndefined())
        return JSValueMakeUndefined(context);
    if (value.IsNull())
        return JSValueMakeNull(context);
    if (value.IsBool())
        return JSValueMakeBoolean(context, value.AsBool());
    if (value.IsNumber())
        return runtime_.MakeNumber(value.AsDouble());
    if (value.IsString())
        return runtime_.MakeText(value.AsString());
    if (const JsObjectPtr object = AsJsObject(value); value.IsFunction() || (object && object->Link()))
        return AttachedToScript(value);
    return Decode(EncodeValue(value));
}

JSValueRef ValueConverter::AttachedToScript(const Value& handleOrFunction) {
    if (handleOrFunction.IsFunction()) {
        if (const auto function = handleOrFunction.AsFunction<NativeFunction>())
            return callbacks_.WrapDelegate(function);
    } else if (const JsObjectPtr object = AsJsObject(handleOrFunction)) {
        if (object->Link() != link_)
            throw EngineLink::ShutDownError();
        return object->Unwrap();
    } else if (const auto marker = UnrepresentableValue::Of(handleOrFunction)) {
        throw ArgumentException(Format("A value that is {} cannot be handed to a script.", marker->Description()));
    }
    throw ArgumentException(
        Format("argument type not supported for calls into JS: '{}'", NameOf(handleOrFunction.Kind())));
}

JSValueRef ValueConverter::Decode(const EncodedValue& encoded) {
    ProtectedValues attached(runtime_.Context());
    for (const Value& value : encoded.Attached)
        attached.Add(AttachedToScript(value));
    return runtime_.Call(decode_, {runtime_.MakeText(encoded.Json), runtime_.MakeText(encoded.Patches),
                                   runtime_.MakeArray(attached.All())});
}

JSValueRef ValueConverter::ToScriptError(const std::exception_ptr& error) noexcept {
    const JSValueRef message = runtime_.MakeText(MessageOf(error));
    try {
        const auto* scriptError = ExceptionAs<JavaScriptException>(error);
        // A cancellation that a script let pass holds that script's error.
        if (const auto* cancellation = ExceptionAs<OperationCanceledException>(error); !scriptError && cancellation)
            scriptError = ExceptionAs<JavaScriptException>(cancellation->InnerException());
        const Value stack = scriptError ? Value(scriptError->StackTrace()) : Value::Null();
        return runtime_.Call(wrapException_, {message, ToScript(stack), runtime_.MakeText(TransitionTypeOf(error))});
    } catch (...) {
        // No script can run when the stack is exhausted.
        return message;
    }
}

std::vector<JsObjectPtr> ValueConverter::CreateObjects(const EncodedValue& records, size_t count) {
    const JSValueRef array = Decode(records);
    std::vector<JsObjectPtr> objects;
    objects.reserve(count);
    for (unsigned index = 0; index < count; ++index)
        objects.push_back(JsObject::Attach(link_, runtime_.GetElement(array, index)));
    return objects;
}

ValueList ValueConverter::ToList(JSValueRef array, const CancellationToken& token) {
    token.ThrowIfCancellationRequested();
    const double length = runtime_.AsNumber(runtime_.GetProperty(array, u"length"));
    if (length > ScriptLimits::MaxValues)
        throw ArgumentException(u"The value is too large."_s);

    ValueList items;
    items.reserve(static_cast<qsizetype>(length));
    for (unsigned index = 0; index < length; ++index) {
        items.append(ToNative(runtime_.GetElement(array, index)));
        token.ThrowIfCancellationRequested();
    }
    return items;
}

ValueMap ValueConverter::ToMap(JSValueRef object) {
    ValueMap members;
    for (const Value& name : ToList(runtime_.Call(ownPropertyNames_, {object}))) {
        if (Value member = ToNative(runtime_.GetProperty(object, name.AsString())); !member.IsUndefined())
            members.Set(name.AsString(), std::move(member));
    }
    return members;
}

QString ValueConverter::ToJson(JSValueRef object) {
    return runtime_.AsText(runtime_.Call(objectToJson_, {object}));
}

Value ValueConverter::TakeSnapshot(JSValueRef object) {
    const JSValueRef serialized = runtime_.Call(serializeObject_, {object, runtime_.MakeNumber(ScriptLimits::MaxDepth),
                                                                   runtime_.MakeNumber(ScriptLimits::MaxValues)});
    return SnapshotReader(runtime_, link_, serialized).Read();
}

void ValueConverter::SetProperty(JSValueRef object, const QString& name, const Value& value) {
    runtime_.Call(setProperty_, {object, runtime_.MakeText(name), ToScript(value)});
}

bool ValueConverter::RemoveProperty(JSValueRef object, const QString& name) {
    return JSValueToBoolean(runtime_.Context(), runtime_.Call(deleteProperty_, {object, runtime_.MakeText(name)}));
}

QUrl ParseScriptUri(const QString& address) {
    QUrl uri(address);
    if (!uri.isValid())
        throw FormatException(u"The URL is not a valid URI."_s);
    return uri;
}

} // namespace Korvid
