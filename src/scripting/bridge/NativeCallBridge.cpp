#include "scripting/bridge/NativeCallBridge.h"

#include "foundation/logging/Log.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/ValueConverter.h"
#include "scripting/objects/JsObject.h"
#include "scripting/runtime/ScriptLimits.h"
#include "scripting/runtime/ScriptSource.h"

#include <QScopedValueRollback>
#include <QVarLengthArray>

namespace Korvid {
namespace {

void Validate(const ScriptModule& module) {
    if (module.Name.isEmpty() || module.Versions.isEmpty())
        throw ArgumentException(u"Api Version or name cannot be null."_s);
    QSet<QString> names;
    for (const ScriptMethod& method : module.Methods) {
        if (method.Name.isEmpty() || names.contains(method.Name))
            throw ArgumentException(Format("The methods of '{}' need distinct names: '{}'", module.Name, method.Name));
        names.insert(method.Name);
    }
}

/// How bridge.js describes an argument in the call frame.
enum class ArgumentKind { Other, Undefined, Null, False, True, Number, String };

bool IsSynchronousResult(const Value& result) {
    if (result.IsList())
        return std::ranges::all_of(result.AsList(), IsSynchronousResult);
    return result.IsNullOrUndefined() || result.IsString() || result.IsNumber() || result.IsBool();
}

} // namespace

NativeCallBridge::NativeCallBridge(ScriptRuntime& runtime, ValueConverter& values, std::shared_ptr<EngineLink> link)
    : runtime_(runtime), values_(values), link_(std::move(link)) {
    const JSValueRef callHost =
        runtime_.MakeFunction([this](std::span<const JSValueRef> arguments, JSValueRef& thrown) -> JSValueRef {
            try {
                return CallNativeMethod(arguments);
            } catch (...) {
                thrown = values_.ToScriptError(std::current_exception());
                return nullptr;
            }
        });
    const JSValueRef bridge = runtime_.Call(runtime_.RunEmbeddedScript(u"bridge.js"_s), {callHost});
    publishModule_ = runtime_.KeepProperty(bridge, u"publishModule");
    frame_ = runtime_.AsNumbers(runtime_.KeepProperty(bridge, u"frame"));
    numberResult_ = runtime_.KeepProperty(bridge, u"numberResult");
}

void NativeCallBridge::RegisterInterface(const ScriptModule& module) {
    thread_.Check();
    Validate(module);
    const QString key = module.Name + u'/' + module.Versions.first();
    if (moduleKeys_.contains(key))
        throw ArgumentException(Format("The api '{}' is already registered", key));
    const JSValueRef ownScript = CompileOwnScript(module);

    Log::LogTrace("Registering the script module '{}'", key);
    moduleKeys_.insert(key);
    const ValueMap description{{"name", module.Name},
                               {"versions", module.Versions},
                               {"methods", AddMethods(module)},
                               {"isWrapped", !module.Wrapper.isEmpty()},
                               {"options", module.Options}};
    runtime_.Call(publishModule_, {values_.ToScript(description), ownScript});
}

JSValueRef NativeCallBridge::CompileOwnScript(const ScriptModule& module) {
    const QString& path = module.Wrapper.isEmpty() ? module.AddOn : module.Wrapper;
    if (path.isEmpty())
        return values_.ToScript(Value::Undefined());
    // The head shares the script's first line, so that stacks show the right line numbers.
    return runtime_.RunScript(u"(function (exports, global, argumentError) { "_s + ReadScriptFile(path) + u"\n})"_s,
                              path);
}

ValueList NativeCallBridge::AddMethods(const ScriptModule& module) {
    ValueList descriptions;
    for (const auto& [name, function] : module.Methods) {
        descriptions.append(ValueMap{{"id", static_cast<int>(methods_.size())},
                                     {"name", name},
                                     {"parameterCount", static_cast<int>(function.ParameterCount())},
                                     {"isAsync", function.IsAsync()}});
        // Scripts know it with its first letter in lower case, as bridge.js publishes it.
        methods_.push_back(function.Named(name.first(1).toLower() + name.sliced(1)));
    }
    return descriptions;
}

JSValueRef NativeCallBridge::CallNativeMethod(std::span<const JSValueRef> hostArguments) {
    const QScopedValueRollback nesting(nestedCalls_, nestedCalls_ + 1);
    if (nestedCalls_ > ScriptLimits::MaxNestedNativeCalls)
        throw InvalidOperationException(u"Calls between the script and native code are nested too deeply."_s);
    // Converting an object runs a script, which may call a method and write the frame again.
    QVarLengthArray<double, 32> frame(frame_.begin(), frame_.end());
    const double id = frame[0];
    if (hostArguments.empty() || !(id >= 0 && id < static_cast<double>(methods_.size())))
        throw ArgumentException(u"Invalid argument."_s);
    const NativeFunction& method = methods_[static_cast<size_t>(id)];
    if (!takesCalls_) {
        // The generation is being reset: its work ends here, as it would a moment later with its context.
        if (!std::exchange(loggedIgnoredCall_, true))
            Log::LogInfo("A script of the engine that is being reset called '{}'; this and its later calls are "
                         "ignored.",
                         method.Name());
        return values_.ToScript(Value::Undefined());
    }

    QVarLengthArray<Value, 8> arguments;
    for (const JSValueRef argument : hostArguments.subspan(1)) {
        const qsizetype slot = 2 + 2 * arguments.size();
        arguments.append(slot < frame.size() ? FromFrame(argument, frame[slot], frame[slot + 1])
                                             : values_.ToNative(argument));
    }

    if (frame[1] != 0) {
        CallNativeMethodAsync(method, arguments, JsObject::Attach(link_, hostArguments[0]));
        return values_.ToScript(Value::Undefined());
    }
    const Value result = method.Invoke(arguments);
    if (!IsSynchronousResult(result))
        throw NotSupportedException(u"The return parameters of the called function are not supported."_s);
    if (result.IsNumber()) {
        frame_[0] = result.AsDouble();
        return numberResult_;
    }
    return values_.ToScript(result);
}

Value NativeCallBridge::FromFrame(JSValueRef argument, double kind, double number) {
    switch (static_cast<ArgumentKind>(kind)) {
    case ArgumentKind::Undefined:
        return {};
    case ArgumentKind::Null:
        return nullptr;
    case ArgumentKind::False:
        return false;
    case ArgumentKind::True:
        return true;
    case ArgumentKind::Number:
        return number;
    case ArgumentKind::String:
        return runtime_.ToText(argument);
    case ArgumentKind::Other:
        break;
    }
    return values_.ToNative(argument);
}

void NativeCallBridge::CallNativeMethodAsync(const NativeFunction& function, NativeFunction::Arguments arguments,
                                             JsObjectPtr continuation) {
    thread_.Check();
    const Task<Value> outcome = function.InvokeAsync(arguments);
    outcome.OnCompleted([this, outcome, continuation = std::move(continuation)](const std::exception_ptr&) {
        continuation->Link()->Thread()->Post([this, outcome, continuation] {
            // This bridge lives exactly as long as the generation of its handles.
            if (continuation->IsAlive())
                Settle(*continuation, outcome);
        });
    });
}

void NativeCallBridge::Settle(const IJsObject& continuation, const Task<Value>& outcome) {
    thread_.Check();
    std::exception_ptr error;
    try {
        return CallContinuation(continuation, u"resolve", values_.ToScript(outcome.Result()));
    } catch (...) {
        error = std::current_exception();
    }
    try {
        CallContinuation(continuation, u"reject", values_.ToScriptError(error));
    } catch (...) {
        Log::LogFatalException(std::current_exception(),
                               u"JS continuation could not be triggered (even as exception fallback)"_s, false);
        Log::LogFatalException(error, u"Original error that triggered JS continuation fallback"_s, true);
    }
}

void NativeCallBridge::CallContinuation(const IJsObject& continuation, QStringView name, JSValueRef argument) {
    const JSObjectRef self = runtime_.AsObject(continuation.Unwrap());
    runtime_.Call(runtime_.GetProperty(self, name), self, {&argument, 1});
}

} // namespace Korvid
