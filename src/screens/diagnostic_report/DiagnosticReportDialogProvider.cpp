/*
 * Gathers at construction what the report page needs, and gives each new page its own copy. What
 * is settled only at opening, namely the version list and a file manager that was not supplied,
 * goes into that copy, so `services_` stays as constructed.
 */
#include "screens/diagnostic_report/DiagnosticReportDialogProvider.h"

#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/services/Service.h"
#include "foundation/utilities/VersionUtility.h"

namespace Korvid {

// The HTTP provider is wrapped once, here, so the pages made later share one `LazyHttpClient`
// rather than each making its own.
DiagnosticReportDialogProvider::DiagnosticReportDialogProvider(
    std::shared_ptr<IAuthenticationManager> authentication, std::shared_ptr<IAttachmentManager> attachments,
    std::shared_ptr<IFileManager> files, std::shared_ptr<IHttpClientProvider> http,
    std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo,
    std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer, std::shared_ptr<IViewerProvider> viewer,
    std::shared_ptr<IDatabaseManagerLocal> database, Options options)
    : services_{.Upload = {.Authentication = std::move(authentication),
                           .Attachments = std::move(attachments),
                           .Files = std::move(files),
                           .Http = std::make_shared<LazyHttpClient>(std::move(http)),
                           .ServiceUrl = options.ServiceUrl,
                           .DeviceInfo = DiagnosticReportUtils::DeviceInfoOfThisDevice(options.InstallId)},
                .VersionString = options.VersionString,
                .HtmlViewer = std::move(htmlViewer),
                .Viewer = std::move(viewer),
                .Database = std::move(database)},
      applicationInfo_(std::move(applicationInfo)) {}

Task<> DiagnosticReportDialogProvider::ShowDialogAsync(ErrorDetails error, bool demandUserDescription) {
    thread_.Check();
    // A copy, because it is completed below and then moved into the page; `services_` has to
    // remain whole for the next call.
    DiagnosticReportPageServices services = services_;
    // The page lists the log files as it is made; without a file manager it fails by the service's name.
    if (!services.Upload.Files)
        services.Upload.Files = Service::FileManager.Get();
    // Collected at each opening, so the page gets what the providers report now and not what they
    // reported at construction.
    services.Versions = VersionUtility::GetVersionInfo(applicationInfo_);
    const auto page = Make<DiagnosticReportPage>(std::move(services), std::move(error), demandUserDescription);
    // `ShowAsync` ends when the page has closed, and so this task does too.
    co_await page->ShowAsync();
}

} // namespace Korvid
