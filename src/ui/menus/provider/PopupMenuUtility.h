#pragma once

#include "framework/commands/ICommand.h"
#include "navigation/MenuPositioning.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"
#include "ui/menus/provider/PopupMenuElement.h"
#include "ui/menus/views/PopupMenuViewModelBase.h"

namespace Korvid {

/// Turns what scripts and native code give into the entries of a menu, and those into the view-models of a menu for
/// the screen's size. For the UI thread.
namespace PopupMenuUtility {

inline constexpr auto FirstLevelMenuAutomationId = "firstLevelMenu"_L1;
inline constexpr auto SubMenuAutomationId = "subMenu"_L1;

/// One entry of each script object, which must be readable here, as snapshots are. Throws ArgumentException for
/// anything else in the list, and the entries' own errors.
MenuItemList GetPopupMenuItemModels(const ValueList& scriptItems);

struct ItemsAndElement {
    MenuItemList Items;
    /// An IPopupMenuElement, or none.
    std::shared_ptr<ObservableObject> Element;
};

/// `menu` is a script array of entries, a script object `{ items, element }` or a list of script entries. Throws
/// JsApiInvalidUsageException for anything else, and for an element that has no form for menus.
Task<ItemsAndElement> GetPopupMenuItemModelsAndElementAsync(Value menu,
                                                            std::shared_ptr<IPopupMenuElementFactory> elementFactory);

/// Makes the command of an entry's row.
using ItemCommandFactory = std::function<std::shared_ptr<ICommand>(const MenuItemPtr& model)>;

/// In the order of the models. Throws JsApiInvalidUsageException for two entries with one id when asked to look for
/// them, and ArgumentException for an entry of an unknown kind.
MenuItemViewModels GetMenuItemViewModels(const MenuItemList& models, bool isMoreMenu,
                                         const ItemCommandFactory& commandForItem, const MenuAnchor& anchor,
                                         bool verifyDuplicatedIds);

/// What a bottom sheet shows of an element: the element, and the button that closes the sheet and runs the
/// element's action.
struct MenuElement {
    std::shared_ptr<ObservableObject> ViewModel;
    QString ActionButtonText;
    std::shared_ptr<ICommand> ActionButtonCommand;
};

/// `openOrClose` makes a command that closes the menu and then runs the action. Throws JsApiInvalidUsageException
/// for an element that is no IPopupMenuElement. Large screens show no action button.
MenuElement GetElementViewModel(std::shared_ptr<ObservableObject> element,
                                const std::function<std::shared_ptr<ICommand>(MenuAction)>& openOrClose);

/// The two functions are called only for a bottom sheet.
std::shared_ptr<PopupMenuViewModelBase> GetMenuViewModel(bool isMoreMenu, MenuItemViewModels items,
                                                         const std::function<MenuElement()>& getElement,
                                                         const std::function<std::shared_ptr<ICommand>()>& closeCommand,
                                                         QList<MenuPositioning> preferredPositionings,
                                                         const MenuAnchor& anchor);

} // namespace PopupMenuUtility
} // namespace Korvid
