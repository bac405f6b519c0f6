#include "script_api/registry/CustomizingRegistryService.h"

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
    if (const JsObjectPtr callback = Callback())
        co_await callback->CallAsyncPropertyAsync(u"performInitialization"_s);
}

Task<> CustomizingRegistryService::ResetAsync() {
    if (const JsObjectPtr callback = Callback())
        co_await callback->CallSynchronousPropertyAsync(u"clearRegistry"_s);
}

} // namespace Korvid
