#pragma once

#include <QString>

#include <memory>

namespace Korvid {

class IConnectivity;
class IDateTimeService;
class IHttpClientProvider;
class ILoggerInternal;
class InstallationSettings;
class ISettingsStorageProvider;
class TelemetryManager;

struct TelemetryServices {
    std::shared_ptr<ISettingsStorageProvider> Settings;
    std::shared_ptr<IDateTimeService> Clock;
    std::shared_ptr<IConnectivity> Connectivity;
    std::shared_ptr<IHttpClientProvider> Http;
    std::shared_ptr<ILoggerInternal> Logger;
    QString DataFolder;
};

/// The telemetry manager over the crash and usage service that the installation names in "telemetry.url", with the
/// credential "telemetry.appSecret". Without an address nothing is sent, and the consents still work.
std::shared_ptr<TelemetryManager> CreateTelemetry(const InstallationSettings& installation,
                                                  const TelemetryServices& services);

} // namespace Korvid
