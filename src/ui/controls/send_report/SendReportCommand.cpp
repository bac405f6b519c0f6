/*
 * Copies the `error` map as texts and hands it to the dialog provider, which is resolved at each
 * run. A value that QVariant cannot convert to a string arrives as an empty text.
 */
#include "ui/controls/send_report/SendReportCommand.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"

namespace Korvid {

Task<> SendReportCommand::RunAsync(QQuickItem&) {
    IDiagnosticReportDialogProvider::ErrorDetails details;
    for (const auto& [key, value] : std::as_const(error_).asKeyValueRange())
        details.insert(key, value.toString());
    return Service::ComponentProvider->ResolveInstance<IDiagnosticReportDialogProvider>()->ShowDialogAsync(details);
}

} // namespace Korvid
