#include "script_api/registry/CustomizingRegistryService.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

std::vector<ScriptModule> CustomizingRegistryService::ProvidedInterfaces() {
    return {{.Name = u"registry"_s,
             .Versions = {u"v1"_s, u"vExperimental"_s},
             .Wrapper = u":/script_api/registry/registry.js"_s,
             .Methods = {{"SetCallback", this, &CustomizingRegistryService::SetCallback}}}};
}

void CustomizingRegistryService::SetCallback(JsObjectPtr callback) {
    const std::scoped_lock lock(mutex_);
    callback_ = std::move(callback);
}

JsObjectPtr CustomizingRegistryService::Callback() const {
    const std::scoped_lock lock(mutex_);
    return callback_;
}

// Without a callback the module was never registered, so there is nothing to run or to forget.
Task<> CustomizingRegistryService::PerformInitializationAsync() {
    const JsObjectPtr callback = Callback();
    if (!callback)
        co_return;
    // The count is read again each time: an initialization may register another one.
    for (int index = 0;; ++index) {
        const int count = int((co_await callback->CallSynchronousPropertyAsync(u"initializationCount"_s)).AsDouble());
        if (index >= count)
            break;
        try {
            co_await WithTimeout(callback->CallAsyncPropertyAsync(u"performInitialization"_s, {index}),
                                 InitializationLimit);
        } catch (const TimeoutException&) {
            Log::LogWarn("The package's initialization {} of {} has not finished within {} s; the start goes on "
                         "without waiting for it.",
                         index + 1, count, InitializationLimit.count());
        }
    }
}

// The module's object goes with its engine, which the reset ends: until the next engine registers the module again,
// or if it never does, an initialization or a further reset must not call into the engine that went.
Task<> CustomizingRegistryService::ResetAsync() {
    JsObjectPtr callback;
    {
        const std::scoped_lock lock(mutex_);
        callback = std::exchange(callback_, nullptr);
    }
    if (callback)
        co_await callback->CallSynchronousPropertyAsync(u"clearRegistry"_s);
}

} // namespace Korvid
