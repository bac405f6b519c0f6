#pragma once

#include "framework/tasks/Task.h"
#include "script_api/report/DiagnosticReportUtils.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Korvid {

class IApplicationInfoDetailsProvider;

/// The script module `diagnostic/v1`: a package sends a diagnostic report without any page. Holds no script state;
/// any thread.
class CustomizingDiagnosticReportProvider final : public ICustomizationInterfaceProvider {
public:
    struct Options {
        QString VersionString;
        /// The upload service's base address.
        QUrl ServiceUrl;
        QUuid InstallId;
    };

    CustomizingDiagnosticReportProvider(std::shared_ptr<IAuthenticationManager> authentication,
                                        std::shared_ptr<IAttachmentManager> attachments,
                                        std::shared_ptr<IFileManager> files, std::shared_ptr<IHttpClientProvider> http,
                                        std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo,
                                        Options options);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// True once the report was accepted; every failure is only logged.
    Task<bool> SendDiagnosticReportAsync(std::optional<QString> message, std::optional<bool> sendDatabase);

private:
    DiagnosticReportServices services_;
    const std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> applicationInfo_;
    const Options options_;
};

} // namespace Korvid
