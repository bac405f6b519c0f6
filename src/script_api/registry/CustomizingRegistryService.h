#pragma once

#include "packages/IJsEngineInitialization.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/IJsObject.h"

#include <chrono>
#include <mutex>

namespace Korvid {

/// The script module "registry/v1" (also "registry/vExperimental"): the package's add-ons by service, which the
/// module keeps in the engine itself. The native side runs the add-ons' initializations once the package's code has
/// run, and forgets the services at a reset. Any thread.
class CustomizingRegistryService final : public ICustomizationInterfaceProvider,
                                         public IJsObjectRegistryImplementer,
                                         public IJsEngineInitialization {
public:
    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// The module's object with "clearRegistry" and "performInitialization"; replaces an earlier one.
    void SetCallback(JsObjectPtr callback);

    /// The longest that the start waits for one of the package's initializations. One that never ends would hold the
    /// client on its start for good; it goes on after this, unwaited.
    static constexpr std::chrono::seconds InitializationLimit{30};

    /// Ends when every initialization has run, or has taken InitializationLimit; those that fail are only logged.
    Task<> PerformInitializationAsync() override;
    /// Forgets which add-ons serve which service, and the module's object: the engine goes after a reset.
    Task<> ResetAsync() override;
    Task<> ResetForHotReloadAsync() override { return {}; }

private:
    JsObjectPtr Callback() const;

    mutable std::mutex mutex_;
    JsObjectPtr callback_;
};

} // namespace Korvid
