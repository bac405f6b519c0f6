/*
 * Leads a menu from what a script or native code gives to the view-model that a menu view shows.
 * GetPopupMenuItemModelsAndElementAsync reads a script's menu into entries and an optional
 * element, GetMenuItemViewModels makes a row of each entry, and GetMenuViewModel wraps the rows
 * for the screen's size. Commands come from functions that the caller passes in, so nothing here
 * opens or closes a menu. No state is kept between calls, and problems are reported by exceptions.
 */
#include "ui/menus/provider/PopupMenuUtility.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ShownValueLimits.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/menus/item_views/MoreMenuItemViewModel.h"
#include "ui/menus/item_views/NavigationMenuItemViewModel.h"
#include "ui/menus/items/CustomizingPopupMenuItemModel.h"
#include "ui/menus/views/MoreMenuSpaciousViewModel.h"
#include "ui/menus/views/PopupMenuContextViewModel.h"
#include "ui/menus/views/PopupMenuMobileViewModel.h"

namespace Korvid::PopupMenuUtility {
namespace {

// Asked anew at each call, so a menu follows the size the screen has when its view-model is made.
bool IsLargeScreen() {
    return Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
}

/// Any thread can read a snapshot; a live handle only the script thread.
Task<ValueList> SnapshotsOfAsync(ValueList items) {
    // The list is a by-value parameter, so the coroutine owns it across the awaits and can replace
    // handles in place. Values that are no script objects stay as they are, for
    // GetPopupMenuItemModels to refuse.
    for (Value& item : items) {
        if (const auto handle = AsJsObject(item))
            item = co_await handle->GetAsCachedObjectAsync();
    }
    co_return items;
}

[[noreturn]] void ThrowNoMenu() {
    throw JsApiInvalidUsageException(
        u"MenuItems must be either an array or an object which contains an array with an element"_s);
}

} // namespace

MenuItemList GetPopupMenuItemModels(const ValueList& scriptItems) {
    MenuItemList models;
    // A page's menus are cut where its structure is read; this also bounds the menus that a function gives.
    for (const Value& item : ShownValueLimits::CutList(scriptItems, u"A script's menu"_s)) {
        // A function is a script object too and would pass the null check, so it is refused by
        // name. One wrong entry fails the whole list: no shorter menu is returned.
        const auto handle = AsJsObject(item);
        if (!handle || handle->IsFunction())
            throw ArgumentException(u"List of menu items can contain only IPopupMenuItemModels or JsObjects."_s);
        models += Make<CustomizingPopupMenuItemModel>(handle);
    }
    return models;
}

Task<ItemsAndElement> GetPopupMenuItemModelsAndElementAsync(Value menu,
                                                            std::shared_ptr<IPopupMenuElementFactory> elementFactory) {
    // A list's entries may each be a live handle, so each gets its own snapshot before it is read.
    // A single script object below needs just one await, because its entries are then read from
    // that snapshot.
    if (menu.IsList())
        co_return ItemsAndElement{GetPopupMenuItemModels(co_await SnapshotsOfAsync(menu.AsList()))};
    const auto handle = AsJsObject(menu);
    if (!handle || handle->IsFunction())
        ThrowNoMenu();
    // Whether the object is an array is asked of the snapshot, not of the live handle, which this
    // thread may not read.
    const JsObjectPtr snapshot = co_await handle->GetAsCachedObjectAsync();
    if (snapshot->IsArray())
        co_return ItemsAndElement{GetPopupMenuItemModels(snapshot->ToArray())};

    // Checked before the element is built, so `{ element: {...} }` without `items` fails without
    // calling the factory. The entries themselves are read last: `items: [5]` passes here and
    // fails only after the element was built.
    const Value items = snapshot->GetProperty("items");
    // An array can arrive as a list value or as a handle to a script array, and both are accepted.
    if (!items.IsList() && !(AsJsObject(items) && AsJsObject(items)->IsArray()))
        throw JsApiInvalidUsageException(u"A popup menu object needs an array of 'items'"_s);
    const auto definition = snapshot->Get<JsObjectPtr>("element");
    std::shared_ptr<ObservableObject> element;
    if (definition) {
        if (!elementFactory)
            throw InvalidOperationException(u"Menus with an element need an element factory"_s);
        const auto built = co_await elementFactory->GetViewModelAsync(definition);
        // The cast also gives null when the factory returned nothing, so that case ends in the
        // same exception.
        const auto provider = std::dynamic_pointer_cast<IPopupMenuElementProvider>(built);
        if (!provider)
            throw JsApiInvalidUsageException(u"The element, which shall be shown in the popup menu, must implement "
                                             u"the IPopupMenuElementProvider interface"_s);
        // The menu gets the form that the provider supplies, not the built view-model itself.
        // Whether it is an IPopupMenuElement is checked later, in GetElementViewModel.
        element = provider->ElementViewModelForPopupMenu();
    }
    co_return ItemsAndElement{GetPopupMenuItemModels(snapshot->Get<ValueList>("items")), std::move(element)};
}

MenuItemViewModels GetMenuItemViewModels(const MenuItemList& models, bool isMoreMenu,
                                         const ItemCommandFactory& commandForItem, const MenuAnchor& anchor,
                                         bool verifyDuplicatedIds) {
    if (models.isEmpty())
        return {};
    // Entries without an id, as most of a script's are, share none.
    if (verifyDuplicatedIds)
        JsListUtils::RefuseDuplicateIds(models);
    // Decided once for the whole menu: if one of five entries has an icon, all five standard rows
    // are told so. Rows of the more menu and navigation rows do not take the flag.
    const bool hasIcons =
        std::ranges::any_of(models, [](const MenuItemPtr& model) { return !model->IconName().isEmpty(); });

    MenuItemViewModels viewModels;
    for (const auto& model : models) {
        // The divider belongs to the row below it: three different entries get false, true, true.
        const bool hasDivider = model != models.first();
        // Made before the kind of entry is known, so the factory must accept any model. It takes
        // the base pointer, which the moves below leave intact because the casts make pointers of
        // their own.
        auto command = commandForItem(model);
        if (auto standard = std::dynamic_pointer_cast<PopupMenuItemModel>(model)) {
            if (isMoreMenu)
                viewModels += Make<MoreMenuItemViewModel>(std::move(standard), hasDivider, std::move(command));
            else
                viewModels +=
                    Make<PopupMenuItemViewModel>(std::move(standard), hasDivider, hasIcons, std::move(command), anchor);
        } else if (auto navigation = std::dynamic_pointer_cast<NavigationMenuItemModel>(model)) {
            viewModels += Make<NavigationMenuItemViewModel>(std::move(navigation), hasDivider, std::move(command));
        } else {
            // Leaves the function with the rows made so far discarded, so a menu is never built
            // from part of its entries.
            throw ArgumentException(u"unknown menu item model type"_s);
        }
    }
    return viewModels;
}

MenuElement GetElementViewModel(std::shared_ptr<ObservableObject> element,
                                const std::function<std::shared_ptr<ICommand>(MenuAction)>& openOrClose) {
    if (!element)
        return {};
    // Looks at the object's real type, since the parameter only promises an ObservableObject.
    // `element` keeps the object alive while the raw pointer is in use.
    const auto* const menuElement = dynamic_cast<const IPopupMenuElement*>(element.get());
    if (!menuElement)
        throw JsApiInvalidUsageException(u"The element, which shall be shown in the popup menu, must implement the "
                                         u"IPopupMenuElement interface"_s);
    MenuAction action = menuElement->ActionButtonTask();
    // An element without an action is still shown; only the button's text and command stay empty.
    if (!action || IsLargeScreen())
        return {std::move(element)};
    return {std::move(element), Texts::General("ButtonOpen"), openOrClose(std::move(action))};
}

std::shared_ptr<PopupMenuViewModelBase> GetMenuViewModel(bool isMoreMenu, MenuItemViewModels items,
                                                         const std::function<MenuElement()>& getElement,
                                                         const std::function<std::shared_ptr<ICommand>()>& closeCommand,
                                                         QList<MenuPositioning> preferredPositionings,
                                                         const MenuAnchor& anchor) {
    // An anchor of kind ListItem marks a menu opened from a row of another one; every other kind
    // counts as first level.
    const QString automationId =
        anchor.Kind == MenuAnchorKind::ListItem ? SubMenuAutomationId : FirstLevelMenuAutomationId;
    // The lambda runs at once and each path returns, so `items` is moved from just once although
    // two view-models for large screens and one for small ones name it.
    const std::shared_ptr<PopupMenuViewModelBase> menu = [&]() -> std::shared_ptr<PopupMenuViewModelBase> {
        if (IsLargeScreen()) {
            if (isMoreMenu)
                return Make<MoreMenuSpaciousViewModel>(automationId, std::move(items));
            return Make<PopupMenuContextViewModel>(automationId, std::move(items), std::move(preferredPositionings),
                                                   anchor);
        }
        // Reached only for a bottom sheet. An element that GetElementViewModel would refuse
        // therefore does not fail a menu on a large screen through this function.
        MenuElement element = getElement();
        auto close = closeCommand();
        return Make<PopupMenuMobileViewModel>(automationId, isMoreMenu, std::move(items), std::move(close),
                                              std::move(element.ViewModel), std::move(element.ActionButtonText),
                                              std::move(element.ActionButtonCommand));
    }();
    // Several menus may open in a day: each is named after what opened it. The main menu's opens from no item.
    if (!anchor.Name.isEmpty())
        menu->SetAccessibleName(anchor.Name);
    else
        menu->SetAccessibleName(Texts::General(isMoreMenu ? u"More"_s : u"Accessible_Menu"_s));
    return menu;
}

} // namespace Korvid::PopupMenuUtility
