#pragma once

#include "packages/IJsObjectRegistryImplementer.h"
#include "script_api/syncstate/BusinessObjectSyncStateHandler.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

#include <QHash>

#include <mutex>

namespace Korvid {

/// The script module "syncState/v1": the package's handlers of the synchronization state, by business-object type.
/// Any thread.
class CustomizingSyncStateService final : public ICustomizationInterfaceProvider, public IJsObjectRegistryImplementer {
public:
    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Throws ArgumentException for a type that has one; the module keeps the first.
    void RegisterSyncStateHandler(QString businessObjectType, JsFunctionPtr handler);
    /// Null when the type has none.
    std::shared_ptr<BusinessObjectSyncStateHandler> GetHandler(const QString& businessObjectType) const;

    Task<> ResetAsync() override;
    Task<> ResetForHotReloadAsync() override { return {}; }

private:
    mutable std::mutex mutex_;
    QHash<QString, std::shared_ptr<BusinessObjectSyncStateHandler>> handlers_;
};

} // namespace Korvid
