#pragma once

#include "scripting/modules/ScriptModule.h"

namespace Korvid {

class CallbackRegistry;
class NativeCallBridge;

/// The module engine_internal/v1, through which callbacks.js calls native functions and reports how promises settled.
/// Script thread.
class EngineInternalModule {
public:
    EngineInternalModule(CallbackRegistry& callbacks, NativeCallBridge& bridge)
        : callbacks_(callbacks), bridge_(bridge) {}

    ScriptModule Table();

private:
    void RegisterJavaScriptTaskCompletion(const QString& uniqueId, const Value& result);
    void RegisterJavaScriptFailedTaskCompletion(const QString& uniqueId, const Value& error);
    void CallCallbackAsync(const QString& id, const JsObjectPtr& continuation, const ValueList& arguments);
    Value CallCallback(const QString& id, const ValueList& arguments);

    std::shared_ptr<NativeFunction> FindCallback(const QString& id, const ValueList& arguments);

    CallbackRegistry& callbacks_;
    NativeCallBridge& bridge_;
};

} // namespace Korvid
