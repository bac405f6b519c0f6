#include "ui/menus/items/PopupMenuItemModelBase.h"

#include "ui/menus/items/IMenuItemHost.h"

namespace Korvid {

void PopupMenuItemModelBase::Initialize(QString id, QString caption, QString icon, bool isDisabled, bool isSelected) {
    id_ = std::move(id);
    caption_ = std::move(caption);
    iconName_ = std::move(icon);
    isDisabled_ = isDisabled;
    SetIsSelected(isSelected);
}

// The entry lives through its action, also when the tap has closed the menu that showed it.
Task<> PopupMenuItemModelBase::ActionAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) {
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        co_await RunAsync(std::move(anchor), host);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await host->ShowErrorAsync(failure);
}

} // namespace Korvid
