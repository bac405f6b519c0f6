/*
 * Drives the shell's root frame in a test window and checks what shows there: bar entries, titles,
 * notices, bounds and tab order. The fixture holds the window, the scoped services and the folder
 * of preserved states, while a Start builds menu items, menu, shell and component on top of them,
 * in that order. The tests call OnCustomizingInjectionFinished(true) before they expect a menu or
 * pages. A click on an entry runs its PageMenuItem, which navigates and then calls back into the
 * shell to show a page. As the folder outlives a Start, a second Start in the same test acts as a
 * restart. The phone fixture uses the same parts in a narrow window, and one test shows menu
 * entries without any shell.
 */
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/controls/image_button/ImageButtonGeometry.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/shell/frames/DisclaimerViewModel.h"
#include "ui/shell/frames/TitleBarLogo.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/samples/PageProbe.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"
#include "ui/shellframes/MenuFixtures.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/icons/Icon.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// An item of the package's menu, whose page is a sample page of its caption.
class PageMenuItem final : public IMainMenuItem {
public:
    // The shell comes as a function because the items are built before it: Start creates the menu
    // from the items and the shell from the menu. The function is called when an entry runs, by
    // which time the shell exists.
    PageMenuItem(int position, std::function<std::shared_ptr<MainViewModel>()> shell)
        : position_(position), shell_(std::move(shell)) {}

    // The id follows from the position, so position 3 gives "item3". The tests use the same text
    // to find the entry's view and to check the selection.
    QString Id() const override { return u"item%1"_s.arg(position_); }
    QString Caption() const override {
        // The position is the index into this list of nine captions, so it must lie between 0 and
        // 8; position 3 gives "Calendar". Start creates the items within that range.
        return QStringList{u"Orders"_s, u"Customers"_s, u"Assets"_s,    u"Calendar"_s, u"Reports"_s,
                           u"Stock"_s,  u"Routes"_s,    u"Contracts"_s, u"Notes"_s}[position_];
    }
    QString Icon() const override { return u"Korvid.svg.icons.Bookmark.svg"_s; }
    // Equals the index into the captions, so the expected order of the bar is the order of that
    // list.
    int MenuPosition() const override { return position_; }
    bool IsPopup() const override { return false; }
    /// Customers show their orders beside them.
    bool IsSidebarCapable() const override { return position_ == 1; }
    /// As a script's entry does: the navigation makes the page its root and the shell shows it.
    Task<> ShowDialogAsync() override {
        // Counted before the first await, so a run that is still held up by StillRuns is already
        // in the count.
        ++Runs;
        // Awaited before the page is shown, so the navigation's root is this entry by the time the
        // shell gets its root view. The entry's id serves both as the specific path and as the
        // second argument.
        co_await Service::Navigation->NavigateToRootAsync(
            NavigationUriBuilder(NavigationPageType::Page).SetActionSpecificPath({Id()}).Create(), Id(),
            IsSidebarCapable());
        // The shell is looked up here and not in the constructor, where it would still be null. A
        // new page is made for every run, but the pages of one item share its log.
        co_await shell_()->ShowRootViewAsync(std::make_shared<PageProbe>(Caption(), log_));
        // What a script's callback still does once its page shows.
        if (StillRuns)
            co_await StillRuns->GetTask();
    }

    // Starts at zero with every Start, as the items are new objects, so after a restart it tells
    // which entry the new shell opened by itself.
    int Runs = 0;
    // Empty by default, which lets a run end as soon as its page shows. A test that wants the run
    // to go on must fill it before the click and complete it later; a completed source left in
    // place no longer holds up later runs.
    std::optional<TaskCompletionSource<>> StillRuns;

private:
    int position_;
    std::function<std::shared_ptr<MainViewModel>()> shell_;
    std::shared_ptr<PageLog> log_ = std::make_shared<PageLog>();
};

/// One start of the application: the package's nine menu items, the shell and its root frame in the window.
class Start {
public:
    // Builds everything from the inside out: items, menu, shell, component, view. The window must
    // exist already and outlast this object's use of it; the folder decides which preserved states
    // this start sees.
    Start(PreservedStatesFolder& folder, TestWindow& window) : preserved(folder.Start()) {
        for (int position = 0; position < 9; ++position) {
            // The lambda captures this object and reads its shell member at call time. The Start
            // must therefore stay at its address for as long as its items can run.
            items.push_back(std::make_shared<PageMenuItem>(position, [this] { return shell; }));
            // Hands over a whole new list, made of the items so far and the one just created, so
            // the provider ends up with all nine in the order of their positions.
            scripts->SetItems(scripts->Items() + QList<std::shared_ptr<IMainMenuItem>>{items.back()});
        }
        // The menu gets the preserved states' service of this start, which is how a selection made
        // in an earlier Start on the same folder can come back.
        menu = Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{scripts}, popupMenus, preserved);
        shell = Make<MainViewModel>(MainViewModel::Options{.Disclaimer = u"Test system"_s}, menu);
        // The component receives factories for both frames, large and mobile. The empty list of
        // event receivers keeps the tests to the shell itself.
        component = std::make_unique<MainComponent>(
            shell, [] { return Make<RootFrameLarge>(); }, [] { return Make<RootFrameMobile>(); },
            [] { return std::vector<std::shared_ptr<IApplicationEventReceiver>>(); });
        // The view's name has to fit the frame behind it, so it follows the device's form: the
        // desktop window takes the large view, the phone's takes the mobile one.
        const bool isLarge = Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
        window.ShowPage("Tambrel.Shell", isLarge ? "RootFrameLargeView" : "RootFrameMobileView", component->View());
    }

    // Reads the id from the text on screen and not from the menu object, so a selection that fails
    // to reach the view is noticed too.
    QString Selected(TestWindow& window) { return window.TextOf("selectedMenuEntryId"); }

    // The members are destroyed in reverse order, so the component goes first, then the shell and
    // the menu, and the items and providers that these were built on go after them.
    std::shared_ptr<PreserveViewStateService> preserved;
    std::shared_ptr<FakeMenuProvider> scripts = Make<FakeMenuProvider>();
    std::vector<std::shared_ptr<PageMenuItem>> items;
    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    std::shared_ptr<MainMenu> menu;
    std::shared_ptr<MainViewModel> shell;
    std::unique_ptr<MainComponent> component;
};

// The window is declared before the services and the folder, so it is constructed first and
// destroyed last. A Start is local to a test body and is gone before any of the fixture's members.
class RootFrameViewTest : public testing::Test {
protected:
    explicit RootFrameViewTest(const TestWindowOptions& options = {.Size = {1280, 800}}) : window(options) {
        // The factor is set through a static function and outlives this fixture, which is why the
        // destructor puts it back to 1 for the tests that follow.
        AnimatedElement::SetDurationFactor(0);
    }
    ~RootFrameViewTest() override { AnimatedElement::SetDurationFactor(1); }

    /// Until the page on top has faded in.
    void WaitForPage() {
        // Climbs from the title through all its parents, because an item's own opacity says
        // nothing of a parent that is still fading. With no title in the window the loop has
        // nothing to look at and the wait ends at once, so a page must be there before this is
        // called.
        WaitUntil([&] {
            for (QQuickItem* item = window.Find("title"); item; item = item->parentItem()) {
                if (item->opacity() < 1)
                    return false;
            }
            return true;
        });
    }

    /// The captions of the bar's entries, in their order.
    QStringList Bar() { return window.TextsIn("mainMenu"); }

    TestWindow window;
    // Registered for the length of the test, since a menu item's run goes through
    // Service::Navigation.
    std::shared_ptr<StackNavigation> navigation = std::make_shared<StackNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    ScopedService viewServices{Service::ViewServices, std::make_shared<FakeViewServices>()};
    // Shared by all Starts of one test and not by different tests, so a selection survives a
    // restart but does not leak into the next test.
    PreservedStatesFolder folder;
};

// The notice takes the place of the shell's own disclaimer and gives it back in two ways: by a
// click on its close button and by the user's logout.
TEST_F(RootFrameViewTest, TheSignInsNoticeStandsAbovePagesUntilItIsClosedOrTheUserLogsOut) {
    Start start(folder, window);
    // Told while the sign-in's screens still cover the frame, and seen once the pages come.
    const QString notice = Texts::General("SignInWithoutRefreshToken");
    // Set before the injection on purpose: the shell has to keep the notice until there is a frame
    // to show it in.
    start.shell->ShowSignInNotice(notice);
    start.shell->OnCustomizingInjectionFinished(true);
    WaitForPage();
    EXPECT_EQ(window.TextOf("disclaimer"), notice);
    // Coordinates grow downwards, so a bottom smaller than the title's top means that the notice
    // lies wholly above the page's title.
    EXPECT_LT(window.BoundsOf("disclaimer").bottom(), window.BoundsOf("title").top());
    window.SaveScreenshot("shellframes/large-sign-in-notice");

    // The disclaimer waits behind it.
    window.Click("closeDisclaimer");
    EXPECT_EQ(window.TextOf("disclaimer"), u"Test system"_s);
    start.shell->ShowSignInNotice(u"Again."_s);
    EXPECT_EQ(window.TextOf("disclaimer"), u"Again."_s);
    // The second notice is not closed by hand, so the disclaimer can return here through the
    // logout alone.
    start.shell->OnUnauthenticated();
    EXPECT_EQ(window.TextOf("disclaimer"), u"Test system"_s);
}

TEST_F(RootFrameViewTest, ShowsTheFirstSixPackageItemsAndMoreAndTheSelectedEntrySurvivesARestart) {
    {
        // The inner block ends the first start before the second one begins, as a real restart
        // would. What passes between them is the folder and the window.
        Start start(folder, window);
        // Until the package has been injected, only the start-up screen shows.
        EXPECT_TRUE(window.IsShown("startupScreen"));
        EXPECT_FALSE(window.IsShown("mainMenu"));
        window.SaveScreenshot("shellframes/large-startup");

        start.shell->OnCustomizingInjectionFinished(true);
        // Six of the nine items fit beside More. Routes, Contracts and Notes, at positions 6 to 8,
        // are left out of the bar.
        EXPECT_EQ(Bar(), (QStringList{u"Orders"_s, u"Customers"_s, u"Assets"_s, u"Calendar"_s, u"Reports"_s, u"Stock"_s,
                                      u"More"_s}));
        // No entry has been clicked yet: with no preserved selection, the end of the injection
        // itself runs the first one.
        EXPECT_EQ(start.items[0]->Runs, 1);
        EXPECT_EQ(window.TextOf("title"), u"Orders"_s);
        EXPECT_EQ(window.TextOf("disclaimer"), u"Test system"_s);

        window.Click("item3");
        EXPECT_EQ(start.items[3]->Runs, 1);
        EXPECT_EQ(start.Selected(window), u"item3"_s);
        EXPECT_EQ(window.TextOf("title"), u"Calendar"_s);
        EXPECT_TRUE(window.Property(window.FindAll("activeMark").value(0), u"visible"_s).toBool());
        WaitForPage();
        window.SaveScreenshot("shellframes/large");

        window.Click("closeDisclaimer");
        EXPECT_FALSE(window.IsShown("disclaimer"));
        window.Click("moreItem");
        // The menu opens with an animation, so the screenshot has to wait until its progress has
        // reached 1.
        WaitUntil([&] { return window.Find("popupMenu")->property("progress").toDouble() == 1; });
        window.Device().SetTheme(Theme::Dark);
        window.SaveScreenshot("shellframes/large-more-dark");
    }
    Start restart(folder, window);
    restart.shell->OnCustomizingInjectionFinished(true);
    // The preserved item3 is opened in place of the first entry and not after it, so item0 must
    // not have run at all.
    EXPECT_EQ(restart.items[0]->Runs, 0);
    EXPECT_EQ(restart.items[3]->Runs, 1);
    EXPECT_EQ(restart.Selected(window), u"item3"_s);
    EXPECT_EQ(window.TextOf("title"), u"Calendar"_s);
}

TEST_F(RootFrameViewTest, StartsWithTheFirstEntryWhenThePreservedStatesAreCorrupt) {
    QFile file(folder.FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off inside an array, so it cannot be parsed as JSON, although it starts with
    // a plausible key.
    file.write("{\"LastSelectedMainMenu\": [garbage");
    // Closing writes out the buffered text. It must be on disk before the Start below gets its
    // states from this folder.
    file.close();
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    EXPECT_EQ(start.items[0]->Runs, 1);
    EXPECT_EQ(start.Selected(window), u"item0"_s);
}

TEST_F(RootFrameViewTest, ShowsTheQuickActionBarOnceThePackageIsInjectedIfTheConfigurationAsks) {
    // Keeps settings written during the test out of the user's own. It is declared before the
    // scoped provider and so is deleted after that provider is gone.
    QTemporaryDir settings;
    const ScopedService storage(Service::SettingsStorageProvider,
                                std::make_shared<SettingsStorageProvider>(settings.path()));
    // The two choices are turned opposite ways in each round, so just one of quick action bar and
    // floating button is asked for. The configuration, its scoped service and the Start belong to
    // the round and end with it.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        const auto choice = std::make_shared<FakeApplicationConfiguration>();
        choice->QuickActionBar = enabled;
        choice->FloatingActionButton = !enabled;
        const ScopedService configuration(Service::ApplicationConfiguration, choice);
        Start start(folder, window);
        // Null in both rounds, as the configuration is not acted on until the package has been
        // injected.
        EXPECT_EQ(start.shell->QuickActionBar(), nullptr);
        start.shell->OnCustomizingInjectionFinished(true);
        EXPECT_EQ(start.shell->QuickActionBar() != nullptr, enabled);
        EXPECT_EQ(window.IsShown("maximizeOrMinimize"), enabled);
        if (!enabled)
            continue;
        // No page offers actions yet.
        WaitUntil([&] { return window.Property("NoActionsAvailable", "opacity") == 1; });
        // Clicked after the hint has become fully visible, so the bar has finished its first
        // change before it is asked for the next.
        window.Click("maximizeOrMinimize");
        // Waits for the label and the final width of 256 together, as the width is still changing
        // while the bar opens.
        WaitUntil([&] {
            return window.TextOf("noActionsAvailableLabel") == "No actions available" &&
                   window.BoundsOf("NoActionsAvailable").width() == 256;
        });
        window.SaveScreenshot("shellframes/large-quick-action-bar");
    }
}

TEST_F(RootFrameViewTest, ALaterInjectionUnderTheFloatingButtonRemovesTheQuickActionBar) {
    QTemporaryDir settings;
    const ScopedService storage(Service::SettingsStorageProvider,
                                std::make_shared<SettingsStorageProvider>(settings.path()));
    // The test keeps this pointer and changes the same object later, so the registered service
    // answers with the new choice without being replaced.
    const auto choice = std::make_shared<FakeApplicationConfiguration>();
    choice->QuickActionBar = true;
    choice->FloatingActionButton = false;
    const ScopedService configuration(Service::ApplicationConfiguration, choice);
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Asserted and not just expected: without a bar after the first injection, its absence after
    // the second would prove nothing.
    ASSERT_NE(start.shell->QuickActionBar(), nullptr);
    ASSERT_TRUE(window.IsShown("maximizeOrMinimize"));

    // The next package asks for the floating button instead.
    choice->QuickActionBar = false;
    choice->FloatingActionButton = true;
    // Changing the configuration is not enough; the shell is told of another injection, and it is
    // after this call that the bar must be gone.
    start.shell->OnCustomizingInjectionFinished(true);
    EXPECT_EQ(start.shell->QuickActionBar(), nullptr);
    EXPECT_FALSE(window.IsShown("maximizeOrMinimize"));
}

TEST_F(RootFrameViewTest, CoversTheMenuAndThePagesButNotTheTitleBarWithAFullScreenPage) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Taken while the menu is still uncovered. Afterwards the same point lies on the page and
    // serves to show who receives the click.
    const QPointF entry = window.BoundsOf("item2").center();
    const auto edit = std::make_shared<PageProbe>(u"Edit order"_s, std::make_shared<PageLog>());
    edit->Cancelable = true;
    Await(start.shell->ShowViewAsync(edit, 0));
    // While one page replaces the other there can be two titles. The page's bounds are read once a
    // single title is left and it is the new one.
    WaitUntil([&] { return window.FindAll("title").size() == 1 && window.TextOf("title") == u"Edit order"_s; });
    const QRectF page = window.BoundsOf(window.Find("title")->parentItem()->parentItem());
    // The page leaves the 32 units of the title bar free and fills the rest: 32 + 768 = 800, over
    // the full width of 1280.
    EXPECT_EQ(page, QRectF(0, 32, 1280, 768));
    // A click where the menu's entries are reaches the page instead, and so does the keyboard.
    window.ClickAt(entry);
    EXPECT_EQ(start.items[2]->Runs, 0);
    // Covering the entries with the page would not by itself take them out of the keyboard's
    // reach, so the tab order is checked apart from the click.
    EXPECT_THAT(window.TabOrder(), testing::Not(testing::Contains(u"item2"_s)));
    window.SaveScreenshot("shellframes/large-full-screen");

    // Popping the page must make the entries reachable again, which shows that they were left out
    // for the time of the page and not for good.
    Await(std::dynamic_pointer_cast<RootFrameBase>(start.component->Frame())->PopPageAsync(true));
    EXPECT_THAT(window.TabOrder(), testing::Contains(u"item2"_s));
}

TEST_F(RootFrameViewTest, OpensTheSideBarFromTheActiveEntry) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    const auto frame = std::dynamic_pointer_cast<RootFrameBase>(start.component->Frame());
    // Item 1 is the one item that can have a side bar. As the start opened item 0, the first click
    // merely selects it, the second opens the side bar on the now active entry, and the third
    // closes it.
    window.Click("item1");
    EXPECT_EQ(window.TextOf("isSplitViewActive"), u"false"_s);
    window.Click("item1");
    EXPECT_EQ(window.TextOf("isSplitViewActive"), u"true"_s);
    EXPECT_TRUE(frame->PageContainerMaster()->IsSideBarActive());
    window.SaveScreenshot("shellframes/large-side-bar");
    window.Click("item1");
    EXPECT_FALSE(frame->PageContainerMaster()->IsSideBarActive());
}

// An entry's run goes on after its page shows, as a script's callback does, and a tap meanwhile on another entry and
// back is no double tap: it opens the entry again once that run has ended.
TEST_F(RootFrameViewTest, AnEntryTappedAgainAfterAnotherWhileItsRunStillGoesOpensOnceTheRunEnds) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Filled before the click, since the run looks at it right after showing its page. The page is
    // therefore visible while the run itself is still open.
    start.items[3]->StillRuns.emplace();
    window.Click("item3");
    EXPECT_EQ(window.TextOf("title"), u"Calendar"_s);
    window.Click("item2");
    EXPECT_EQ(window.TextOf("title"), u"Assets"_s);
    window.Click("item3");
    // The third tap has not started a second run yet, because the first one still waits for
    // StillRuns.
    EXPECT_EQ(start.items[3]->Runs, 1);

    // Ends the first run, and the remembered tap then starts the second, which takes the count
    // from 1 to 2. That run awaits the same source, finds it completed and ends without further
    // help.
    start.items[3]->StillRuns->SetCompleted();
    WaitUntil([&] { return start.items[3]->Runs == 2; });
    EXPECT_EQ(window.TextOf("title"), u"Calendar"_s);
    EXPECT_EQ(start.Selected(window), u"item3"_s);
}

// The bar is built again whenever the items change, several times as a sign-in ends.
TEST_F(RootFrameViewTest, APressOnMoreHeldWhileTheBarIsBuiltAgainOpensItsMenu) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    const QPointF more = window.BoundsOf("moreItem").center();
    // A QPointer becomes null when its item is destroyed, so the comparison below fails cleanly if
    // the entry was replaced, where a raw pointer would dangle.
    const QPointer<QQuickItem> held = window.Find("moreItem");
    window.PressAt(more);
    // Changes the items between press and release, which is what causes the bar to be built again
    // under the finger.
    start.scripts->Add(u"late"_s, 20);
    // Lets the queued work run while the button is still held. Without it the release could come
    // before the rebuild, and the test would show nothing.
    RunQueuedWork();
    EXPECT_EQ(window.Find("moreItem"), held.data()) << "the entry keeps its view";
    // Released at the recorded point and not at a newly found entry, as a finger that has not
    // moved would do.
    window.ReleaseAt(more);
    WaitUntil([&] { return window.IsShown("popupMenu"); });
}

class MobileRootFrameViewTest : public RootFrameViewTest {
protected:
    // The phone's form makes Start choose the mobile view; the size is upright, 390 wide and 800
    // high.
    MobileRootFrameViewTest() : RootFrameViewTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(MobileRootFrameViewTest, ShowsFourEntriesAndMoreAlongTheBottom) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Four entries fit beside More here, against six in the large frame, so the five items from
    // position 4 on are left out.
    EXPECT_EQ(Bar(), (QStringList{u"Orders"_s, u"Customers"_s, u"Assets"_s, u"Calendar"_s, u"More"_s}));
    EXPECT_EQ(window.TextOf("isSplitViewActive"), u"false"_s);
    window.Click("item1");
    EXPECT_EQ(window.TextOf("title"), u"Customers"_s);
    const QRectF bar = window.BoundsOf("mainMenu");
    // The window is 800 high, so the bar ends exactly at its lower edge.
    EXPECT_EQ(bar.bottom(), 800);
    window.SaveScreenshot("shellframes/mobile");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("shellframes/mobile-dark");
}

TEST_F(MobileRootFrameViewTest, KeepsAMinimizedPageAboveTheStripAndTheOverlayAboveAFullScreenPage) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Any view-model with a view will do as the left page's compact form.
    start.shell->SetCurrentMinimizedView(Make<DisclaimerViewModel>(u"Order 4711"_s, [] {}));
    const QRectF minimized = window.BoundsOf(window.FindText(u"Order 4711"_s)->parentItem());
    // Compared for equality, so the three parts must touch without gap or overlap: the minimized
    // page ends where the notification strip begins, and the strip ends where the menu bar begins.
    EXPECT_EQ(minimized.bottom(), window.BoundsOf("permanentNotification").top());
    EXPECT_EQ(window.BoundsOf("permanentNotification").bottom(), window.BoundsOf("menuBar").top());

    // Measured before the page covers the bar, for the tap on the same spot further down.
    const QPointF entry = window.BoundsOf("item0").center();
    const auto edit = std::make_shared<PageProbe>(u"Edit order"_s, std::make_shared<PageLog>());
    Await(start.shell->ShowViewAsync(edit, 0));
    start.shell->SetOverlayView(Make<DisclaimerViewModel>(u"Synchronizing"_s, [] {}));
    window.Settle();
    // The overlay lies above the page, which covers the menu bar: a tap there runs no entry.
    QQuickItem* overlay = window.FindText(u"Synchronizing"_s);
    EXPECT_TRUE(overlay->isVisible());
    window.ClickAt(entry);
    // The one run is that of the start, which opened the first entry. A tap that got through the
    // page would make it two, or open something else.
    EXPECT_EQ(start.items[0]->Runs, 1);
    window.SaveScreenshot("shellframes/mobile-overlay");
}

TEST_F(MobileRootFrameViewTest, TurnsItsEntriesWithThePhoneWithoutMakingThemAnew) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    // Kept as a raw pointer for comparing identity: after the turn, the same item must still stand
    // for the entry.
    QQuickItem* orders = window.Find("item0");
    EXPECT_EQ(window.Property(orders, u"layout"_s).toInt(), int(LayoutMode::CaptionBelow));
    // Swaps width and height, as turning the phone does.
    window.Resize({800, 390});
    EXPECT_EQ(window.Find("item0"), orders);
    // The kept item has changed its own layout, from a caption below the icon to one at its right.
    EXPECT_EQ(window.Property(orders, u"layout"_s).toInt(), int(LayoutMode::CaptionRightCentered));
    // The bar moves up to the new lower edge at 390.
    EXPECT_EQ(window.BoundsOf("mainMenu").bottom(), 390);
    window.SaveScreenshot("shellframes/mobile-landscape");
}

TEST(MainMenuEntryViewTest, MarksTheActiveEntryAndPointsToTheSideBarOfOneThatHasIt) {
    // Outlives the window, which shows it.
    std::shared_ptr<MainMenu> menu;
    TestWindow window({.Size = {200, 260}});
    PreservedStatesFolder folder;
    const auto items = Make<FakeMenuProvider>();
    items->Add(u"orders"_s, 0, false, true);
    items->Add(u"customers"_s, 1);
    items->Add(u"assets"_s, 2, false, true);
    menu = Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{items}, Make<PopupMenuProvider>(),
                          folder.Start());
    window.ShowQml(R"(import Tambrel.Shell
        Rectangle {
            property MainMenu menu
            color: Theme.General_IntensityBlack
            Column {
                objectName: "mainMenu"
                y: 16
                Repeater { model: parent.parent.menu.MenuItems; MainMenuEntryLarge {} }
            }
        })",
                   {{"menu", QVariant::fromValue(menu.get())}});
    // Looks for the part beneath the named entry's parent. Every entry has parts of the same
    // names, so a search of the whole window could find those of a neighbour.
    const auto shows = [&](const char* entry, const char* part) {
        return window.IsShown(QString::fromLatin1(part), window.Find(QString::fromLatin1(entry))->parentItem());
    };

    // Customers is added without the last argument, unlike the other two, and so becomes active
    // without a chevron.
    window.Click("customers");
    EXPECT_TRUE(shows("customers", "activeMark"));
    EXPECT_FALSE(shows("customers", "sidebarChevron"));
    EXPECT_FALSE(shows("orders", "activeMark"));
    // Orders can have a side bar, but that alone does not show the chevron while another entry is
    // active.
    EXPECT_FALSE(shows("orders", "sidebarChevron"));

    // The first click makes the entry active, the second opens its side bar.
    window.Click("orders");
    window.Click("orders");
    EXPECT_TRUE(menu->IsSidebarActive());
    EXPECT_TRUE(shows("orders", "activeMark"));
    EXPECT_TRUE(shows("orders", "sidebarChevron"));
    // Assets can have a side bar as well, but it is not the active entry.
    EXPECT_FALSE(shows("assets", "sidebarChevron"));
    window.SaveScreenshot("shellframes/entries");
}

TEST_F(RootFrameViewTest, ShowsThePackagesLogoInTheTitleBarAndTheProductsEmblemBelowTheMenu) {
    Start start(folder, window);
    start.shell->OnCustomizingInjectionFinished(true);
    EXPECT_TRUE(window.IsShown("productLogo"));
    EXPECT_FALSE(window.IsShown("productEmblem"));
    // Applied straight to the shell's logo configuration and the window's device, without
    // installing a theme. Both are needed: the one carries the logo, the other the height of the
    // title bar.
    TitleBarLogo::Update(*start.shell->LogoConfig(), window.Device(),
                         LogoConfig{.Logo = QString(Icon::OrbekCheck),
                                    .ParsedMargins = {16, 8, 0, 8},
                                    .LogoHeight = 40,
                                    .HorizontalAlignment = HorizontalLogoAlignment::Left});
    EXPECT_FALSE(window.IsShown("productLogo"));
    // The left and top margins give the position, and the logo's height of 40 also gives the
    // width, as the icon is square.
    EXPECT_EQ(window.BoundsOf("customLogo"), QRectF(16, 8, 40, 40));
    // The title bar grows to 8 + 40 + 8 = 56, and the pages start below it and the notification
    // strip.
    EXPECT_EQ(window.BoundsOf("PageContainerMaster").top(), 56 + window.BoundsOf("permanentNotification").height());
    // The emblem was hidden while the product's logo stood in the title bar; it appears once the
    // package's logo has taken that place.
    EXPECT_TRUE(window.IsShown("productEmblem"));
    window.SaveScreenshot("shellframes/large-logo");
}

} // namespace
} // namespace Korvid
