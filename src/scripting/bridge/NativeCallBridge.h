#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/runtime/ScriptRuntime.h"

#include <QSet>

#include <deque>

namespace Korvid {

class ValueConverter;

/// Publishes modules and carries the scripts' calls to their methods, and results and errors back. Script thread.
class NativeCallBridge {
public:
    NativeCallBridge(ScriptRuntime& runtime, ValueConverter& values, std::shared_ptr<EngineLink> link);

    void RegisterInterface(const ScriptModule& module);

    /// Every later call of a method is ignored: see ICustomizingEngine::StopTakingCallsAsync.
    void StopTakingCalls() { takesCalls_ = false; }

    /// Starts `function`, and later calls `resolve` or `reject` of `continuation` with its outcome.
    void CallNativeMethodAsync(const NativeFunction& function, NativeFunction::Arguments arguments,
                               JsObjectPtr continuation);

private:
    JSValueRef CompileOwnScript(const ScriptModule& module);
    ValueList AddMethods(const ScriptModule& module);

    /// `hostArguments` are the continuation or null and one value for each parameter, and `frame_` says the rest.
    JSValueRef CallNativeMethod(std::span<const JSValueRef> hostArguments);
    /// An argument as the frame describes it: `number` is its value when it is a number.
    Value FromFrame(JSValueRef argument, double kind, double number);
    void Settle(const IJsObject& continuation, const Task<Value>& outcome);
    void CallContinuation(const IJsObject& continuation, QStringView name, JSValueRef argument);

    ThreadAffinity thread_;
    ScriptRuntime& runtime_;
    ValueConverter& values_;
    const std::shared_ptr<EngineLink> link_;
    JSValueRef publishModule_;
    /// Written by bridge.js before each call: the method, the mode and the kinds of the first arguments; and by the
    /// host with a number that a method returns, which it gives as `numberResult_`.
    std::span<double> frame_;
    JSValueRef numberResult_;

    QSet<QString> moduleKeys_;
    /// A deque, because a running method may register further ones.
    std::deque<NativeFunction> methods_;
    int nestedCalls_ = 0;
    bool takesCalls_ = true;
    bool loggedIgnoredCall_ = false;
};

} // namespace Korvid
