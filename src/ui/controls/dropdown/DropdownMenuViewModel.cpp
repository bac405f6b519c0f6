#include "ui/controls/dropdown/DropdownMenuViewModel.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DropdownMenuViewModel, "Tambrel.Controls", "DropdownMenuView");

DropdownMenuViewModel::DropdownMenuViewModel(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                             DropdownClosingCallback closingCallback)
    : anchor_(anchor),
      closingCallback_(std::move(closingCallback)),
      navigationStarted_(Service::Navigation->NavigationStarted.Subscribe([this] { Detach(CloseAsync()); })) {
    SetContent(std::move(content));
}

Task<> DropdownMenuViewModel::ShowAsync() {
    return Service::Navigation->ShowOverlayAsync(Shared(this));
}

Task<> DropdownMenuViewModel::CloseAsync() {
    if (std::exchange(isClosed_, true))
        co_return;
    const auto self = Shared(this); // The navigation may be the last owner.
    navigationStarted_ = {};
    closingCallback_ = nullptr; // It often holds this menu.
    RequestClose.Raise();
    Closed.Raise();
}

void DropdownMenuViewModel::OnTransparentAreaClickedImpl(QPointF point) {
    if (const auto callback = closingCallback_)
        RunForView("OnTransparentAreaClicked", [&] { callback(point); });
}

} // namespace Korvid
