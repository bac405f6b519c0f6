/*
 * Keeps the popup's shown flag in step with the navigation helper, which is asked to do the
 * opening and closing.
 */
#include "ui/theme/overlays/PopupViewModel.h"

#include "foundation/services/Service.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

Task<> PopupViewModel::ShowAsync(bool waitForClose) {
    const auto self = Shared(this);
    SetIsShown(true);
    try {
        co_await Service::NavigationHelper->ShowPopupAsync(self, waitForClose);
    } catch (...) {
        // A failed opening must not leave the popup marked as shown.
        SetIsShown(false);
        throw;
    }
}

Task<> PopupViewModel::CloseAsync() {
    const auto self = Shared(this);
    // The flag drops before the event, so closing again from a handler does not raise it twice.
    if (SetIsShown(false))
        OnClosing.Raise();
    if (!IsShown()) // A handler may have shown it again.
        co_await Service::NavigationHelper->ClosePopupAsync(self);
}

void PopupViewModel::OnBackgroundClickedImpl() {
    Detach(CloseAsync());
}

bool PopupViewModel::HandleBackButtonImpl() {
    Detach(CloseAsync());
    return true;
}

} // namespace Korvid
