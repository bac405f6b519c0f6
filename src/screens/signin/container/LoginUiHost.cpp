#include "screens/signin/container/LoginUiHost.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "screens/signin/container/LoginUiContainer.h"

namespace Korvid {

Task<> LoginUiHost::ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) {
    thread_.Check();
    const std::uint64_t request = ++requests_;
    std::shared_ptr<LoginUiContainer> container = container_;
    if (!container) {
        container = container_ = Make<LoginUiContainer>();
        std::exception_ptr failure;
        try {
            co_await Service::Navigation->ShowOverlayAsync(container);
        } catch (...) {
            failure = std::current_exception();
        }
        // An overlay that could not be shown is not there to be hidden, and the next screen tries again.
        if (failure) {
            if (container_ == container)
                container_ = nullptr;
            std::rethrow_exception(failure);
        }
    }
    // A step that was answered while the overlay was being laid is newer than this one, and its screen stays.
    if (request != requests_)
        co_return;
    co_await container->SetContentAsync(std::move(content));
}

void LoginUiHost::HideLoginUi() {
    thread_.Check();
    if (const auto container = std::exchange(container_, nullptr))
        container->Hide();
}

} // namespace Korvid
