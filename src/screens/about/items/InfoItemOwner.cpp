/*
 * Passes the items' requests on to services: a web page is opened without waiting for the result,
 * while a question returns its task, so that the caller can await the chosen option.
 */
#include "screens/about/items/InfoItemOwner.h"

#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"

namespace Korvid {

void InfoItemOwner::NavigateTo(QUrl webPageUri) {
    Detach(Service::PlatformServices->NavigateToAsync(std::move(webPageUri)));
}

Task<std::optional<DialogOption>> InfoItemOwner::DisplaySelectionDialogAsync(QString title,
                                                                             QList<DialogOption> options) {
    return Service::ViewServices->ShowSelectionDialogAsync(std::move(title), {}, std::move(options));
}

} // namespace Korvid
