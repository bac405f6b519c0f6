#pragma once

#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/tasks/ThreadAffinity.h"
#include "screens/diagnostic_report/DiagnosticReportPage.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "script_api/files/IViewerProvider.h"

namespace Korvid {

/// Opens the diagnostic report page, each time a new one, for every "Send Report" button, the notification of
/// extended logging and the feedback page. UI thread.
class DiagnosticReportDialogProvider final : public IDiagnosticReportDialogProvider {
public:
    struct Options {
        QString VersionString;
        /// The upload service's base address.
        QUrl ServiceUrl;
        QUuid InstallId;
    };

    DiagnosticReportDialogProvider(std::shared_ptr<IAuthenticationManager> authentication,
                                   std::shared_ptr<IAttachmentManager> attachments, std::shared_ptr<IFileManager> files,
                                   std::shared_ptr<IHttpClientProvider> http,
                                   std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo,
                                   std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer,
                                   std::shared_ptr<IViewerProvider> viewer,
                                   std::shared_ptr<IDatabaseManagerLocal> database, Options options);

    Task<> ShowDialogAsync(ErrorDetails error, bool demandUserDescription = false) override;

private:
    DiagnosticReportPageServices services_;
    const std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
