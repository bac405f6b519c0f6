#include "ui/theme/overlays/ModalPage.h"

#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

namespace Korvid {

REGISTER_VIEW(ModalPage, "Tambrel.Theme", "ModalPageView");

ModalPage::ModalPage(std::shared_ptr<ObservableObject> page, PageSettings settings) : Settings(settings) {
    SetPage(std::move(page));
}

bool ModalPage::HandleBackButton() {
    const auto handler = std::dynamic_pointer_cast<IHardwareButtonHandler>(Page());
    bool isHandled = false;
    RunForView("HandleBackButton", [&] { isHandled = handler && handler->HandleBackButton(); });
    return isHandled;
}

bool ModalPage::HandleMenuButton() {
    const auto handler = std::dynamic_pointer_cast<IHardwareButtonHandler>(Page());
    return handler && handler->HandleMenuButton();
}

} // namespace Korvid
