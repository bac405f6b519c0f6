#pragma once

#include "scripting/bridge/CallbackRegistry.h"
#include "scripting/bridge/EngineInternalModule.h"
#include "scripting/bridge/NativeCallBridge.h"
#include "scripting/bridge/ValueConverter.h"

namespace Korvid {

/// One generation of the engine: a context with the base libraries, and the bridge into it. Script thread.
class JsCustomizingEngine {
public:
    /// See ScriptRuntime for `shouldInterrupt` and `runLimit`.
    JsCustomizingEngine(std::function<bool()> shouldInterrupt, std::chrono::milliseconds runLimit);
    /// Frees the context with everything in it, and fails the waits for its promises. No script may be running.
    ~JsCustomizingEngine();

    const std::shared_ptr<EngineLink>& Link() const { return link_; }
    ScriptRuntime& Runtime() { return runtime_; }
    ValueConverter& Values() { return values_; }
    NativeCallBridge& Bridge() { return bridge_; }

    /// Calls `target` itself, or the member of it that is named.
    JSValueRef CallFunction(const IJsObject& target, const std::optional<QString>& methodName,
                            const ValueList& arguments);
    /// What a promise settles with; any other value at once.
    Task<Value> AwaitResultAsync(JSValueRef result);

private:
    static ScriptRuntime& WithLibraries(ScriptRuntime& runtime);

    const std::shared_ptr<EngineLink> link_;
    ScriptRuntime runtime_;
    CallbackRegistry callbacks_{runtime_};
    ValueConverter values_{WithLibraries(runtime_), callbacks_, link_};
    NativeCallBridge bridge_{runtime_, values_, link_};
    EngineInternalModule internalModule_{callbacks_, bridge_};
};

} // namespace Korvid
