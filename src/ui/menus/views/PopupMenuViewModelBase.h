#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/observables/ViewProperty.h"
#include "ui/menus/item_views/PopupMenuItemViewModelBase.h"

namespace Korvid {

using MenuItemViewModels = ObjectList<PopupMenuItemViewModelBase>;

/// What every menu view shows: its rows, and the rows of a sub-menu beside them. It lives while its menu is open.
/// Belongs to the UI thread.
class PopupMenuViewModelBase : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "firstLevelMenu", or "subMenu" for a menu that a row of another opened.
    VIEW_PROPERTY(QString, MenuAutomationId, MenuAutomationId, CONSTANT)
    DERIVED_LIST(PopupMenuItemViewModelBase, MenuItems, menuItems_)
    STORED_VALUE(MenuItemViewModels, SecondMenuItemList)
    DERIVED_LIST(PopupMenuItemViewModelBase, SecondMenuItems, SecondMenuItemList())
    STORED_PROPERTY(bool, IsSubMenuVisible)
    /// What a screen reader calls the menu: the name of what opened it, as "More of Order 4711", else "Menu".
    STORED_PROPERTY(QString, AccessibleName)

public:
    QString MenuAutomationId() const { return automationId_; }

protected:
    PopupMenuViewModelBase(QString automationId, MenuItemViewModels items)
        : automationId_(std::move(automationId)), menuItems_(std::move(items)) {}

private:
    QString automationId_;
    MenuItemViewModels menuItems_;
};

} // namespace Korvid
