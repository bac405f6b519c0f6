/*
 * Holds a navigation target and runs its action on a tap, unless the target is selected or has no
 * action; the host is not used.
 */
#include "ui/menus/items/NavigationMenuItemModel.h"

namespace Korvid {

NavigationMenuItemModel::NavigationMenuItemModel(QString id, QString caption, QString details, int index,
                                                 QString iconName, std::optional<ColorStyle> iconColorStyle,
                                                 std::function<Task<>()> action, bool isSelected)
    : index_(index),
      details_(std::move(details)),
      iconColorStyle_(iconColorStyle.value_or(ColorStyle::Primary)),
      action_(std::move(action)) {
    // The literal false is `isDisabled`, so no argument of the constructor can disable a target.
    Initialize(std::move(id), std::move(caption), std::move(iconName), false, isSelected);
}

Task<> NavigationMenuItemModel::RunAsync(MenuAnchor, std::shared_ptr<IMenuItemHost>) {
    if (!IsSelected() && action_)
        co_await action_();
}

} // namespace Korvid
