#include "script_api/report/CustomizingDiagnosticReportProvider.h"

#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/utilities/VersionUtility.h"
#include "framework/tasks/Executor.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

CustomizingDiagnosticReportProvider::CustomizingDiagnosticReportProvider(
    std::shared_ptr<IAuthenticationManager> authentication, std::shared_ptr<IAttachmentManager> attachments,
    std::shared_ptr<IFileManager> files, std::shared_ptr<IHttpClientProvider> http,
    std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo, Options options)
    : services_{.Authentication = std::move(authentication),
                .Attachments = std::move(attachments),
                .Files = std::move(files),
                .Http = std::make_shared<LazyHttpClient>(std::move(http)),
                .ServiceUrl = options.ServiceUrl,
                .DeviceInfo = DiagnosticReportUtils::DeviceInfoOfThisDevice(options.InstallId)},
      applicationInfo_(std::move(applicationInfo)),
      options_(std::move(options)) {}

std::vector<ScriptModule> CustomizingDiagnosticReportProvider::ProvidedInterfaces() {
    using Self = CustomizingDiagnosticReportProvider;
    return {{.Name = u"diagnostic"_s,
             .Wrapper = u":/script_api/report/diagnostic.js"_s,
             .Methods = {{"SendDiagnosticReportAsync", this, &Self::SendDiagnosticReportAsync}}}};
}

Task<bool> CustomizingDiagnosticReportProvider::SendDiagnosticReportAsync(std::optional<QString> message,
                                                                          std::optional<bool> sendDatabase) {
    const QList<VersionInfo> more = co_await Executor::Ui()->InvokeAsync(
        [providers = applicationInfo_] { return VersionUtility::GetVersionInfo(providers); });
    const SendingReportResult result = co_await DiagnosticReportUtils::SendReportAsync(
        services_, {.Versions = DiagnosticReportUtils::VersionsOf(options_.VersionString, more),
                    .Source = SendReportSource::Solution,
                    .UserMessage = std::move(message),
                    .SendDatabase = sendDatabase.value_or(false)});
    co_return result == SendingReportResult::Success;
}

} // namespace Korvid
