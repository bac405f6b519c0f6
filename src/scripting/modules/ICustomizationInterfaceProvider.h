#pragma once

#include <vector>

namespace Korvid {

struct ScriptModule;

/// A service that offers modules to scripts.
class ICustomizationInterfaceProvider {
public:
    virtual ~ICustomizationInterfaceProvider() = default;

    /// Asked anew for every generation of the engine. The tables may refer to `this`: the engine calls them only
    /// while the provider exists.
    virtual std::vector<ScriptModule> ProvidedInterfaces() = 0;
};

} // namespace Korvid
