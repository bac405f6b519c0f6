/*
 * Wraps a menu entry described by native code: the constructor copies the display fields into the
 * base and keeps the whole item for the tap, which shows a message or runs the action.
 */
#include "ui/menus/items/NativePopupMenuItemModel.h"

#include "foundation/texts/Texts.h"
#include "ui/menus/items/IMenuItemHost.h"

namespace Korvid {

NativePopupMenuItemModel::NativePopupMenuItemModel(NativePopupItem item, bool isSelected) {
    // Passes copies, since `item` is read again below and moved only at the end.
    Initialize(item.Id, item.Caption, item.IconName, item.Color, item.ActionType, item.IsDisabled, isSelected,
               std::nullopt);
    if (!item.IsDisabled && !item.ActionAsync)
        throw ArgumentException(u"If menuitem is enabled, action cannot be null. Please define an action or set the "
                                u"Item to disabled."_s);
    item_ = std::move(item);
}

Task<> NativePopupMenuItemModel::RunAsync(MenuAnchor, std::shared_ptr<IMenuItemHost> host) {
    if (item_.IsDisabled || !item_.ActionAsync) {
        host->ShowSnackbar(item_.DisabledMessage.isEmpty() ? Texts::General("MenuItemDisabledMessage")
                                                           : item_.DisabledMessage);
        co_return;
    }
    if (!IsSelected())
        co_await item_.ActionAsync();
}

} // namespace Korvid
