/*
 * Ties the page to the logger settings held by the locator and opens the report dialog on command.
 */
#include "screens/feedback/FeedbackViewModel.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(FeedbackViewModel, "Tambrel.Screens", "FeedbackView");

// Taken once: a service set later is not picked up by an open page.
FeedbackViewModel::FeedbackViewModel() : settings_(Service::LoggerSettings.Get()) {}

Task<> FeedbackViewModel::OpenDiagnosticReportAsync() {
    return Service::ComponentProvider->ResolveInstance<IDiagnosticReportDialogProvider>()->ShowDialogAsync({}, true);
}

} // namespace Korvid
