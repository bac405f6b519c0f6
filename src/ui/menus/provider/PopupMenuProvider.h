#pragma once

#include "framework/commands/ICommand.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/MenuPositioning.h"
#include "ui/menus/items/IMenuItemHost.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/menus/provider/PopupMenuElement.h"

namespace Korvid {

class IPopupMenuView;
class PopupMenuViewModelBase;

/// Supplies a view of its own for a menu, such as a list page's.
class IPopupMenuCustomViewProvider {
public:
    virtual ~IPopupMenuCustomViewProvider() = default;

    /// A new view each time; none for the standard one.
    virtual std::shared_ptr<IPopupMenuView> CustomView() = 0;
};

/// Opens popup menus, context menus and the more menu. Each operation ends once its menu has closed again, or at once
/// when it only opened, hid or showed a sub-menu, or was dropped. Belongs to the UI thread.
class IPopupMenuProvider {
public:
    virtual ~IPopupMenuProvider() = default;

    /// `menu` is a script's array of entries, or its `{ items: [...], element: {...} }`. A menu that is neither, or an
    /// entry that cannot be read, fails the task before any menu opens.
    virtual Task<> ShowMenuItemsFromJsObjectAsync(JsObjectPtr menu, MenuAnchor anchor,
                                                  QList<MenuPositioning> preferredPositionings) = 0;
    virtual Task<> ShowMenuItemsFromJsArrayAsync(QList<JsObjectPtr> menuItems, MenuAnchor anchor,
                                                 QList<MenuPositioning> preferredPositionings) = 0;
    /// `elementViewModel` is an IPopupMenuElement, which small screens show above the entries.
    virtual Task<> ShowMenuItemsWithElementUiAsync(MenuItemList menuItems,
                                                   std::shared_ptr<ObservableObject> elementViewModel,
                                                   MenuAnchor anchor, QList<MenuPositioning> preferredPositionings) = 0;
    virtual Task<> ShowMenuItemsAsync(MenuItemList menuItems, MenuAnchor anchor,
                                      QList<MenuPositioning> preferredPositionings) = 0;
    virtual Task<> ShowMenuItemsInCustomViewAsync(MenuItemList menuItems,
                                                  std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider,
                                                  MenuAnchor anchor) = 0;
    /// The main menu's overflow: a panel beside it on large screens, a bottom sheet on small ones.
    virtual Task<> OpenMoreMenuAsync(QList<std::shared_ptr<NativePopupMenuItemModel>> menuMorePopupItemModels) = 0;
};

/// The one IPopupMenuProvider. At most one menu is open. Create it with Make; start-up registers it once.
///
/// To show a script's menu where a button was tapped, take the anchor's value while the button is there:
///
///     Task<> ViewServices::DisplayPopupMenuFromJsObjectAsync(JsObjectPtr menu, QQuickItem* anchor,
///                                                        QList<MenuPositioning> positionings) {
///         const MenuAnchor at = MenuAnchor::Of(anchor);       // before any await: the item may go
///         co_await initialized_;
///         co_await menus_->ShowMenuItemsFromJsObjectAsync(std::move(menu), at, std::move(positionings));
///     }
///
/// A large screen shows a context menu beside the anchor, and an entry with `items` opens them beside itself; a
/// small screen shows a bottom sheet, and such an entry closes it and opens another. A request while a menu is open
/// is dropped and logged, unless it comes from an entry of that menu. A tap on an entry without a sub-menu closes the
/// whole menu before the entry's action runs. Where the application's configuration asks to verify duplicated ids, a
/// menu in which two entries share an id fails instead of opening. Failures go to the error page, and messages to the
/// snackbar, of `Service::ViewServices`.
class PopupMenuProvider : public IPopupMenuProvider,
                          public IMenuItemHost,
                          public std::enable_shared_from_this<PopupMenuProvider> {
public:
    struct Options {
        /// Builds the element of a script's menu; without it such a menu fails.
        std::shared_ptr<IPopupMenuElementFactory> ElementFactory;
    };

    PopupMenuProvider();
    explicit PopupMenuProvider(Options options);
    ~PopupMenuProvider() override;

    Task<> ShowMenuItemsFromJsObjectAsync(JsObjectPtr menu, MenuAnchor anchor,
                                          QList<MenuPositioning> preferredPositionings) override;
    Task<> ShowMenuItemsFromJsArrayAsync(QList<JsObjectPtr> menuItems, MenuAnchor anchor,
                                         QList<MenuPositioning> preferredPositionings) override;
    Task<> ShowMenuItemsWithElementUiAsync(MenuItemList menuItems, std::shared_ptr<ObservableObject> elementViewModel,
                                           MenuAnchor anchor, QList<MenuPositioning> preferredPositionings) override;
    Task<> ShowMenuItemsAsync(MenuItemList menuItems, MenuAnchor anchor,
                              QList<MenuPositioning> preferredPositionings) override;
    Task<> ShowMenuItemsInCustomViewAsync(MenuItemList menuItems,
                                          std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider,
                                          MenuAnchor anchor) override;
    Task<> OpenMoreMenuAsync(QList<std::shared_ptr<NativePopupMenuItemModel>> menuMorePopupItemModels) override;

    /// Whether a menu is open.
    bool IsMenuOpen() const {
        thread_.Check();
        return isMenuOpen_;
    }
    /// The entry whose sub-menu the open context menu shows.
    const MenuItemPtr& SelectedSubMenuAnchorModel() const {
        thread_.Check();
        return selectedSubMenuAnchorModel_;
    }

protected:
    /// A new view for the screen's size and the kind of menu.
    virtual std::shared_ptr<IPopupMenuView> GetMenuView(bool isMoreMenu);

private:
    struct Request;

    Task<> ShowSubMenuAsync(MenuItemList items, MenuAnchor anchor) override;
    void ShowSnackbar(const QString& message) override;
    Task<> ShowErrorAsync(std::exception_ptr error) override;

    Task<> ShowMenuItemsInternalAsync(std::shared_ptr<Request> request);
    Task<> OpenMenuAsync(std::shared_ptr<Request> request);
    void ShowSubMenu(const Request& request);
    std::shared_ptr<ICommand> CommandForMenuItem(MenuItemPtr model, std::weak_ptr<IPopupMenuView> view);
    std::shared_ptr<ICommand> CommandForOpenOrClose(std::weak_ptr<IPopupMenuView> view, MenuAction action);
    void SetSelectedSubMenuAnchorModel(MenuItemPtr model);
    /// Forgets the open menu.
    void OnViewClosing();

    Options options_;
    bool isMenuOpen_ = false;
    std::shared_ptr<PopupMenuViewModelBase> popupMenuViewModelBase_;
    std::shared_ptr<IPopupMenuView> popupMenuView_;
    MenuItemPtr selectedSubMenuAnchorModel_;
    Subscription viewClosing_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
