#pragma once

#include "framework/caching/ObjectCache.h"
#include "framework/collections/ListProperties.h"
#include "framework/tasks/NewestWins.h"
#include "ui/shell/menu/MainMenuEntry.h"
#include "ui/shell/menu/MainMenuInfo.h"

#include <memory>
#include <optional>

namespace Korvid {

class IPopupMenuProvider;
class IPreserveViewService;
class NativePopupMenuItemModel;
class NavigationStackEntry;

/// The main menu: the items of every provider, ordered by their positions, as many as fit in the bar, and the rest in
/// the more menu behind the bar's last entry. It runs an entry when it is tapped, remembers the last one across
/// restarts, and opens it again once the package has been injected. Belongs to the UI thread.
///
/// The bar holds six entries on large screens and four on small ones, then "more". Items at negative positions, and
/// those that do not fit, are in the more menu, the last position first.
class MainMenu : public ObservableObject, public IMainMenuEntryOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(ObjectList<MainMenuEntry>, Entries)
    DERIVED_LIST(MainMenuEntry, MenuItems, Entries())
    /// Also the id of a popup entry that was run last.
    STORED_PROPERTY(QString, CurrentSelectedMainMenuEntryId)
    /// Whether the menu may be used: once the package has been injected.
    STORED_PROPERTY(bool, IsEnabled)
    /// Enabled, and the entry that opens at injection has opened its page (or there was none to open): what a page
    /// opened now stays above the first one.
    STORED_PROPERTY(bool, HasOpenedInitialEntry)
    /// Whether some entry shows its page in the side bar.
    DERIVED_PROPERTY(bool, IsSidebarActive, std::ranges::any_of(Entries(), &MainMenuEntry::IsSidebarActive))

public:
    static constexpr int LargeBarSize = 7;
    static constexpr int SmallBarSize = 5;
    static constexpr auto MoreItemId = "moreItem";
    static constexpr auto BackItemId = "BackItem";

    MainMenu(std::vector<std::shared_ptr<IMainMenuProvider>> providers, std::shared_ptr<IPopupMenuProvider> popupMenus,
             std::shared_ptr<IPreserveViewService> preservedViews);

    /// Runs the entry: shows its page and makes it the active one, or opens its dialog. A tap on the active entry
    /// does not open its page again. `saveState` remembers it as the last one, if it has a page.
    Task<> ActivateMenuItemAsync(std::shared_ptr<MainMenuEntry> entry, bool saveState) override;

    /// The package has been injected, or at logout no longer is. Enables the menu accordingly and then runs the last
    /// selected entry, or else the first at position 0; nothing when no entry is at position 0 or the menu opens no
    /// entry by itself.
    void NotifyCustomizingInjected(bool injected);
    /// For a run without a window: from now on the menu runs no entry by itself, neither at injection nor when a
    /// provider brings one, so that no page runs its scripts that nobody opened.
    void OpenNoEntryByItself() { opensEntriesByItself_ = false; }

    /// Whether some entry may show its page in the side bar, which only large screens have.
    bool IsSidebarCapable() const;
    /// The entry that ends the bar, if there is one.
    const std::shared_ptr<MainMenuEntry>& MoreEntry() const { return moreEntry_; }
    /// What the more menu shows, in its order.
    const QList<std::shared_ptr<NativePopupMenuItemModel>>& MoreMenuItems() const { return moreMenuItems_; }
    /// The bar, and then the more menu without its back entry.
    QList<MainMenuInfo> GetMainMenuInfoList() const;

private:
    using ItemList = QList<std::shared_ptr<IMainMenuItem>>;

    ItemList CollectItems() const;
    void OnItemsChanged(const ItemList& items);
    void UpdateMenuItems(const ItemList& items);
    /// The bar for the sorted entries; fills the more menu.
    ObjectList<MainMenuEntry> CalcMenuItems(const ObjectList<MainMenuEntry>& sorted, int barSize);
    std::shared_ptr<MainMenuEntry> EntryFor(const std::shared_ptr<IMainMenuItem>& item);
    std::shared_ptr<NativePopupMenuItemModel> CreateNativePopupMenuItemModel(std::shared_ptr<MainMenuEntry> entry);
    /// Opens the more menu and tells `entry` while it is open.
    Task<> OpenMoreMenuAsync(std::shared_ptr<MainMenuEntry> entry,
                             QList<std::shared_ptr<NativePopupMenuItemModel>> items);
    Task<> RunFromMoreMenuAsync(std::shared_ptr<MainMenuEntry> entry);
    /// Tells when `opening`, the run of the initial entry of injection `injection`, has ended.
    Task<> OpenInitialEntryAsync(Task<> opening, NewestWins::Ticket injection);
    /// Runs the entry that the last run remembered, and opens `first` in its place if it showed no page.
    Task<> OpenRememberedEntryAsync(std::shared_ptr<MainMenuEntry> entry, bool isInMoreMenu,
                                    std::shared_ptr<MainMenuEntry> first);
    QString GetLastSelectedMenuId() const;
    static std::shared_ptr<NavigationStackEntry> RootPage();
    std::shared_ptr<MainMenuEntry> FindEntry(const QString& id) const;
    /// Whether the page that the active entry opened is still on the navigation stack.
    bool CurrentPageIsOpen() const;

    const std::vector<std::shared_ptr<IMainMenuProvider>> providers_;
    const std::shared_ptr<IPopupMenuProvider> popupMenus_;
    const std::shared_ptr<IPreserveViewService> preservedViews_;
    const bool isLarge_;
    ObjectCache<WeakObjectCacheKey<IMainMenuItem>, MainMenuEntry> entryCache_;
    ItemList items_;
    std::shared_ptr<MainMenuEntry> currentEntry_;
    /// The page that the active entry opened; none while it opens or where the navigation names no page.
    std::optional<std::weak_ptr<NavigationStackEntry>> currentPage_;
    /// One request per injection report, so that the end of an earlier one's initial entry is not taken for a later
    /// one's.
    NewestWins injections_;
    bool opensEntriesByItself_ = true;
    std::shared_ptr<IMainMenuItem> moreItem_;
    std::shared_ptr<MainMenuEntry> moreEntry_;
    QList<std::shared_ptr<NativePopupMenuItemModel>> moreMenuItems_;
    /// The entries behind the more menu's items, in their order; none for the back entry.
    ObjectList<MainMenuEntry> moreMenuEntries_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
