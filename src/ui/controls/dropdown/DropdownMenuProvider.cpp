#include "ui/controls/dropdown/DropdownMenuProvider.h"

#include "ui/controls/dropdown/DropdownMenuViewModel.h"

namespace Korvid {

Task<std::shared_ptr<IDropdownMenu>> DropdownMenuProvider::ShowMenuItemsAsync(std::shared_ptr<ObservableObject> content,
                                                                              QQuickItem* anchor,
                                                                              DropdownClosingCallback closingCallback) {
    thread_.Check();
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
