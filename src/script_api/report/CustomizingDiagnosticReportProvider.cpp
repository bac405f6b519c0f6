/*
 * Offers scripts one method that sends a diagnostic report and answers with a plain yes or no. The
 * constructor bundles once what the reports need, and a call hands a copy of that bundle, with the
 * script's message and the version list, to DiagnosticReportUtils on the UI thread. That helper
 * does the sending and the waiting for a turn; the code here fills in the request and narrows the
 * outcome.
 */
#include "script_api/report/CustomizingDiagnosticReportProvider.h"

#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/utilities/VersionUtility.h"
#include "framework/tasks/Executor.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

// services_ is declared before options_ and so is initialized first: ServiceUrl and InstallId are
// read while `options` is still whole, and the move comes last. Copies of services_ share the one
// LazyHttpClient.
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
    // One hop, in which the report also takes its turn: posts to the UI thread keep their order, so reports go in
    // the order the script asked for them. A second hop would let a later call overtake an earlier one.
    const SendingReportResult result = co_await Executor::Ui()->InvokeAsync(
        [services = services_, providers = applicationInfo_, version = options_.VersionString,
         message = std::move(message), sendDatabase = sendDatabase.value_or(false)]() mutable {
            // Moves out of the lambda's own copy, so services_ stays filled for the next report.
            return DiagnosticReportUtils::SendReportAsync(
                std::move(services),
                {.Versions = DiagnosticReportUtils::VersionsOf(version, VersionUtility::GetVersionInfo(providers)),
                 .Source = SendReportSource::Solution,
                 .UserMessage = std::move(message),
                 .SendDatabase = sendDatabase});
        });
    // DbFileFailure and GenericFailure both become false, so a script cannot tell them apart.
    co_return result == SendingReportResult::Success;
}

} // namespace Korvid
