/*
 * Opens popup menus and tracks one of them as the current menu. The methods that show a menu pack
 * their arguments into a Request and end in ShowMenuItemsInternalAsync, which opens a view, adds a
 * sub-menu to the open context menu, or logs an error and drops the request. A tapped row runs its
 * entry's action with the provider as host, so the action may come back through ShowSubMenuAsync.
 * popupMenuView_, popupMenuViewModelBase_ and isMenuOpen_ are set together in OpenMenuAsync and
 * cleared together in OnViewClosing.
 */
#include "ui/menus/provider/PopupMenuProvider.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/menus/provider/PopupMenuUtility.h"
#include "ui/menus/views/IPopupMenuView.h"

#include <QQuickItem>

namespace Korvid {
namespace {

// Decides more than the view: a large screen can show a sub-menu within the open menu, while a
// small one opens a new view for each level.
bool IsLargeScreen() {
    return Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
}

/// Read at each menu: scripts and the launch switch may change the setting at any time.
bool VerifiesDuplicatedIds() {
    // IsSet comes first so that the setting is not read through an unset service, which counts as
    // off.
    return Service::ApplicationConfiguration.IsSet() &&
           Service::ApplicationConfiguration->IsVerifyDuplicatedIdsSettingEnabled();
}

QString TrueOrFalse(bool value) {
    return value ? u"True"_s : u"False"_s;
}

} // namespace

/// What one request opens.
struct PopupMenuProvider::Request {
    MenuItemList Items;
    MenuAnchor Anchor;
    std::shared_ptr<ObservableObject> Element;
    // While this is null, GetMenuView chooses the view.
    std::shared_ptr<IPopupMenuCustomViewProvider> CustomViewProvider;
    bool IsMoreMenu = false;
    QList<MenuPositioning> PreferredPositionings;
};

PopupMenuProvider::PopupMenuProvider() = default;

PopupMenuProvider::PopupMenuProvider(Options options) : options_(std::move(options)) {}

PopupMenuProvider::~PopupMenuProvider() = default;

Task<> PopupMenuProvider::ShowMenuItemsFromJsObjectAsync(JsObjectPtr menu, MenuAnchor anchor,
                                                         QList<MenuPositioning> preferredPositionings) {
    thread_.Check();
    // Held in the coroutine's frame, as the caller may drop its last reference while the
    // conversion is awaited.
    const auto self = shared_from_this();
    auto [items, element] =
        co_await PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(Value(menu), options_.ElementFactory);
    co_await ShowMenuItemsInternalAsync(
        std::make_shared<Request>(Request{.Items = std::move(items),
                                          .Anchor = std::move(anchor),
                                          .Element = std::move(element),
                                          .PreferredPositionings = std::move(preferredPositionings)}));
}

Task<> PopupMenuProvider::ShowMenuItemsFromJsArrayAsync(QList<JsObjectPtr> menuItems, MenuAnchor anchor,
                                                        QList<MenuPositioning> preferredPositionings) {
    thread_.Check();
    const auto self = shared_from_this();
    const ValueList items(menuItems.begin(), menuItems.end());
    auto converted = co_await PopupMenuUtility::GetPopupMenuItemModelsAndElementAsync(items, options_.ElementFactory);
    // Takes just the Items of the result: the input is a bare list, with no `element` key beside
    // it.
    co_await ShowMenuItemsInternalAsync(
        std::make_shared<Request>(Request{.Items = std::move(converted.Items),
                                          .Anchor = std::move(anchor),
                                          .PreferredPositionings = std::move(preferredPositionings)}));
}

Task<> PopupMenuProvider::ShowMenuItemsWithElementUiAsync(MenuItemList menuItems,
                                                          std::shared_ptr<ObservableObject> elementViewModel,
                                                          MenuAnchor anchor,
                                                          QList<MenuPositioning> preferredPositionings) {
    // Neither checks the thread nor holds the provider itself; ShowMenuItemsInternalAsync does
    // both.
    return ShowMenuItemsInternalAsync(
        std::make_shared<Request>(Request{.Items = std::move(menuItems),
                                          .Anchor = std::move(anchor),
                                          .Element = std::move(elementViewModel),
                                          .PreferredPositionings = std::move(preferredPositionings)}));
}

Task<> PopupMenuProvider::ShowMenuItemsAsync(MenuItemList menuItems, MenuAnchor anchor,
                                             QList<MenuPositioning> preferredPositionings) {
    return ShowMenuItemsInternalAsync(
        std::make_shared<Request>(Request{.Items = std::move(menuItems),
                                          .Anchor = std::move(anchor),
                                          .PreferredPositionings = std::move(preferredPositionings)}));
}

Task<> PopupMenuProvider::ShowMenuItemsInCustomViewAsync(
    MenuItemList menuItems, std::shared_ptr<IPopupMenuCustomViewProvider> customViewProvider, MenuAnchor anchor) {
    return ShowMenuItemsInternalAsync(
        std::make_shared<Request>(Request{.Items = std::move(menuItems),
                                          .Anchor = std::move(anchor),
                                          .CustomViewProvider = std::move(customViewProvider)}));
}

// The anchor stays the default, of Kind View, so a request made while a menu is open is logged and
// dropped on either screen size.
Task<> PopupMenuProvider::OpenMoreMenuAsync(QList<std::shared_ptr<NativePopupMenuItemModel>> menuMorePopupItemModels) {
    return ShowMenuItemsInternalAsync(std::make_shared<Request>(
        Request{.Items = ToObjectList<PopupMenuItemModelBase>(menuMorePopupItemModels), .IsMoreMenu = true}));
}

// The screen is tested before the kind of menu, so on a small one the more menu gets a
// PopupMenuMobileView too.
std::shared_ptr<IPopupMenuView> PopupMenuProvider::GetMenuView(bool isMoreMenu) {
    if (!IsLargeScreen())
        return Make<PopupMenuMobileView>();
    if (isMoreMenu)
        return Make<MoreMenuSpaciousView>();
    return Make<PopupMenuContextView>();
}

Task<> PopupMenuProvider::ShowMenuItemsInternalAsync(std::shared_ptr<Request> request) {
    thread_.Check();
    const auto self = shared_from_this();
    // A missing entry is the caller's fault: its task fails, and no error page shows.
    if (request->Items.contains(nullptr))
        throw ArgumentException(u"A menu's entries must all be present"_s);
    std::exception_ptr failure;
    try {
        const bool isSubMenuAnchor = request->Anchor.Kind == MenuAnchorKind::SubMenuAnchor;
        // Null when nothing is open or when the open menu is of another kind; the static cast in
        // ShowSubMenu relies on this test.
        const auto contextMenu = std::dynamic_pointer_cast<PopupMenuContextViewModel>(popupMenuViewModelBase_);
        if (IsLargeScreen()) {
            // With nothing open, a new view opens. With a context menu open and one of its rows as
            // the anchor, the sub-menu goes into that view. Any other request is logged and
            // dropped, and its task ends without an exception.
            if (!isMenuOpen_)
                co_await OpenMenuAsync(request);
            else if (isSubMenuAnchor && contextMenu)
                ShowSubMenu(*request);
            else
                Log::LogError("this.isMenuOpen is true, but [anchor is ISubMenuAnchor] is {} and "
                              "[this.popupMenuViewModelBase is IPopupMenuContextViewModel] is {}",
                              TrueOrFalse(isSubMenuAnchor), TrueOrFalse(contextMenu != nullptr));
        } else if (const bool isListItem = request->Anchor.Kind == MenuAnchorKind::ListItem;
                   isMenuOpen_ && !isListItem) {
            Log::LogError("[this.isMenuOpen] is {}, [anchor is IPopupMenuItem] {}", TrueOrFalse(isMenuOpen_),
                          TrueOrFalse(isListItem));
        } else {
            // Reached with nothing open, or from a ListItem row even while a view is open; the new
            // view then becomes the current one.
            co_await OpenMenuAsync(request);
        }
    } catch (const OperationCanceledException&) {
        throw; // the window is going
    } catch (...) {
        // Kept until after the handlers, because C++ allows no co_await inside a catch block.
        failure = std::current_exception();
    }
    if (failure)
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure, Texts::General(u"PopupMenuOpenError"_s));
}

Task<> PopupMenuProvider::OpenMenuAsync(std::shared_ptr<Request> request) {
    std::shared_ptr<IPopupMenuView> view =
        request->CustomViewProvider ? request->CustomViewProvider->CustomView() : nullptr;
    // Also covers a custom provider that returns no view.
    if (!view)
        view = GetMenuView(request->IsMoreMenu);

    // The closing handler is stored in the view's own event, where a strong pointer to the view
    // would form a cycle and keep it alive.
    const std::weak_ptr<IPopupMenuView> weakView = view;
    const auto items = PopupMenuUtility::GetMenuItemViewModels(
        request->Items, request->IsMoreMenu, [&](const MenuItemPtr& model) { return CommandForMenuItem(model, view); },
        request->Anchor, VerifiesDuplicatedIds());
    const auto viewModel = PopupMenuUtility::GetMenuViewModel(
        request->IsMoreMenu, items,
        [&] {
            return PopupMenuUtility::GetElementViewModel(
                request->Element, [&](MenuAction action) { return CommandForOpenOrClose(view, std::move(action)); });
        },
        [&] { return CommandForOpenOrClose(view, nullptr); }, request->PreferredPositionings, request->Anchor);

    view->SetBindingContext(viewModel);
    // Only the view of the open menu resets the state: a sheet opened from a row of another would otherwise be
    // forgotten while it shows, when the older one goes.
    viewClosing_ = view->OnClosing.Subscribe([this, weakView] {
        if (weakView.lock() == popupMenuView_)
            OnViewClosing();
    });
    // Set before ShowAsync is awaited: a request that arrives meanwhile must find the menu open,
    // and the commands of the rows do nothing while isMenuOpen_ is false.
    popupMenuView_ = view;
    popupMenuViewModelBase_ = viewModel;
    isMenuOpen_ = true;
    try {
        co_await view->ShowAsync(true, request->Anchor);
    } catch (...) {
        // A view that failed to show never closes, and would keep every later menu out.
        if (popupMenuView_ == view)
            OnViewClosing();
        // Goes on to ShowMenuItemsInternalAsync, which shows the error page, or passes a
        // cancellation on.
        throw;
    }
}

void PopupMenuProvider::ShowSubMenu(const Request& request) {
    const auto menu = std::static_pointer_cast<PopupMenuContextViewModel>(popupMenuViewModelBase_);
    // Compares the whole anchor, with bounds, kind, id and name. A second tap on the same row thus
    // toggles its sub-menu, while another row, or the same one after it has moved, gets a newly
    // built one.
    if (menu->SecondAnchor() == request.Anchor) {
        menu->HideOrShowSubMenu();
        return;
    }
    // The sub-menu's rows are tied to the view of the whole menu, so a tap on a plain entry among
    // them closes both levels.
    const auto view = popupMenuView_;
    // The tapped row's entry became the selected one before its action asked for this sub-menu.
    menu->OpenSubMenu(PopupMenuUtility::GetMenuItemViewModels(
                          request.Items, request.IsMoreMenu,
                          [&](const MenuItemPtr& model) { return CommandForMenuItem(model, view); }, request.Anchor,
                          VerifiesDuplicatedIds()),
                      request.Anchor, selectedSubMenuAnchorModel_);
}

namespace {

/// An entry's tap, which may well close the menu that holds its command.
Task<> RunMenuItemAsync(std::weak_ptr<PopupMenuProvider> weakProvider, MenuItemPtr model,
                        std::weak_ptr<IPopupMenuView> weakView, MenuAnchor row,
                        std::function<void(const MenuItemPtr&)> select) {
    // The locks keep provider and view alive until the tap is done, through closing and action. A
    // tap that comes after the menu has closed ends here.
    const auto provider = weakProvider.lock();
    const auto view = weakView.lock();
    if (!provider || !view || !provider->IsMenuOpen())
        co_return;
    // The menu stays open in this case alone. Tapping row A selects A, tapping B then moves the
    // mark to B, and tapping B again clears it. The selection must precede the action, since
    // ShowSubMenu reads it when the action asks for the sub-menu.
    if (IsLargeScreen() && model->HasSubMenuItems()) {
        select(provider->SelectedSubMenuAnchorModel() == model ? nullptr : model);
        co_await model->ActionAsync(std::move(row), provider);
        co_return;
    }
    // A plain entry takes the mark off the row whose sub-menu was open.
    if (IsLargeScreen())
        select(nullptr);
    // Closing comes first so that isMenuOpen_ can be reset before the action runs; while it is
    // set, a menu that the action requests with a View anchor would be dropped.
    co_await view->CloseAsync();
    co_await model->ActionAsync(std::move(row), provider);
}

Task<> RunOpenOrCloseAsync(std::weak_ptr<PopupMenuProvider> weakProvider, std::weak_ptr<IPopupMenuView> weakView,
                           MenuAction action, MenuAnchor button) {
    const auto provider = weakProvider.lock();
    const auto view = weakView.lock();
    if (!provider || !view || !provider->IsMenuOpen())
        co_return;
    co_await view->CloseAsync();
    // The action may be empty, as in the command made with nullptr, and the button then just
    // closes the menu.
    if (action)
        co_await action(std::move(button));
}

} // namespace

std::shared_ptr<ICommand> PopupMenuProvider::CommandForMenuItem(MenuItemPtr model, std::weak_ptr<IPopupMenuView> view) {
    // The provider holds the view, which holds this command through its view-model, so strong
    // pointers in the command would close a cycle.
    const std::weak_ptr<PopupMenuProvider> provider = weak_from_this();
    auto select = [provider](const MenuItemPtr& selected) {
        if (const auto alive = provider.lock())
            alive->SetSelectedSubMenuAnchorModel(selected);
    };
    return MakeCommandOf<QQuickItem*>([provider, model, view, select](QQuickItem* row) {
        // The row is read into an anchor at the moment of the tap, while it still exists; the task
        // carries the value and not the item.
        return RunMenuItemAsync(provider, model, view, MenuAnchor::Of(row), select);
    });
}

std::shared_ptr<ICommand> PopupMenuProvider::CommandForOpenOrClose(std::weak_ptr<IPopupMenuView> view,
                                                                   MenuAction action) {
    const std::weak_ptr<PopupMenuProvider> provider = weak_from_this();
    return MakeCommandOf<QQuickItem*>([provider, view, action](QQuickItem* button) {
        return RunOpenOrCloseAsync(provider, view, action, MenuAnchor::Of(button));
    });
}

// Unmarks the old entry before it marks the new one, so at most one entry carries the provider's
// mark. Passing the same entry again leaves it selected, and null just clears.
void PopupMenuProvider::SetSelectedSubMenuAnchorModel(MenuItemPtr model) {
    if (selectedSubMenuAnchorModel_)
        selectedSubMenuAnchorModel_->SetIsSelected(false);
    selectedSubMenuAnchorModel_ = std::move(model);
    if (selectedSubMenuAnchorModel_)
        selectedSubMenuAnchorModel_->SetIsSelected(true);
}

// Runs when the current view closes and when it failed to show. The selection is cleared on the
// entry itself, since the caller's entries may outlive the menu.
void PopupMenuProvider::OnViewClosing() {
    thread_.Check();
    isMenuOpen_ = false;
    popupMenuView_ = nullptr;
    popupMenuViewModelBase_ = nullptr;
    SetSelectedSubMenuAnchorModel(nullptr);
    viewClosing_ = {};
}

// Brings an entry's sub-menu back into the common path, where the Kind of the tapped row decides:
// SubMenuAnchor extends the open context menu, ListItem opens a new view. The empty list states no
// preferred position.
Task<> PopupMenuProvider::ShowSubMenuAsync(MenuItemList items, MenuAnchor anchor) {
    thread_.Check();
    return ShowMenuItemsAsync(std::move(items), std::move(anchor), {});
}

void PopupMenuProvider::ShowSnackbar(const QString& message) {
    thread_.Check();
    Service::ViewServices->ShowSnackbar(message);
}

// Serves taps whose action failed; a menu that fails to open is reported by
// ShowMenuItemsInternalAsync, with a text of its own.
Task<> PopupMenuProvider::ShowErrorAsync(std::exception_ptr error) {
    thread_.Check();
    return Service::ViewServices->ShowErrorOnErrorPageAsync(std::move(error));
}

} // namespace Korvid
