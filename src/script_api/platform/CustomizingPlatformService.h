#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "packages/CustomizationPackageManager.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "script_api/files/ScriptPathGuard.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/FromScript.h"

#include <QUuid>

namespace Korvid {

class IAuthenticationManager;
class IFileManager;
class IPlatformServices;
class IViewServices;

/// The script module `platform/v1`: the telephone, mail, maps and other applications, what the device and the
/// application are, and the switches that a package sets for the client, which a reset sets back. Stateless; any
/// thread.
class CustomizingPlatformService final : public ICustomizationInterfaceProvider, public IJsObjectRegistryImplementer {
public:
    struct Options {
        QString Version;
        QString VersionName;
        /// The installation's analytics identifier, once there is one.
        QUuid InstallId;
        /// The versions that the information page lists; read on the UI thread.
        std::function<QList<VersionInfo>()> VersionInformation;
    };

    CustomizingPlatformService(std::shared_ptr<IPlatformServices> platform,
                               std::shared_ptr<IAuthenticationManager> authentication,
                               std::shared_ptr<IViewServices> views, std::shared_ptr<IFileManager> files,
                               Options options);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Dials the digits of `number`, with its leading "+" and, on request, without showing the caller's number. Never
    /// fails: a script could do nothing about it.
    Task<> CallPhoneNumberAsync(QString number, JsSnapshot options);
    /// Blank addresses are left out.
    Task<> SendEmailAsync(QString subject, QString body, std::optional<QStringList> toAddress,
                          std::optional<QStringList> ccAddress);
    /// Logs its failures.
    Task<> NavigateToAddressAsync(QString address);
    /// False when no application took it. A file's address passes the scripts' path guard first.
    Task<bool> OpenAppByUriAsync(QString uri);
    Task<ValueMap> GetDeviceInfoAsync();
    Task<Value> GetVersionInfoAsync();
    /// The JSON of `{quickActionBarConfig, verifyDuplicatedIds}`; a null text or JSON null sets the defaults.
    void SetAppConfig(QString serializedAppConfig);

    /// Sets the switches back to the client's own, before another package or the same one again starts.
    Task<> ResetAsync() override;
    Task<> ResetForHotReloadAsync() override { return {}; }

private:
    const std::shared_ptr<IPlatformServices> platform_;
    const std::shared_ptr<IAuthenticationManager> authentication_;
    const std::shared_ptr<IViewServices> views_;
    const Options options_;
    const ScriptPathGuard guard_;
};

} // namespace Korvid
