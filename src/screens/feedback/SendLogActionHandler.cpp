/*
 * Leads the notification's button to the same dialog provider that the feedback page uses, passing
 * `false` where that page passes `true`. Its three arguments go unread.
 */
#include "screens/feedback/SendLogActionHandler.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"

namespace Korvid {

Task<> SendLogActionHandler::HandleAsync(std::shared_ptr<IReattachedSystemNotification>, QString,
                                         std::optional<ConversationDataContainer>) {
    thread_.Check();
    return Service::ComponentProvider->ResolveInstance<IDiagnosticReportDialogProvider>()->ShowDialogAsync({}, false);
}

} // namespace Korvid
