/*
 * Ties the runtime, the value conversion and the callback registry together for calls from native
 * code into scripts. Arguments are converted and the function or method is called; a result that
 * is a promise is awaited through the registry, and any other is converted at once.
 */
#include "scripting/bridge/JsCustomizingEngine.h"

#include "scripting/bridge/EngineLink.h"
#include "scripting/runtime/ProtectedValues.h"

namespace Korvid {

JsCustomizingEngine::JsCustomizingEngine(std::function<bool()> shouldInterrupt, std::chrono::milliseconds runLimit)
    : link_(std::make_shared<EngineLink>(*this)),
      runtime_(std::move(shouldInterrupt), runLimit,
               // Only a stop of the generation interrupts its scripts: what they were doing ends with it, quietly.
               std::make_exception_ptr(EngineLink::ShutDownError())) {
    bridge_.RegisterInterface(internalModule_.Table());
}

JsCustomizingEngine::~JsCustomizingEngine() {
    // Runs before the members are destroyed, so a handle released meanwhile finds the link dead
    // and leaves the runtime alone.
    link_->Disconnect();
}

ScriptRuntime& JsCustomizingEngine::WithLibraries(ScriptRuntime& runtime) {
    runtime.RunEmbeddedScript(u"base.js"_s);
    runtime.RunEmbeddedScript(u"libraries.js"_s);
    return runtime;
}

JSValueRef JsCustomizingEngine::CallFunction(const IJsObject& target, const std::optional<QString>& methodName,
                                             const ValueList& arguments) {
    // Keeps the converted arguments from being garbage collected while later ones are converted
    // and the method is looked up.
    ProtectedValues converted(runtime_.Context());
    for (const Value& argument : arguments)
        converted.Add(values_.ToScript(argument));
    // Without a method name the target itself is the function, called without a receiver.
    if (!methodName)
        return runtime_.Call(target.Unwrap(), nullptr, converted.All());

    const JSObjectRef self = runtime_.AsObject(target.Unwrap());
    const JSValueRef method = runtime_.GetProperty(self, *methodName);
    if (JSValueIsNull(runtime_.Context(), method) || JSValueIsUndefined(runtime_.Context(), method))
        throw ArgumentException(Format("property {} is null or undefined", *methodName));
    return runtime_.Call(method, self, converted.All());
}

Task<Value> JsCustomizingEngine::AwaitResultAsync(JSValueRef result) {
    if (std::optional<Task<Value>> settled = callbacks_.AttachToPromiseAsync(result))
        return std::move(*settled);
    return TaskFromResult(values_.ToNative(result));
}

} // namespace Korvid
