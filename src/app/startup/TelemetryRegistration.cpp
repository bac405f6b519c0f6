#include "app/startup/TelemetryRegistration.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/build_info/BuildInfo.h"
#include "foundation/logging/ILoggerInternal.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/settings/InstallationSettings.h"
#include "platform/crashes/CrashReportFiles.h"
#include "screens/signin/consent/TelemetryPopupProvider.h"
#include "telemetry/OtlpLogChannel.h"
#include "telemetry/PendingCrashReports.h"
#include "telemetry/TelemetryManager.h"

namespace Korvid {

std::shared_ptr<TelemetryManager> CreateTelemetry(const InstallationSettings& installation,
                                                  const TelemetryServices& services) {
    auto channel = OtlpLogChannel::Create({.Url = installation.Address(u"telemetry.url"_s),
                                           .AppSecret = installation.Text(u"telemetry.appSecret"_s).value_or(QString()),
                                           .Version = BuildInfo::Version().VersionString,
                                           .QueueFolder = services.DataFolder + u"/telemetry/queue"_s},
                                          services.Http);
    return TelemetryManager::Create(
        {.Settings = services.Settings,
         .Clock = services.Clock,
         .Channel = std::move(channel),
         .Crashes = std::make_shared<PendingCrashReports>(CrashReportFiles::FolderIn(services.DataFolder)),
         .GetAuthenticationManager =
             [] {
                 return Service::ComponentProvider.IsSet()
                            ? Service::ComponentProvider->ResolveInstance<IAuthenticationManager>()
                            : nullptr;
             },
         .ShowCrashReport =
             [] {
                 return Service::ComponentProvider->ResolveInstance<TelemetryPopupProvider>()->ShowCrashReportAsync();
             },
         .Connectivity = services.Connectivity,
         .LastLogLines = [logger = services.Logger] { return logger->GetLastLinesAsync(); }});
}

} // namespace Korvid
