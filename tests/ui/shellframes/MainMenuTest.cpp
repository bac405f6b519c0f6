/*
 * Checks how MainMenu spreads its providers' items over the bar and the more menu, which entry it
 * opens by itself, and what a tap does. Fake providers supply items that count their runs, and a
 * fake navigation stack tells the menu what is on screen. A menu is created first and then told
 * through NotifyCustomizingInjected that the package is in; that call enables it and opens the
 * remembered or the first entry. The selection is kept by a PreserveViewStateService, so a second
 * menu over the same service plays the next start of the application.
 */
#include "ui/shell/menu/MainMenu.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/NavigationStackEntry.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "sync/cleanup/ModificationCleanup.h"
#include "ui/menus/items/IMenuItemHost.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"
#include "ui/shell/menu/ModificationCleanupMenuItem.h"
#include "ui/shellframes/MenuFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

QStringList IdsOf(const ObjectList<MainMenuEntry>& entries) {
    QStringList ids;
    for (const auto& entry : entries)
        ids += entry->Id();
    return ids;
}

QStringList IdsOf(const QList<std::shared_ptr<NativePopupMenuItemModel>>& items) {
    QStringList ids;
    for (const auto& item : items)
        ids += item->Id();
    return ids;
}

/// A more menu that stays open until the test closes it; no other menu opens.
class HeldMoreMenu : public IPopupMenuProvider {
public:
    Task<> ShowMenuItemsFromJsObjectAsync(JsObjectPtr, MenuAnchor, QList<MenuPositioning>) override { co_return; }
    Task<> ShowMenuItemsFromJsArrayAsync(QList<JsObjectPtr>, MenuAnchor, QList<MenuPositioning>) override { co_return; }
    Task<> ShowMenuItemsWithElementUiAsync(MenuItemList, std::shared_ptr<ObservableObject>, MenuAnchor,
                                           QList<MenuPositioning>) override {
        co_return;
    }
    Task<> ShowMenuItemsAsync(MenuItemList, MenuAnchor, QList<MenuPositioning>) override { co_return; }
    Task<> ShowMenuItemsInCustomViewAsync(MenuItemList, std::shared_ptr<IPopupMenuCustomViewProvider>,
                                          MenuAnchor) override {
        co_return;
    }
    // Hands out the task that the test completes or cancels, so the more menu counts as open until
    // then.
    Task<> OpenMoreMenuAsync(QList<std::shared_ptr<NativePopupMenuItemModel>>) override { return Closed.GetTask(); }

    TaskCompletionSource<> Closed;
};

/// Takes what a menu entry's tap asks of its menu, and tells the test of an error.
class QuietMenuHost : public IMenuItemHost {
public:
    Task<> ShowSubMenuAsync(MenuItemList, MenuAnchor) override { co_return; }
    void ShowSnackbar(const QString&) override {}
    // An action that fails would otherwise go unnoticed here, as the host is the one to be told of
    // the error.
    Task<> ShowErrorAsync(std::exception_ptr error) override {
        ADD_FAILURE() << MessageOf(error).toStdString();
        co_return;
    }
};

// Sets up a window, a navigation stack, the stored selection and two item providers, but no menu:
// each test fills the providers and the stored selection first and calls Create() when it wants
// the menu to read them.
class MainMenuTest : public testing::Test {
protected:
    // The form factor and the window's width go together, as the number of entries in the bar
    // differs between the two: four on the phone, six on the desktop, besides the more entry.
    explicit MainMenuTest(FormFactor idiom = FormFactor::Desktop)
        : window({.Size = idiom == FormFactor::Phone ? QSize(390, 800) : QSize(1200, 800), .Idiom = idiom}) {}

    // Each call makes a new menu over the same popup provider and stored selection. The items are
    // shared as well, so their run counts go on from one menu to the next.
    std::shared_ptr<MainMenu> Create(std::vector<std::shared_ptr<IMainMenuProvider>> providers) {
        return Make<MainMenu>(std::move(providers), popupMenus, preservedViews);
    }
    std::shared_ptr<MainMenu> Create() { return Create({scripts}); }

    // Looks in the bar only; items of the more menu are not found here. An unknown id fails the
    // test and gives null.
    std::shared_ptr<MainMenuEntry> Entry(const MainMenu& menu, const QString& id) {
        for (const auto& entry : menu.Entries()) {
            if (entry->Id() == id)
                return entry;
        }
        ADD_FAILURE() << "no entry " << id.toStdString();
        return nullptr;
    }

    // Made first and destroyed last, so the window and its device outlast the services and
    // providers below.
    TestWindow window;
    const std::shared_ptr<StackNavigation> navigation = std::make_shared<StackNavigation>();
    const ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    PreservedStatesFolder preserved;
    std::shared_ptr<PreserveViewStateService> preservedViews = preserved.Start();
    std::shared_ptr<FakeMenuProvider> scripts = Make<FakeMenuProvider>();
    std::shared_ptr<FakeMenuProvider> builtIns = Make<FakeMenuProvider>();
};

class MainMenuOnAPhoneTest : public MainMenuTest {
protected:
    MainMenuOnAPhoneTest() : MainMenuTest(FormFactor::Phone) {}
};

// Of nine items, 0 to 3 fill the bar and the other five go behind the more entry, from 8 down to
// 4. The list has no back entry on a phone, unlike on the desktop.
TEST_F(MainMenuOnAPhoneTest, ShowsFourEntriesAndPutsTheRestInTheMoreMenuHighestFirst) {
    for (int i = 0; i < 9; ++i)
        scripts->Add(u"item%1"_s.arg(i), i);
    const auto menu = Create();
    EXPECT_THAT(IdsOf(menu->Entries()), ElementsAre("item0", "item1", "item2", "item3", "moreItem"));
    EXPECT_THAT(IdsOf(menu->MoreMenuItems()), ElementsAre("item8", "item7", "item6", "item5", "item4"));
}

TEST_F(MainMenuTest, ShowsTheStockIconThatAScriptNamesByItsKey) {
    // The name after "stock-" leads to the file Calendar_Today.svg, with its words parted by an
    // underscore. The entry without a name of its own shows the bookmark.
    scripts->Add(u"today"_s, 0)->IconName = u"stock-CalendarToday"_s;
    scripts->Add(u"orders"_s, 1);
    const auto menu = Create();
    EXPECT_EQ(Entry(*menu, u"today"_s)->ImageSource(), u"Korvid.svg.icons.Calendar_Today.svg"_s);
    EXPECT_EQ(Entry(*menu, u"orders"_s)->ImageSource(), u"Korvid.svg.icons.Bookmark.svg"_s);
}

TEST_F(MainMenuTest, OrdersNegativePositionsFromTheEndAndKeepsProviderOrderForEqualOnes) {
    // Positions from zero up go into the bar in rising order, so the largest int puts the
    // dashboard last. Negative ones go into the more menu, which lists the highest first. Settings
    // and clear_modifications share -2: in rising order they stay as added, and as the more menu
    // reads that order from its end, clear_modifications comes out above settings.
    for (const auto& [id, position, isPopup] : {std::tuple{"dashboard", 2147483647, false},
                                                {"about", -1, true},
                                                {"settings", -2, true},
                                                {"feedback", -4, true},
                                                {"nativeDemo", -3, false},
                                                {"clear_modifications", -2, true}})
        builtIns->Add(QString::fromLatin1(id), position, isPopup);
    scripts->Add(u"orders"_s, 0);
    scripts->Add(u"customers"_s, 1);
    scripts->Add(u"assets"_s, 2);
    const auto menu = Create({builtIns, scripts});
    EXPECT_THAT(IdsOf(menu->Entries()), ElementsAre("orders", "customers", "assets", "dashboard", "moreItem"));
    EXPECT_THAT(IdsOf(menu->MoreMenuItems()),
                ElementsAre("BackItem", "about", "clear_modifications", "settings", "nativeDemo", "feedback"));
    // An entry that is a popup becomes a drilldown, one with a page a plain action.
    EXPECT_EQ(menu->MoreMenuItems()[1]->ActionType(), ActionType::Drilldown);
    EXPECT_EQ(menu->MoreMenuItems()[4]->ActionType(), ActionType::Action);

    // The remote control sees the bar, then the more menu without its back entry.
    const auto infos = menu->GetMainMenuInfoList();
    // Five entries of the bar, the more entry included, and five of the more menu. Position counts
    // from 1 and starts again for the second group.
    ASSERT_EQ(infos.size(), 10);
    EXPECT_EQ(infos[0],
              (MainMenuInfo{.Id = u"orders"_s, .Caption = u"Orders"_s, .Location = u"MainMenu"_s, .Position = 1}));
    EXPECT_EQ(infos[4].Id, u"moreItem"_s);
    EXPECT_EQ(infos[5],
              (MainMenuInfo{.Id = u"about"_s, .Caption = u"About"_s, .Location = u"MoreMenu"_s, .Position = 1}));
}

TEST_F(MainMenuTest, HasNoMoreEntryWithoutItemsAndOnlyItWithoutPositiveOnes) {
    const auto menu = Create();
    EXPECT_TRUE(menu->Entries().isEmpty());
    EXPECT_EQ(menu->MoreEntry(), nullptr);

    // Added after the menu was made: the menu follows its providers without being created again.
    scripts->Add(u"about"_s, -1, true);
    EXPECT_THAT(IdsOf(menu->Entries()), ElementsAre("moreItem"));
    EXPECT_THAT(IdsOf(menu->MoreMenuItems()), ElementsAre("BackItem", "about"));
}

TEST_F(MainMenuTest, RunsAnEntryOnceAndRemembersOnlyEntriesWithPages) {
    const auto orders = scripts->Add(u"orders"_s, 0);
    const auto about = scripts->Add(u"about"_s, 1, true);
    const auto menu = Create();
    const auto entry = Entry(*menu, u"orders"_s);

    Await(entry->ActivateAsync());
    EXPECT_TRUE(entry->IsActive());
    // Tapping the active entry again leaves its page alone.
    Await(menu->ActivateMenuItemAsync(entry, true));
    EXPECT_EQ(orders->Runs, 1);

    // A popup entry runs every time, without taking over the active one.
    const auto aboutEntry = Entry(*menu, u"about"_s);
    Await(menu->ActivateMenuItemAsync(aboutEntry, true));
    EXPECT_EQ(about->Runs, 1);
    // The selected id and the active entry are two things: a popup becomes the selected one, while
    // the entry with the page stays active and is the one remembered.
    EXPECT_EQ(menu->CurrentSelectedMainMenuEntryId(), u"about"_s);
    EXPECT_TRUE(entry->IsActive());
    EXPECT_FALSE(aboutEntry->IsActive());
    // Waits for pending writes to end; a service started afresh on the same folder then reads what
    // a next start would find.
    Await(preservedViews->FlushAsync());
    EXPECT_EQ(preserved.Start()->RestoreMainMenuItem().value()[u"target"], Value(u"orders"_s));
}

// The active entry is the way out of a failure on top of its page, whichever way the failure came.
TEST_F(MainMenuTest, TappingTheActiveEntryUnderAnErrorPageOpensItAgain) {
    const auto orders = scripts->Add(u"orders"_s, 0);
    const auto menu = Create();
    const auto entry = Entry(*menu, u"orders"_s);
    Await(entry->ActivateAsync());

    // Puts an error page on top of the stack while the entry stays active, so the tap runs it
    // again instead of being ignored.
    navigation->Show(NavigationPageType::ErrorPage);
    Await(entry->ActivateAsync());
    EXPECT_EQ(orders->Runs, 2);

    // A page that could not be built stands under its own target.
    navigation->Show(NavigationPageType::Page, Make<ErrorPageViewModel>(nullptr, Make<ErrorPageModel>("", "", "", "")));
    Await(entry->ActivateAsync());
    EXPECT_EQ(orders->Runs, 3);

    // With an ordinary page on top again, the tap is ignored and the count stays at 3.
    navigation->Show(NavigationPageType::Page);
    Await(entry->ActivateAsync());
    EXPECT_EQ(orders->Runs, 3);
    EXPECT_TRUE(entry->IsActive());
}

// A page that an entry opens over the start page closes with its own button; the entry then opens it again.
TEST_F(MainMenuTest, TappingTheActiveEntryAfterItsPageClosedOpensItAgain) {
    const auto demo = scripts->Add(u"demo"_s, 0);
    const auto menu = Create();
    const auto entry = Entry(*menu, u"demo"_s);
    // The start page lies at the bottom and the entry's native page above it.
    navigation->Show(NavigationPageType::Dashboard);
    navigation->Show(NavigationPageType::Native);
    Await(entry->ActivateAsync());

    // Deeper pages keep the entry's page on the stack, so a tap leaves it alone.
    navigation->Show(NavigationPageType::Page);
    Await(entry->ActivateAsync());
    EXPECT_EQ(demo->Runs, 1);

    // The first close takes the deeper page away, the second the entry's own, which leaves the
    // start page. The entry still counts as active, so only the stack tells the menu to run it
    // again.
    navigation->CloseTop();
    navigation->CloseTop();
    Await(entry->ActivateAsync());
    EXPECT_EQ(demo->Runs, 2);
    EXPECT_TRUE(entry->IsActive());
}

TEST_F(MainMenuTest, OpensTheLastEntryOnceInjectedAlsoFromTheMoreMenu) {
    for (int i = 0; i < 8; ++i)
        scripts->Add(u"item%1"_s.arg(i), i);
    // Stored before the menu is created, as if left by an earlier run. With eight items, item7
    // does not fit into the bar.
    Await(preservedViews->StoreMainMenuItemAsync(u"item7"_s));
    const auto menu = Create();
    EXPECT_FALSE(menu->IsEnabled());

    menu->NotifyCustomizingInjected(true);
    EXPECT_TRUE(menu->IsEnabled());
    // The remembered item runs and the first one does not, although it stands at position 0.
    EXPECT_EQ(static_cast<FakeMenuItem&>(*scripts->Items()[7]).Runs, 1);
    EXPECT_EQ(static_cast<FakeMenuItem&>(*scripts->Items()[0]).Runs, 0);
    // The more entry is lit in place of item7, which has no entry in the bar, while the selected
    // id names the item itself.
    EXPECT_TRUE(menu->MoreEntry()->IsActive());
    EXPECT_EQ(menu->CurrentSelectedMainMenuEntryId(), u"item7"_s);

    menu->NotifyCustomizingInjected(false);
    EXPECT_FALSE(menu->IsEnabled());
    // Six items and the more entry: disabling the menu leaves its entries in place.
    EXPECT_EQ(menu->Entries().size(), 7);
}

// A screen reader hears from the more entry whether its menu is open; the other entries open none.
TEST_F(MainMenuTest, TheMoreEntrySaysWhileItsMenuIsOpen) {
    scripts->Add(u"orders"_s, 0);
    // The menu closes, or the window goes with it open.
    for (const bool isCancelled : {false, true}) {
        SCOPED_TRACE(isCancelled);
        const auto held = std::make_shared<HeldMoreMenu>();
        const auto menu =
            Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{scripts}, held, preservedViews);
        const auto more = menu->MoreEntry();
        ASSERT_TRUE(more);
        EXPECT_TRUE(more->OpensMenu());
        EXPECT_FALSE(Entry(*menu, u"orders"_s)->OpensMenu());
        EXPECT_FALSE(more->IsMenuOpen());

        // Not awaited, as the tap ends only when the menu closes. The state is already set when
        // the call returns.
        const Task<> tap = more->ActivateAsync();
        EXPECT_TRUE(more->IsMenuOpen());
        if (isCancelled)
            held->Closed.SetCanceled();
        else
            held->Closed.SetCompleted();
        // The tap may resume after the call that ends the task, so the state is waited for.
        WaitUntil([&] { return !more->IsMenuOpen(); });
    }
}

// An entry in the more menu runs as one in the bar does: a tap while its action still runs does nothing more.
TEST_F(MainMenuTest, AMoreMenuEntryIsNotRunAgainWhileItsActionRuns) {
    scripts->Add(u"orders"_s, 0);
    const auto report = scripts->Add(u"report"_s, -1, true);
    TaskCompletionSource<> sent;
    // Keeps the action running until the test completes sent.
    report->AfterPage = [&sent] { return sent.GetTask(); };
    const auto menu = Create();
    // Index 0 is the back entry, so the first real item is at 1.
    const auto item = menu->MoreMenuItems().value(1);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->Id(), u"report"_s);
    const auto host = std::make_shared<QuietMenuHost>();

    // Both taps are started without waiting. The second meets the running first and adds no run,
    // yet its task still has to end, as it is awaited below.
    const Task<> first = item->ActionAsync({}, host);
    const Task<> second = item->ActionAsync({}, host);
    EXPECT_EQ(report->Runs, 1);
    sent.SetCompleted();
    Await(first);
    Await(second);
    // Once the first run has ended, the item is free again and the count goes to 2.
    Await(item->ActionAsync({}, host));
    EXPECT_EQ(report->Runs, 2);
}

TEST_F(MainMenuTest, OpensTheFirstEntryOnceInjectedUnlessNoneIsAtPositionZero) {
    const auto second = scripts->Add(u"second"_s, 1);
    // The remembered entry exists, but it stands at position 1 and nothing at 0. In that state the
    // menu opens neither.
    Await(preservedViews->StoreMainMenuItemAsync(u"second"_s));
    const auto menu = Create();
    menu->NotifyCustomizingInjected(true);
    EXPECT_EQ(second->Runs, 0);

    // Names an entry that no provider has, so nothing can be restored. The new first entry waits
    // all the same, until the next injection shows that the remembered one is not coming.
    Await(preservedViews->StoreMainMenuItemAsync(u"gone"_s));
    const auto first = scripts->Add(u"first"_s, 0);
    // An entry that arrives later is opened once it is the first one, unless another was last selected.
    EXPECT_EQ(first->Runs, 0);
    menu->NotifyCustomizingInjected(true);
    EXPECT_EQ(first->Runs, 1);
    EXPECT_TRUE(Entry(*menu, u"first"_s)->IsActive());
}

TEST_F(MainMenuTest, RemembersNoEntryWhosePressShowedNoPage) {
    const auto orders = scripts->Add(u"orders"_s, 0);
    // An entry of the bar that runs but shows no page.
    const auto touch = scripts->AddAction(u"touch"_s, 1);
    const auto menu = Create();
    Await(Entry(*menu, u"orders"_s)->ActivateAsync());
    Await(Entry(*menu, u"touch"_s)->ActivateAsync());
    Await(preservedViews->FlushAsync());
    EXPECT_EQ(preserved.Start()->RestoreMainMenuItem().value()[u"target"], Value(u"orders"_s));

    // So the next start shows the page again, and does not do the action again.
    const auto restarted = Create();
    restarted->NotifyCustomizingInjected(true);
    // One run from the tap and one from the restart; touch stays at its single tap.
    EXPECT_EQ(orders->Runs, 2);
    EXPECT_EQ(touch->Runs, 1);
}

// A script's callback may go on after its page is shown; the entry tapped meanwhile is the one the user is on.
TEST_F(MainMenuTest, RemembersTheEntryTappedLastWhenAnEarlierOneEndsAfterIt) {
    const auto orders = scripts->Add(u"orders"_s, 0);
    scripts->Add(u"parts"_s, 1);
    const TaskCompletionSource<> saved;
    // Lets the action of orders go on after its page is up, until saved is completed.
    orders->AfterPage = [&saved] { return saved.GetTask(); };
    const auto menu = Create();

    // Left unawaited: it is still running when parts is tapped and ends after it. If the menu
    // stored an entry whenever its action ended, orders would overwrite parts here.
    Task<> first = Entry(*menu, u"orders"_s)->ActivateAsync();
    Await(Entry(*menu, u"parts"_s)->ActivateAsync());
    saved.SetCompleted();
    Await(std::move(first));
    Await(preservedViews->FlushAsync());
    EXPECT_EQ(preserved.Start()->RestoreMainMenuItem().value()[u"target"], Value(u"parts"_s));
    EXPECT_TRUE(Entry(*menu, u"parts"_s)->IsActive());
}

// As one remembered by an earlier version, or whose script has since stopped showing a page.
TEST_F(MainMenuTest, AStartWhoseRememberedEntryShowsNoPageOpensTheFirstAndRemembersItInstead) {
    const auto orders = scripts->Add(u"orders"_s, 0);
    const auto touch = scripts->AddAction(u"touch"_s, 1);
    // Puts an entry without a page into the store, which a tap would not do.
    Await(preservedViews->StoreMainMenuItemAsync(u"touch"_s));
    // Stands before the injection, which writes the warning.
    const LogCapture log(LogLevel::Warn);
    const auto menu = Create();
    menu->NotifyCustomizingInjected(true);
    // That an entry shows no page is known only after it has run, so touch runs once before the
    // menu falls back to the first entry.
    EXPECT_EQ(touch->Runs, 1);
    EXPECT_EQ(orders->Runs, 1);
    EXPECT_TRUE(Entry(*menu, u"orders"_s)->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "The remembered menu entry 'touch' showed no page")) << log.Text();

    // The fallback must be stored before the second menu reads it; then touch stays at one run and
    // orders goes to two.
    Await(preservedViews->FlushAsync());
    const auto restarted = Create();
    restarted->NotifyCustomizingInjected(true);
    EXPECT_EQ(touch->Runs, 1);
    EXPECT_EQ(orders->Runs, 2);
}

TEST_F(MainMenuTest, OpensAnEntryThatAScriptAddsAfterInjection) {
    const auto menu = Create();
    // Nothing can be opened yet, so the menu still owes its first entry.
    menu->NotifyCustomizingInjected(true);
    const auto late = scripts->Add(u"late"_s, 0);
    // Adding the entry at position 0 runs it within the call to Add().
    EXPECT_EQ(late->Runs, 1);
    // An entry at another position is only shown.
    const auto other = scripts->Add(u"other"_s, 3);
    EXPECT_EQ(other->Runs, 0);
    // The more entry closes the bar even though both entries fit.
    EXPECT_THAT(IdsOf(menu->Entries()), ElementsAre("late", "other", "moreItem"));
}

TEST_F(MainMenuTest, OpensNoEntryByItselfInARunWithoutAWindow) {
    const auto last = scripts->Add(u"last"_s, 1);
    const auto first = scripts->Add(u"first"_s, 0);
    Await(preservedViews->StoreMainMenuItemAsync(u"last"_s));
    const auto menu = Create();
    // Has to come before the injection, which would otherwise run the remembered entry.
    menu->OpenNoEntryByItself();

    menu->NotifyCustomizingInjected(true);
    const auto late = scripts->Add(u"late"_s, 0);
    EXPECT_TRUE(menu->IsEnabled());
    // The first entry counts as opened though none ran, so the menu does not wait for one.
    EXPECT_TRUE(menu->HasOpenedInitialEntry());
    // Counts do not go below zero, so a sum of 0 clears all three: the remembered entry, the first
    // one, and the one added late at position 0.
    EXPECT_EQ(last->Runs + first->Runs + late->Runs, 0);
    // A tap still runs its entry.
    Await(Entry(*menu, u"first"_s)->ActivateAsync());
    EXPECT_EQ(first->Runs, 1);
}

TEST_F(MainMenuTest, KeepsEntriesAndTheirStateWhenTheMenuIsBuiltAgain) {
    scripts->Add(u"orders"_s, 0, false, true);
    const auto menu = Create();
    const auto orders = Entry(*menu, u"orders"_s);
    Await(orders->ActivateAsync());
    // Makes the menu build its entries again. The entry for orders has to be the same object
    // afterwards, as its active state and whatever is bound to it would be lost with a new one.
    scripts->Add(u"customers"_s, 1);
    EXPECT_EQ(Entry(*menu, u"orders"_s), orders);
    EXPECT_TRUE(orders->IsActive());
}

TEST_F(MainMenuTest, OpensAndClosesTheSideBarFromTheActiveEntry) {
    scripts->Add(u"orders"_s, 0, false, true);
    scripts->Add(u"customers"_s, 1);
    // Marked as able to have a side bar, but also a popup, which rules it out: it has no page for
    // the side bar to belong to.
    scripts->Add(u"about"_s, 2, true, true);
    const auto menu = Create();
    const auto orders = Entry(*menu, u"orders"_s);
    EXPECT_TRUE(orders->IsSidebarCapable());
    EXPECT_FALSE(Entry(*menu, u"about"_s)->IsSidebarCapable());
    // Holds before any entry is active.
    EXPECT_TRUE(menu->IsSidebarCapable());

    // The first tap makes the entry active and leaves the side bar closed; the taps after it open,
    // close and open it again.
    const auto tap = [&] { Await(orders->ActivateAsync()); };
    tap();
    EXPECT_TRUE(orders->IsActive());
    EXPECT_FALSE(menu->IsSidebarActive());
    tap();
    EXPECT_TRUE(orders->IsActiveAndSidebarCapable());
    EXPECT_TRUE(menu->IsSidebarActive());
    tap();
    EXPECT_FALSE(menu->IsSidebarActive());
    tap();
    EXPECT_TRUE(menu->IsSidebarActive());
    // Leaving the entry closes its side bar.
    Await(Entry(*menu, u"customers"_s)->ActivateAsync());
    EXPECT_FALSE(orders->IsActive());
    EXPECT_FALSE(menu->IsSidebarActive());
}

TEST_F(MainMenuTest, ShowsTheModificationCleanUpOnceItAsks) {
    // Its item stays hidden until the clean-up asks for it, so the menu starts without entries,
    // the more entry included.
    const auto cleanup = std::make_shared<ModificationCleanup>(nullptr, nullptr);
    const auto menu = Create({std::make_shared<ModificationCleanupMenuItem>(cleanup)});
    EXPECT_TRUE(menu->Entries().isEmpty());
    cleanup->ShowMainMenuItem();
    // The menu picks up the item without being created again and puts it in the more menu, not in
    // the bar.
    EXPECT_THAT(IdsOf(menu->MoreMenuItems()), ElementsAre("BackItem", "clear_modifications"));
    EXPECT_EQ(menu->MoreMenuItems()[1]->Caption(), u"Clear Mod."_s);
}

} // namespace
} // namespace Korvid
