#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Executor.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

class ICustomizationInterfaceProvider;

/// The script engine as the rest of the client sees it. Any thread may call it; its work runs on the script thread in
/// the order of the calls, and at once when the caller is that thread.
///
/// A script that throws fails an operation with a JavaScriptException.
class ICustomizingEngine {
public:
    virtual ~ICustomizingEngine() = default;

    /// The thread "js". It is the same for every generation of the engine, so a service may keep its state there, and
    /// a coroutine that a reset overtakes goes on and finds its handles failing.
    virtual const std::shared_ptr<Executor>& ScriptThread() const = 0;

    /// Completes when the present generation has loaded its own scripts.
    virtual Task<> Started() const = 0;

    virtual Task<> LoadCodeAsync(QString code) = 0;
    /// Other work goes on while the script is fetched: from a development server, if the path begins with "http:".
    virtual Task<> LoadCodeFromFileAsync(QString path) = 0;
    /// Runs `code` and gives its completion value; if that is a promise, what it settles with.
    virtual Task<Value> EvaluateAsync(QString code) = 0;

    /// Publishes the provider's modules until the next reset. The engine holds the provider weakly.
    virtual Task<> RegisterInterfacesAsync(std::shared_ptr<ICustomizationInterfaceProvider> provider) = 0;
    /// The providers registered since the last reset, in that order.
    virtual std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>
    GetRegisteredInterfacesImplementations() const = 0;

    /// A new script object for each record, in a few trips that the encoding of the next overlaps. Undefined members
    /// are left out.
    virtual Task<std::vector<JsObjectPtr>> CreateJsObjectsAsync(std::vector<ValueMap> records) = 0;
    virtual Task<JsObjectPtr> CreateJsObjectAsync(ValueMap values) = 0;
    virtual Task<JsObjectPtr> CreateJsArrayAsync(ValueList values) = 0;

    /// From here on the present generation's calls of module methods do nothing: one that returns a value gives
    /// undefined, an asynchronous one never settles, and the first is logged at Info. A reset closes the generation so
    /// before it clears what scripts registered, since script work that is still under way would otherwise register
    /// again in between; the next generation takes calls again.
    virtual Task<> StopTakingCallsAsync() = 0;
    /// Replaces the context by a fresh one, without modules or package code. Waits for promises fail, handles stop
    /// working, and a script that does not end is terminated. Refused on the script thread.
    virtual Task<> ResetEngineAsync() = 0;

    /// Frees what scripts no longer reach, with what it holds outside the script heap. For a moment of rest: it takes
    /// the script thread for some milliseconds.
    virtual Task<> CollectGarbageAsync() = 0;

    /// Whether console.log writes long messages in full.
    virtual bool AllowVerboseLogging() const = 0;
    virtual void SetAllowVerboseLogging(bool allow) = 0;

    /// Raised on the thread that asks for a reset, before anything is torn down. Work that is under way can still
    /// yield handles of the old generation after this; IJsObject::IsAlive() tells them apart.
    Event<> EngineResetOccurred;
};

} // namespace Korvid
