/*
 * Offers the back and menu buttons to the page that a modal entry wraps, and closes that page
 * through the NavigationHelper when it leaves the back button unhandled.
 */
#include "ui/theme/overlays/ModalPage.h"

#include "foundation/services/Service.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(ModalPage, "Tambrel.Theme", "ModalPageView");

ModalPage::ModalPage(std::shared_ptr<ObservableObject> page, PageSettings settings) : Settings(settings) {
    SetPage(std::move(page));
}

bool ModalPage::HandleBackButtonImpl() {
    const auto handler = std::dynamic_pointer_cast<IHardwareButtonHandler>(Page());
    bool isHandled = false;
    RunForView("HandleBackButton", [&] {
        if (handler)
            isHandled = handler->HandleBackButton();
        if (!isHandled && Service::NavigationHelper.IsSet()) {
            // Detached, since the caller needs its answer now: true means that the close was
            // started, not that the page has gone.
            Detach(Service::NavigationHelper->CloseModalAsync(Page()));
            isHandled = true;
        }
    });
    return isHandled;
}

bool ModalPage::HandleMenuButton() {
    // Unlike the back button, an unhandled menu button closes nothing.
    const auto handler = std::dynamic_pointer_cast<IHardwareButtonHandler>(Page());
    return handler && handler->HandleMenuButton();
}

} // namespace Korvid
