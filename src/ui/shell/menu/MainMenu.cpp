#include "ui/shell/menu/MainMenu.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/contracts/DbC.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/NavigationStackEntry.h"
#include "ui/menus/items/MenuHelper.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/shell/menu/MainMenuItem.h"
#include "ui/theme/icons/Icon.h"

#include <QScopeGuard>

namespace Korvid {

namespace {

/// The page on top is the error page, shown for a failure or in place of a page that could not be built.
bool ShowsAnErrorPage() {
    if (!Service::Navigation.IsSet())
        return false;
    const auto entry = Service::Navigation->GetCurrentNavigationStackEntry();
    if (!entry)
        return false;
    if (entry->NavigationUri().Action() == NavigationPageType::ErrorPage)
        return true;
    const auto view = entry->View();
    if (!view)
        return false;
    std::shared_ptr<ObservableObject> content = view->Content();
    if (const auto* page = dynamic_cast<CustomPage*>(content.get()))
        content = page->PageContent();
    return dynamic_cast<ErrorPageViewModel*>(content.get()) != nullptr;
}

/// Positions come from 32-bit values, so this admits exactly those of 0 and more.
constexpr qint64 FirstPositionFromTheEnd = (qint64(1) << 62) - 1;

} // namespace

MainMenu::MainMenu(std::vector<std::shared_ptr<IMainMenuProvider>> providers,
                   std::shared_ptr<IPopupMenuProvider> popupMenus, std::shared_ptr<IPreserveViewService> preservedViews)
    : providers_(std::move(providers)),
      popupMenus_(std::move(popupMenus)),
      preservedViews_(std::move(preservedViews)),
      isLarge_(Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop()),
      entryCache_([this](const WeakObjectCacheKey<IMainMenuItem>& key) {
          const auto [item] = key.Params();
          return Make<MainMenuEntry>(*this, Lifetime(), item, isLarge_);
      }) {
    items_ = CollectItems();
    UpdateMenuItems(items_);
    subscriptions_ +=
        Observe([this] { return CollectItems(); }, [this](const ItemList& items) { OnItemsChanged(items); });
}

MainMenu::ItemList MainMenu::CollectItems() const {
    ItemList items;
    for (const auto& provider : providers_)
        items += provider->MenuItems();
    return items;
}

void MainMenu::OnItemsChanged(const ItemList& items) {
    ItemList added;
    for (const auto& item : items) {
        if (!items_.contains(item))
            added += item;
    }
    items_ = items;
    UpdateMenuItems(items);
    if (!IsEnabled() || added.isEmpty() || !opensEntriesByItself_)
        return;
    // A provider that comes late, such as a script's, may bring the entry that the user had last or the first one.
    const QString lastSelected = GetLastSelectedMenuId();
    if (!lastSelected.isEmpty()) {
        if (const auto entry = FindEntry(lastSelected))
            Detach(ActivateMenuItemAsync(entry, false));
        return;
    }
    if (added.first()->MenuPosition() != 0)
        return;
    for (const auto& entry : Entries()) {
        if (entry->MenuPosition() == 0) {
            Detach(ActivateMenuItemAsync(entry, false));
            return;
        }
    }
}

void MainMenu::UpdateMenuItems(const ItemList& items) {
    // Equal positions keep the providers' order.
    std::vector<std::pair<qint64, qsizetype>> order;
    ObjectList<MainMenuEntry> unsorted;
    for (const auto& item : items) {
        order.emplace_back(EntryFor(item)->MenuPosition(), unsorted.size());
        unsorted += EntryFor(item);
    }
    std::ranges::sort(order);
    ObjectList<MainMenuEntry> entries;
    for (const auto& [position, index] : order)
        entries += unsorted[index];
    SetEntries(CalcMenuItems(entries, isLarge_ ? LargeBarSize : SmallBarSize));
}

std::shared_ptr<MainMenuEntry> MainMenu::EntryFor(const std::shared_ptr<IMainMenuItem>& item) {
    DbC::AssureArgumentNotNull(item, "item");
    return entryCache_.GetObject(WeakObjectCacheKey<IMainMenuItem>(item));
}

ObjectList<MainMenuEntry> MainMenu::CalcMenuItems(const ObjectList<MainMenuEntry>& sorted, int barSize) {
    if (sorted.isEmpty())
        return {};
    ObjectList<MainMenuEntry> bar;
    for (const auto& entry : sorted) {
        if (bar.size() == barSize - 1)
            break;
        if (entry->MenuPosition() < FirstPositionFromTheEnd)
            bar += entry;
    }

    moreMenuItems_.clear();
    moreMenuEntries_.clear();
    if (Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop()) {
        moreMenuItems_ += MenuHelper::CreateBackButtonEntry();
        moreMenuEntries_ += nullptr;
    }
    for (auto entry = sorted.crbegin(); entry != sorted.crend(); ++entry) {
        if (bar.contains(*entry))
            continue;
        moreMenuItems_ += CreateNativePopupMenuItemModel(*entry);
        moreMenuEntries_ += *entry;
    }

    // The bar is made anew at every change of the items, several times as a sign-in ends; the entry stays the same
    // while its caption does, so that its view, and a press held on it, stay too.
    const QString caption = Texts::General("More");
    if (!moreItem_ || moreItem_->Caption() != caption) {
        moreItem_ = std::make_shared<MainMenuItem>(MainMenuItem::Options{
            .Id = QString::fromLatin1(MoreItemId),
            .Caption = caption,
            .Icon = Icon::Burger,
            .MenuPosition = -1,
            .IsPopup = true,
            .Action = [this, lifetime = Lifetime()]() -> Task<> {
                if (lifetime.expired())
                    return {};
                return OpenMoreMenuAsync(moreEntry_, moreMenuItems_);
            },
        });
    }
    moreEntry_ = EntryFor(moreItem_);
    moreEntry_->SetOpensMenu(true);
    bar += moreEntry_;
    return bar;
}

std::shared_ptr<NativePopupMenuItemModel>
MainMenu::CreateNativePopupMenuItemModel(std::shared_ptr<MainMenuEntry> entry) {
    const bool isPopup = entry->IsPopup();
    return Make<NativePopupMenuItemModel>(NativePopupItem{
        .Id = entry->Id(),
        .Caption = entry->Caption(),
        .IconName = entry->ImageSource(),
        .ActionAsync = [this, lifetime = Lifetime(), entry]() -> Task<> {
            if (lifetime.expired())
                return {};
            return RunFromMoreMenuAsync(entry);
        },
        .ActionType = isPopup ? ActionType::Drilldown : ActionType::Action,
    });
}

Task<> MainMenu::OpenMoreMenuAsync(std::shared_ptr<MainMenuEntry> entry,
                                   QList<std::shared_ptr<NativePopupMenuItemModel>> items) {
    // The menu's task ends once it has closed again.
    entry->SetIsMenuOpen(true);
    const auto closed = qScopeGuard([entry] { entry->SetIsMenuOpen(false); });
    co_await popupMenus_->OpenMoreMenuAsync(std::move(items));
}

Task<> MainMenu::RunFromMoreMenuAsync(std::shared_ptr<MainMenuEntry> entry) {
    // Through the entry's command, as a tap in the bar: a tap while its action still runs does nothing more.
    co_await entry->ShowCommand()->ExecuteAsync();
    // The bar shows that the active page is behind "more".
    if (!entry->IsPopup() && moreEntry_)
        moreEntry_->SetIsActive(true);
}

Task<> MainMenu::ActivateMenuItemAsync(std::shared_ptr<MainMenuEntry> entry, bool saveState) {
    SetCurrentSelectedMainMenuEntryId(entry->Id());
    // The active entry's page stays, unless a failure has taken its place or the page was closed (a page over the
    // start page closes with its own button): then the entry opens it again.
    if (entry == currentEntry_ && !ShowsAnErrorPage() && CurrentPageIsOpen())
        co_return;
    if (!entry->IsPopup()) {
        if (moreEntry_)
            moreEntry_->SetIsActive(false);
        if (currentEntry_)
            currentEntry_->SetIsActive(false);
        entry->SetIsActive(true);
        currentEntry_ = entry;
        currentPage_.reset();
    }
    const std::weak_ptr<NavigationStackEntry> rootBefore = RootPage();
    co_await entry->Item()->ShowDialogAsync();
    if (!entry->IsPopup() && entry == currentEntry_ && Service::Navigation.IsSet()) {
        if (auto page = Service::Navigation->GetCurrentNavigationStackEntry())
            currentPage_ = std::weak_ptr(page);
    }
    // The next start runs the remembered entry by itself, so it must be one that showed the page the user is on. A
    // script's entry whose callback saves or sends something and shows no page of its own would do that again. An
    // entry tapped meanwhile is the one the user is on, even when this callback ends after it.
    const auto root = RootPage();
    if (saveState && !entry->IsPopup() && entry == currentEntry_ && root && root != rootBefore.lock())
        co_await preservedViews_->StoreMainMenuItemAsync(entry->Id());
}

std::shared_ptr<NavigationStackEntry> MainMenu::RootPage() {
    if (!Service::Navigation.IsSet())
        return nullptr;
    return Service::Navigation->GetNavigationStackEntries().value(0);
}

bool MainMenu::CurrentPageIsOpen() const {
    if (!currentPage_ || !Service::Navigation.IsSet())
        return true;
    const auto page = currentPage_->lock();
    return page && Service::Navigation->GetNavigationStackEntries().contains(page);
}

void MainMenu::NotifyCustomizingInjected(bool injected) {
    const NewestWins::Ticket injection = injections_.Begin();
    SetHasOpenedInitialEntry(false);
    SetIsEnabled(injected);
    if (!injected)
        return;
    const auto entries = Entries();
    const auto first = std::ranges::find(entries, 0, &MainMenuEntry::MenuPosition);
    if (first == entries.end() || !opensEntriesByItself_) {
        SetHasOpenedInitialEntry(true);
        return;
    }
    const QString lastSelected = GetLastSelectedMenuId();
    if (!lastSelected.isEmpty()) {
        if (const auto entry = FindEntry(lastSelected)) {
            Detach(OpenInitialEntryAsync(OpenRememberedEntryAsync(entry, false, *first), injection));
            return;
        }
        for (qsizetype i = 0; i < moreMenuEntries_.size(); ++i) {
            const auto& entry = moreMenuEntries_[i];
            if (entry && entry->Id() == lastSelected && !entry->IsPopup()) {
                Detach(OpenInitialEntryAsync(OpenRememberedEntryAsync(entry, true, *first), injection));
                return;
            }
        }
    }
    Detach(OpenInitialEntryAsync(ActivateMenuItemAsync(*first, false), injection));
}

Task<> MainMenu::OpenRememberedEntryAsync(std::shared_ptr<MainMenuEntry> entry, bool isInMoreMenu,
                                          std::shared_ptr<MainMenuEntry> first) {
    const auto self = Shared(this);
    const bool wasCurrent = entry == currentEntry_;
    const std::weak_ptr<NavigationStackEntry> rootBefore = RootPage();
    co_await (isInMoreMenu ? RunFromMoreMenuAsync(entry) : ActivateMenuItemAsync(entry, true));
    // An entry remembered by an earlier version, or one whose script now shows no page, would run its action at every
    // start and leave the screen empty; the first entry takes its place in the memory too.
    const auto root = RootPage();
    if (wasCurrent || entry == first || (root && root != rootBefore.lock()))
        co_return;
    Log::LogWarn("The remembered menu entry '{}' showed no page, so the first entry is opened.", entry->Id());
    co_await ActivateMenuItemAsync(first, true);
}

Task<> MainMenu::OpenInitialEntryAsync(Task<> opening, NewestWins::Ticket injection) {
    const auto self = Shared(this);
    // Also a failed opening ends the wait: what is shown then is final.
    const std::exception_ptr failure = co_await ErrorOf(std::move(opening));
    if (injection.IsCurrent() && IsEnabled())
        SetHasOpenedInitialEntry(true);
    if (failure)
        std::rethrow_exception(failure);
}

bool MainMenu::IsSidebarCapable() const {
    return isLarge_ && std::ranges::any_of(Entries(), &MainMenuEntry::IsSidebarCapable);
}

QString MainMenu::GetLastSelectedMenuId() const {
    const auto state = preservedViews_->RestoreMainMenuItem();
    if (!state)
        return {};
    const Value& target = (*state)[u"target"];
    return target.IsString() ? target.AsString() : QString();
}

std::shared_ptr<MainMenuEntry> MainMenu::FindEntry(const QString& id) const {
    for (const auto& entry : Entries()) {
        if (entry->Id() == id)
            return entry;
    }
    return nullptr;
}

QList<MainMenuInfo> MainMenu::GetMainMenuInfoList() const {
    QList<MainMenuInfo> infos;
    const auto entries = Entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        infos += MainMenuInfo{
            .Id = entry->Id(),
            .Caption = entry->Caption(),
            .SplitViewCapable = entry->IsSidebarCapable(),
            .SplitViewActive = entry->IsSidebarActive(),
            .IsActive = entry->IsActive(),
            .Location = QString::fromLatin1(MainMenuInfo::MainMenuLocation),
            .Position = i + 1,
        };
    }
    for (qsizetype i = 0; i < moreMenuItems_.size(); ++i) {
        const auto& item = moreMenuItems_[i];
        if (item->Id() == QLatin1String(BackItemId))
            continue;
        infos += MainMenuInfo{
            .Id = item->Id(),
            .Caption = item->Caption().isEmpty() ? item->Id() : item->Caption(),
            .IsActive = item->IsSelected(),
            .Location = QString::fromLatin1(MainMenuInfo::MoreMenuLocation),
            .Position = i,
        };
    }
    return infos;
}

} // namespace Korvid
