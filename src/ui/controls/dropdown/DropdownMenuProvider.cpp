#include "ui/controls/dropdown/DropdownMenuProvider.h"

#include "foundation/logging/Log.h"
#include "ui/controls/dropdown/DropdownMenuViewModel.h"
#include "ui/theme/focus/FocusArea.h"

#include <QQuickItem>

namespace Korvid {

Task<std::shared_ptr<IDropdownMenu>> DropdownMenuProvider::ShowMenuItemsAsync(std::shared_ptr<ObservableObject> content,
                                                                              QQuickItem* anchor,
                                                                              DropdownClosingCallback closingCallback) {
    thread_.Check();
    // The list is often asked for before an answer that takes a while, such as the options' load, and its item may
    // have gone or be on a page that the user left meanwhile, where the menu would open beside nothing.
    if (!anchor || !anchor->window() || !anchor->isVisible() || FocusArea::IsInWithdrawnArea(*anchor)) {
        Log::LogInfo("A dropdown list is not opened: {}",
                     anchor ? "the page of its control is no longer shown" : "its control has gone");
        co_return nullptr;
    }
    const auto menu = Make<DropdownMenuViewModel>(std::move(content), anchor, std::move(closingCallback));
    co_await menu->ShowAsync();
    co_return menu;
}

std::shared_ptr<IDropdownMenu> DropdownMenuProvider::ShowMenuItems(std::shared_ptr<ObservableObject> content,
                                                                   QQuickItem* anchor,
                                                                   DropdownClosingCallback closingCallback) {
    thread_.Check();
    const auto menu = Make<DropdownMenuViewModel>(std::move(content), anchor, std::move(closingCallback));
    Detach(menu->ShowAsync());
    return menu;
}

} // namespace Korvid
