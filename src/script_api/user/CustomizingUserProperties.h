#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Korvid {

class IDatabaseManagerBase;

/// The script module `user/v1`: the attributes of the user for whom the local database was set up. Any thread.
class CustomizingUserProperties final : public ICustomizationInterfaceProvider {
public:
    explicit CustomizingUserProperties(std::shared_ptr<IDatabaseManagerBase> database);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Empty while no user is stored.
    Task<ValueMap> GetUserPropertiesAsync();

private:
    const std::shared_ptr<IDatabaseManagerBase> database_;
};

} // namespace Korvid
