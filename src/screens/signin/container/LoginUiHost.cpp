#include "screens/signin/container/LoginUiHost.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "screens/signin/container/LoginUiContainer.h"

namespace Korvid {

Task<> LoginUiHost::ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) {
    std::shared_ptr<LoginUiContainer> container = container_;
    if (!container) {
        container = container_ = Make<LoginUiContainer>();
        co_await Service::Navigation->ShowOverlayAsync(container);
    }
    co_await container->SetContentAsync(std::move(content));
}

void LoginUiHost::HideLoginUi() {
    if (const auto container = std::exchange(container_, nullptr))
        container->Hide();
}

} // namespace Korvid
