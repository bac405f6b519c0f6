#include "scripting/bridge/CallbackRegistry.h"

#include "scripting/bridge/EngineLink.h"
#include "scripting/modules/NativeFunction.h"

namespace Korvid {

CallbackRegistry::CallbackRegistry(ScriptRuntime& runtime) : runtime_(runtime) {
    const JSValueRef helpers = runtime_.RunEmbeddedScript(u"callbacks.js"_s);
    wrapDelegate_ = runtime_.KeepProperty(helpers, u"wrapDelegate");
    attachToPromise_ = runtime_.KeepProperty(helpers, u"attachToPromise");
    // A script that was terminated after an await leaves the promise that a native caller awaits pending for ever, and
    // which one that is cannot be told: a page would never come. Each wait fails instead; one that was not stuck
    // fails too, but its script was cut short somewhere as well.
    runtime_.SetRunLimitHandler([this](const std::exception_ptr& error) { FailWaits(error); });
}

CallbackRegistry::~CallbackRegistry() {
    FailWaits(std::make_exception_ptr(EngineLink::ShutDownError()));
}

void CallbackRegistry::FailWaits(const std::exception_ptr& error) {
    for (const auto& [id, wait] : std::exchange(waits_, {}))
        wait.TrySetException(error);
}

JSValueRef CallbackRegistry::WrapDelegate(const std::shared_ptr<NativeFunction>& function) {
    thread_.Check();
    if (delegates_.size() >= nextSweepSize_)
        SweepDelegates();
    const auto [entry, isNew] = delegateIds_.try_emplace(function);
    if (isNew)
        delegates_.insert(entry->second = NewId(), function);
    return runtime_.Call(
        wrapDelegate_, {runtime_.MakeText(entry->second), JSValueMakeBoolean(runtime_.Context(), function->IsAsync())});
}

std::shared_ptr<NativeFunction> CallbackRegistry::GetCallback(const QString& id) {
    thread_.Check();
    const auto found = delegates_.constFind(id);
    if (found != delegates_.cend()) {
        if (std::shared_ptr<NativeFunction> function = found->lock())
            return function;
        SweepDelegates();
    }
    // Its owner let it go, as a page does with its functions when it closes: the script holds on to it for longer.
    throw ObjectDisposedException(Format("This function of the client can no longer be called: what it belonged to, "
                                         "such as the page that handed it out, is gone (callback {}).",
                                         id));
}

std::optional<Task<Value>> CallbackRegistry::AttachToPromiseAsync(JSValueRef promise) {
    thread_.Check();
    if (!JSValueIsObject(runtime_.Context(), promise))
        return std::nullopt;

    // The wait must exist first: a settled promise reports before the call below returns.
    const QString id = NewId();
    Task<Value> result = waits_[id].GetSoleTask();
    try {
        if (JSValueToBoolean(runtime_.Context(), runtime_.Call(attachToPromise_, {promise, runtime_.MakeText(id)}))) {
            runtime_.ForgetRejection(promise);
            return result;
        }
    } catch (...) {
        waits_.erase(id);
        throw;
    }
    waits_.erase(id);
    return std::nullopt;
}

std::optional<TaskCompletionSource<Value>> CallbackRegistry::TakeWait(const QString& id) {
    thread_.Check();
    auto entry = waits_.extract(id);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void CallbackRegistry::SweepDelegates() {
    delegates_.removeIf([](const auto& entry) { return entry.value().expired(); });
    std::erase_if(delegateIds_, [](const auto& entry) { return entry.first.expired(); });
    // Doubling keeps the cost of sweeping constant for each function that is added.
    nextSweepSize_ = 2 * delegates_.size() + 64;
}

} // namespace Korvid
