/*
 * Runs the real NavigationManager against scripted collaborators and checks the page stack, the
 * shell's calls and the raised events. A content provider makes a fake view for each target and
 * can hold or fail it, and the shell writes each request down as text and ends its transitions
 * when the test says so. The fixture wires these together and turns each entry change into a short
 * string, so one list shows what changed and in which order. Time comes from manual timers, so a
 * wait for the navigation lock runs out only when a test advances them. Tests about queueing hold
 * a view to keep a navigation running, ask for more, and then release it.
 */
#include "navigation/manager/NavigationManager.h"

#include "foundation/launch/CommandLineArguments.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Untracked.h"
#include "navigation/IOverlay.h"
#include "navigation/SignOutSource.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/views/IBackKeyHandler.h"
#include "navigation/views/INavigationMainComponent.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/telemetry/QuietTelemetryManager.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

using ChangeType = NavigationEntryChangedEventArgs::ChangeType;

/// A script page, named by its first path segment, with its properties.
NavigationUri Page(const QString& name, const ValueMap& props = {}) {
    NavigationUriBuilder builder(NavigationPageType::Page);
    NavigationUriCustomizingPage::SetPageName(builder, name);
    return NavigationUriCustomizingPage::SetProps(builder, props).Create();
}

// Falls back to the action's own name when the path is empty, so an error page reads "ErrorPage"
// in the lists while a script page reads as its first segment. The call names the namespace
// because this function hides the outer one from ordinary lookup.
QString NameOf(const NavigationUri& uri) {
    return uri.ActionSpecificPath().value(0, Korvid::NameOf(uri.Action()));
}

/// Makes a view for each target, named as the target; a test may hold or fail the next one of a name.
class PageProvider final : public IMainViewContentProvider {
public:
    // Dashboard and Native are left out on purpose of the failure test: a Dashboard target finds
    // no provider, and a native target brings its own view.
    QList<NavigationPageType> GetSupportedTypes() const override {
        return {NavigationPageType::Page, NavigationPageType::ErrorPage};
    }

    // The steps run in a fixed order: note the request, throw a planned failure, wait for
    // `Making`, wait for a hold, then build the view. A request that fails or is held is therefore
    // already in `Requests`, while `Views` has it only once it is built.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override {
        const QString name = NameOf(uri);
        Requests.append(uri);
        // `take` removes the failure and gives a null pointer for a name without one, so each
        // planned failure strikes once and a second one needs another `Fail`.
        if (const auto failure = failures_.take(name))
            std::rethrow_exception(failure);
        if (Making)
            co_await Making(name);
        // The source is copied out and the entry erased before the wait. The iterator is not used
        // across the suspension, and a second request for the same name passes straight through.
        if (const auto held = held_.find(name); held != held_.end()) {
            const TaskCompletionSource<> release = held.value();
            held_.erase(held);
            co_await release.GetTask();
        }
        // The content's type is what tells the manager whether the page's state may be kept, so an
        // excluded name gets the view model marked `INotPreservedView`.
        const std::shared_ptr<ObservableObject> content =
            excluded_.contains(name) ? std::shared_ptr<ObservableObject>(Make<EditPageViewModel>())
                                     : Make<PageViewModel>();
        auto view = std::make_shared<FakeNavigationView>(name, content);
        // Stored before `Created` runs, so the callback can look up the new view. A second view of
        // the same name replaces the first here, and a test that needs the older one must keep its
        // own pointer.
        Views[name] = view;
        if (Created)
            Created(name);
        co_return view;
    }

    /// The next view of that name waits until the result is completed.
    TaskCompletionSource<> Hold(const QString& name) {
        // The copy in the map and the one returned stand for the same pending result: completing
        // the returned one lets the provider's wait go on. A second hold for a name that has not
        // been requested yet replaces the first.
        const TaskCompletionSource<> release;
        held_.insert(name, release);
        return release;
    }
    void Fail(const QString& name, std::exception_ptr failure) { failures_.insert(name, std::move(failure)); }
    void Exclude(const QString& name) { excluded_.insert(name); }

    // Every target asked of the provider, in order, failed ones included. Tests use its size to
    // prove that no fresh view was made, and its last entry to see with which parameters a page
    // was opened again.
    QList<NavigationUri> Requests;
    /// The latest view of each name.
    QHash<QString, std::shared_ptr<FakeNavigationView>> Views;
    // Runs synchronously after the view is stored and before the manager receives it, which lets a
    // test observe the other pages at that moment.
    std::function<void(const QString&)> Created;
    /// What making the view of a name waits for, as a page's first update waits for its script.
    std::function<Task<>(const QString&)> Making;

private:
    struct PageViewModel final : ObservableObject {};
    // `INotPreservedView` is the mark that keeps a page's state from being stored; the
    // preserved-state test finds nothing under the key of such a page.
    struct EditPageViewModel final : ObservableObject, INotPreservedView {};

    QHash<QString, TaskCompletionSource<>> held_;
    QHash<QString, std::exception_ptr> failures_;
    QSet<QString> excluded_;
};

/// Records what the shell was asked to show. Each change places its pages at once; its transition ends when
/// `Moving` does.
class FakeShell final : public INavigationMainComponent {
public:
    // Throws before anything is recorded, so a failed show leaves no line in `Calls`. The flag
    // stays set until the test clears it, unlike the one for overlays.
    Task<> ShowViewAsync(std::shared_ptr<INavigationView> view, int removedPages, PagesPlaced placed) override {
        if (FailNextShow)
            throw IOException(u"cannot show"_s);
        // The number is how many pages the new one replaces on its way in: "show Report -2" means
        // Report was shown while two pages above its parent went away.
        Calls.append(u"show %1 -%2"_s.arg(view->NavigationLevel()).arg(removedPages));
        co_await MoveAsync(placed);
    }
    Task<> ShowRootViewAsync(std::shared_ptr<INavigationView> view, PagesPlaced placed) override {
        Calls.append(u"root "_s + view->NavigationLevel());
        co_await MoveAsync(placed);
    }
    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override {
        // The flag is read and cleared in one step, so one overlay fails and the next is laid
        // normally.
        if (std::exchange(FailNextOverlay, false))
            throw InvalidOperationException(u"cannot lay the overlay"_s);
        Overlays.append(overlay);
        co_return;
    }
    void HideOverlay(const std::shared_ptr<IOverlay>& overlay) override { Overlays.removeOne(overlay); }
    // Asks `notifyShown` once about the page that comes to the front and writes its answer as a
    // suffix: "back Edit to Detail shown" when that page is told, "back Detail to Orders" when it
    // is not. A page merely passed through on the way back thus shows up without the suffix.
    Task<> HandleBackAsync(std::shared_ptr<NavigationStackEntry> removed, std::shared_ptr<NavigationStackEntry> shown,
                           std::function<bool(const NavigationStackEntry&)> notifyShown, bool,
                           PagesPlaced placed) override {
        Calls.append(u"back %1 to %2%3"_s.arg(removed->NavigationLevel(), shown->NavigationLevel(),
                                              notifyShown(*shown) ? u" shown"_s : QString()));
        co_await MoveAsync(placed);
    }
    std::optional<QString> CurrentSelectedMainMenuEntryId() const override { return MenuEntry; }

    // Tells that the pages are placed before handing out the transition's task. The order matters:
    // the manager can let the next navigation run from that point, while the caller still waits
    // for the transition. Told only afterwards, an open `Moving` would keep the later navigations
    // queued.
    Task<> MoveAsync(const PagesPlaced& placed) const {
        placed.Tell();
        return Moving.GetTask();
    }

    QStringList Calls;
    // Starts out completed, so transitions end at once unless a test puts an open source here. One
    // source serves every call, so completing it ends all transitions that were started with it.
    TaskCompletionSource<> Moving = [] {
        const TaskCompletionSource<> ended;
        ended.SetCompleted();
        return ended;
    }();
    QList<std::shared_ptr<IOverlay>> Overlays;
    // The id of the selected main menu entry, empty for none. Module tests set it before opening
    // pages, so that a later root navigation with the same id finds those pages and opens them
    // again.
    std::optional<QString> MenuEntry;
    bool FailNextShow = false;
    bool FailNextOverlay = false;
};

/// Writes when each stopwatch starts and when it is handed in, which is when it records its time.
class WatchLog final : public QuietTelemetryManager {
public:
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override {
        return std::make_unique<Watch>(eventName, Entries);
    }

    // Shared with every watch, so a watch can still write its end if it outlives this object.
    // Tests empty the list in place rather than swap the pointer, which keeps running watches
    // writing to the same list.
    std::shared_ptr<QStringList> Entries = std::make_shared<QStringList>();

private:
    class Watch final : public ITelemetryAnalyticsWatch {
    public:
        Watch(QString name, std::shared_ptr<QStringList> entries)
            : name_(std::move(name)), entries_(std::move(entries)) {}
        // Destruction is the moment of handing in, so the place of "end" in the list shows when
        // the manager let go of its watch.
        ~Watch() override { entries_->append(u"end "_s + name_); }
        void Start() override { entries_->append(u"start "_s + name_); }
        void Lap(const QString&) override {}

    private:
        const QString name_;
        const std::shared_ptr<QStringList> entries_;
    };
};

// An overlay without content, which is enough because the fake shell stores the pointer and does
// not ask for the view. Tests close it by raising `RequestClose`.
struct TestOverlay final : IOverlay {
    std::shared_ptr<ObservableObject> View() override { return nullptr; }
    bool AlwaysOnTop() const override { return false; }
};

// Holds one manager with its collaborators and the records the tests compare. Members are built in
// the order of declaration and destroyed in reverse, and several of them depend on that order.
class NavigationManagerTest : public testing::Test {
protected:
    NavigationManagerTest() {
        CommandLineArguments arguments;
        // The service is told of the start before any page is opened, with default arguments, so
        // that the tests begin without arguments of their own.
        preserved->NotifyApplicationInitialized(arguments, QDir());
        navigation->RegisterNavigationExtension(shell);
        navigation->RegisterMainViewContentProvider(provider);
        subscriptions +=
            navigation->NavigationEntryChanged.Subscribe([this](const NavigationEntryChangedEventArgs& change) {
                // Indexed by the enum's numeric value, so the words must stand in the order of the
                // enumerators. A reordered enum would silently swap the words in every expected
                // list.
                static const char* const kinds[] = {"navigate", "back", "update"};
                Changes.append(u"%1 %2"_s.arg(QLatin1StringView(kinds[int(change.Change)]), NameOf(change.Uri)));
            });
        subscriptions += navigation->NavigationStarted.Subscribe([this] { ++Started; });
        subscriptions += navigation->NavigationFinished.Subscribe([this] { ++Finished; });
    }

    // The body runs before the members are destroyed, so pending writes of view state finish while
    // the temporary folder still exists. `QTemporaryDir` removes its folder when it goes.
    ~NavigationManagerTest() override { Await(preserved->FlushAsync()); }

    /// The names of the pages, the top first.
    QStringList Stack() const {
        QStringList names;
        for (const auto& entry : navigation->GetNavigationStackEntries())
            names.append(NameOf(entry->NavigationUri()));
        return names;
    }

    // Opens the first name as the root and pushes the others, so the list reads from the bottom
    // up, while `Stack` reads from the top: {"a", "b"} gives {"b", "a"}. It needs at least one
    // name. The changes and shell calls of the setup are dropped, but the started and finished
    // counters and the provider's requests are kept, so tests compare those relative to the setup
    // or count it in.
    void Open(const QStringList& names) {
        Await(navigation->NavigateToRootAsync(Page(names.first()), std::nullopt, false));
        for (const QString& name : names.mid(1))
            Await(navigation->NavigateToAsync(Page(name)));
        Changes.clear();
        shell->Calls.clear();
    }

    // Declared first and so destroyed last, after the manager whose waits it drives.
    ManualTimers timers;
    QTemporaryDir folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Takes the folder's path and the clock while it is being built, so both must be declared
    // above it.
    std::shared_ptr<PreserveViewStateService> preserved = std::make_shared<PreserveViewStateService>(
        std::make_shared<SignOutSource>(), std::make_shared<FileManager>(folder.path()), clock);
    std::shared_ptr<WatchLog> telemetry = std::make_shared<WatchLog>();
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(preserved, nullptr, telemetry);
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
    std::shared_ptr<PageProvider> provider = std::make_shared<PageProvider>();
    QStringList Changes;
    int Started = 0;
    int Finished = 0;
    // Declared last and so destroyed first: the handlers capture `this` and write to the lists and
    // counters above, and they are unhooked before those go.
    Subscriptions subscriptions;
};

TEST_F(NavigationManagerTest, PushesPagesAndGoesBackToTheRoot) {
    Await(navigation->NavigateToRootAsync(Page(u"Orders"_s), std::nullopt, false));
    Await(navigation->NavigateToAsync(Page(u"Detail"_s)));
    Await(navigation->NavigateToAsync(Page(u"Edit"_s)));
    EXPECT_EQ(Stack(), (QStringList{"Edit", "Detail", "Orders"}));
    EXPECT_EQ(shell->Calls, (QStringList{"root Orders", "show Detail -0", "show Edit -0"}));
    EXPECT_EQ(Changes, (QStringList{"navigate Orders", "navigate Detail", "navigate Edit"}));
    EXPECT_EQ(NameOf(*navigation->GetCurrentNavigationUri()), "Edit");

    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(Await(navigation->GoBackAsync(false, false)), GoBackResult::Success);
    // The second argument of `GoBackAsync` decides the suffix: the first back passes true and
    // Detail is told that it is shown, the second passes false and Orders is not.
    EXPECT_EQ(shell->Calls.mid(3), (QStringList{"back Edit to Detail shown", "back Detail to Orders"}));
    EXPECT_EQ(Changes.mid(3), (QStringList{"back Edit", "back Detail"}));
    // A refused back must not look like a navigation, so the counter is kept to show that neither
    // the start event nor a change came from it. The five changes are three pushes and two backs.
    const int started = Started;
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::CanNotGoBack);
    EXPECT_EQ(Changes.size(), 5);
    EXPECT_EQ(Started, started);
    EXPECT_EQ(Stack(), QStringList{"Orders"});
    EXPECT_EQ(Started, Finished);
}

// Two targets are the same page when their ids agree, whatever their mode. C-1 in view and then
// edit mode hands the new target to the existing view; C-2 is another customer and gets a page and
// view of its own.
TEST_F(NavigationManagerTest, AnotherModeUpdatesThePageAndAnotherIdPushesOne) {
    Open({u"Customers"_s});
    Await(navigation->NavigateToAsync(Page(u"Customer"_s, {{"customerId", "C-1"}, {"mode", "view"}})));
    const auto customer = provider->Views[u"Customer"_s];
    Changes.clear();
    const int started = Started;

    const NavigationUri edit = Page(u"Customer"_s, {{"customerId", "C-1"}, {"mode", "edit"}});
    Await(navigation->NavigateToAsync(edit));
    EXPECT_EQ(Stack(), (QStringList{"Customer", "Customers"}));
    ASSERT_EQ(customer->Parameters.size(), 1);
    EXPECT_EQ(customer->Parameters[0], edit);
    // The view got the new parameters, but no entry change is announced for it. It still counts as
    // one navigation, with a start and a finish.
    EXPECT_EQ(Changes, QStringList());
    EXPECT_EQ(Started, started + 1);
    EXPECT_EQ(Finished, Started);

    Await(navigation->NavigateToAsync(Page(u"Customer"_s, {{"customerId", "C-2"}, {"mode", "edit"}})));
    EXPECT_EQ(Stack(), (QStringList{"Customer", "Customer", "Customers"}));
    EXPECT_NE(provider->Views[u"Customer"_s], customer);
    EXPECT_EQ(Changes, QStringList{"navigate Customer"});
}

// Targets that carry a view have no page name to compare, so the test looks at the view pointers.
// The empty `Parameters` proves that the second target was not taken for new parameters of the
// first page, and the three entries are Customers and the two native pages.
TEST_F(NavigationManagerTest, AViewHandedOverInMemoryIsAPageOfItsOwnAlsoOverAnother) {
    Open({u"Customers"_s});
    const auto licences = std::make_shared<FakeNavigationView>(u"licences"_s);
    const auto licence = std::make_shared<FakeNavigationView>(u"licence"_s);
    Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(licences)));
    Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(licence)));
    EXPECT_EQ(navigation->GetNavigationStackEntries().size(), 3);
    EXPECT_EQ(navigation->GetCurrentNavigationStackEntry()->View(), licence);
    EXPECT_TRUE(licences->Parameters.isEmpty());
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(navigation->GetCurrentNavigationStackEntry()->View(), licences);
}

TEST_F(NavigationManagerTest, AStalledProviderMakesTheNextRequestBeRejectedAfter15Seconds) {
    Open({u"Orders"_s});
    const TaskCompletionSource<> release = provider->Hold(u"Slow"_s);
    // Holds the navigation lock until `release` is completed, since the lock covers the making of
    // the view.
    const Task<> slow = navigation->NavigateToAsync(Page(u"Slow"_s));
    LogCapture log;
    // Queued behind the slow one, and their callers go on.
    EXPECT_TRUE(navigation->NavigateToAsync(Page(u"Next"_s)).IsCompleted());
    const Task<GoBackResult> back = navigation->GoBackAsync(false, true);
    EXPECT_EQ(Await(back), GoBackResult::Queued);
    // One millisecond short of the limit nothing is rejected; the next advance brings the total to
    // exactly 15000 ms.
    timers.Advance(14999ms);
    EXPECT_FALSE(log.Contains(LogLevel::Info, u"rejected"_s));
    timers.Advance(1ms);
    RunQueuedWork();
    // Two lines, one for the push to Next and one for the back, since each waiter is rejected on
    // its own. The slow navigation that holds the lock is not cut off: it completes normally after
    // its release.
    EXPECT_EQ(log.Text().count(u"NavigationManager: Navigation rejected, other navigation is in progress"_s), 2);
    EXPECT_EQ(Stack(), QStringList{"Orders"}); // the slow page is not created yet

    release.SetCompleted();
    Await(slow);
    EXPECT_EQ(Stack(), (QStringList{"Slow", "Orders"}));
    // A rejected navigation is dropped rather than run late, so its view was never asked for even
    // though the lock became free.
    EXPECT_FALSE(provider->Views.contains(u"Next"_s));

    // The time can be set, for the waits that begin from then on.
    navigation->SetTimeoutTillRejection(2000ms);
    EXPECT_EQ(navigation->TimeoutTillRejection(), 2000ms);
    const TaskCompletionSource<> again = provider->Hold(u"Slower"_s);
    const Task<> slower = navigation->NavigateToAsync(Page(u"Slower"_s));
    log.Clear();
    (void)navigation->NavigateToAsync(Page(u"Later"_s));
    timers.Advance(1999ms);
    EXPECT_FALSE(log.Contains(LogLevel::Info, u"rejected"_s));
    timers.Advance(1ms);
    RunQueuedWork();
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, u"NavigationManager: Navigation rejected, other navigation is in progress"_s));
    again.SetCompleted();
    Await(slower);
}

// A page's first update runs while the navigation makes the page, and may show its failure or close the page: each
// runs once the page is shown, and the update does not wait for it, which would wait for the navigation that waits
// for the update.
// The lock keeps the stack consistent, not the pages' transitions, which may stand still while the window draws no
// frames: what is asked meanwhile runs at once and in order, and each caller waits for its own page to arrive.
TEST_F(NavigationManagerTest, ANavigationAskedWhileAPageStillMovesRunsAtOnceInItsTurn) {
    Open({u"a"_s, u"b"_s});
    const LogCapture log;
    const TaskCompletionSource<> moving;
    // Set after `Open`, because the navigations in there are awaited and would not end with an
    // open transition.
    shell->Moving = moving;
    const Task<> toC = navigation->NavigateToAsync(Page(u"c"_s));
    EXPECT_EQ(Stack(), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    const Task<GoBackResult> back = navigation->GoBackAsync(false, true);
    EXPECT_EQ(Stack(), (QStringList{u"b"_s, u"a"_s})) << "the back waited for the transition";
    const Task<> toD = navigation->NavigateToAsync(Page(u"d"_s));
    EXPECT_EQ(Stack(), (QStringList{u"d"_s, u"b"_s, u"a"_s}));
    // Takes d off and puts a fresh d in its place, so the stack reads the same before and after;
    // the shell calls show the two steps. b is only passed through and is not told that it is
    // shown.
    const Task<> renewed = navigation->GoBackAndForthAsync(Page(u"d"_s), true);
    EXPECT_EQ(Stack(), (QStringList{u"d"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(shell->Calls,
              (QStringList{u"show c -0"_s, u"back c to b shown"_s, u"show d -0"_s, u"back d to b"_s, u"show d -0"_s}));
    EXPECT_EQ(Changes, (QStringList{u"navigate c"_s, u"back c"_s, u"navigate d"_s, u"back d"_s, u"navigate d"_s}));

    // The full waiting time passes with all five transitions open. Nothing is rejected, because
    // the lock was free each time and no request had to wait for it.
    timers.Advance(15000ms);
    EXPECT_FALSE(log.Contains(LogLevel::Info, u"Queued"_s));
    EXPECT_FALSE(log.Contains(LogLevel::Info, u"rejected"_s));
    EXPECT_FALSE(toC.IsCompleted()) << "its caller did not wait for the page to arrive";
    // Ends all five transitions at once, as they share this source, and each caller then gets its
    // own result.
    moving.SetCompleted();
    Await(toC);
    EXPECT_EQ(Await(back), GoBackResult::Success);
    Await(toD);
    Await(renewed);
}

// Each case asks for something from within the making of Wizard, when the lock is taken, and lists
// the stack expected after the queued work. For example, the push of Failure lands above Wizard,
// while the root navigation to Failure removes both Wizard and Orders. If the request waited for
// its turn before returning, the page and the navigation would wait for each other.
TEST_F(NavigationManagerTest, WhatAPageAsksForWhileItIsMadeRunsOnceItIsShown) {
    // Two of the cases are backs with a result. Assigning here keeps it for the check below, while
    // the conversion to a plain task gives `Making` what it waits for.
    std::optional<Task<GoBackResult>> back;
    const QList<std::pair<std::function<Task<>()>, QStringList>> cases{
        {[&] { return navigation->NavigateToAsync(Page(u"Failure"_s)); }, {"Failure", "Wizard", "Orders"}},
        {[&] { return navigation->NavigateToRootAsync(Page(u"Failure"_s), std::nullopt, false); }, {"Failure"}},
        {[&] { return Task<>(*(back = navigation->GoBackFromAsync(Page(u"Wizard"_s), true, true))); }, {"Orders"}},
        {[&] { return Task<>(*(back = navigation->GoBackAsync(true, true))); }, {"Orders"}},
        {[&] { return navigation->ReturnToAsync(Page(u"Orders"_s)); }, {"Orders"}},
        {[&] { return navigation->GoBackAndForthAsync(Page(u"Wizard"_s), true); }, {"Wizard", "Orders"}},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Open({u"Orders"_s});
        const auto& [asked, stack] = cases[i];
        provider->Making = [&](const QString& name) { return name == u"Wizard"_s ? asked() : Task<>(); };
        Await(navigation->NavigateToAsync(Page(u"Wizard"_s)));
        // Cleared before the queued work is run, because the last case makes Wizard a second time
        // and would otherwise ask for yet another one.
        provider->Making = {};
        RunQueuedWork();
        EXPECT_EQ(Stack(), stack);
        // Asked while the lock was taken, so the caller learns only that the back is queued. The
        // exchange empties the variable, which keeps the next case from checking an old result.
        if (back)
            EXPECT_EQ(Await(*std::exchange(back, std::nullopt)), GoBackResult::Queued);
        EXPECT_EQ(Started, Finished);
    }
}

// A page that goes back after a wait names itself: by the time the back runs, the user may have left it.
TEST_F(NavigationManagerTest, ABackFromAPageLeavesTheStackAloneOnceAnotherPageIsOnTop) {
    const NavigationUri edit = Page(u"Edit"_s, {{"orderId", "O-1"}, {"mode", "view"}});
    Open({u"Orders"_s});
    Await(navigation->NavigateToAsync(edit));
    // Another mode of the same page is still that page.
    EXPECT_EQ(Await(navigation->GoBackFromAsync(Page(u"Edit"_s, {{"orderId", "O-1"}, {"mode", "edit"}}), false, true)),
              GoBackResult::Success);
    EXPECT_EQ(Stack(), QStringList{"Orders"});

    Await(navigation->NavigateToAsync(edit));
    Await(navigation->NavigateToAsync(Page(u"Link"_s)));
    shell->Calls.clear();
    const LogCapture log;
    // Three targets that are not on top: a page further down, an order that is not open at all,
    // and the root. Each gets the same answer, and neither the stack nor the shell is touched.
    for (const NavigationUri& gone : {edit, Page(u"Edit"_s, {{"orderId", "O-2"}}), Page(u"Orders"_s)})
        EXPECT_EQ(Await(navigation->GoBackFromAsync(gone, false, true)), GoBackResult::OtherPageOnTop)
            << gone.ToString();
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"another page is on top"_s)) << log.Text();
    EXPECT_EQ(Stack(), (QStringList{"Link", "Edit", "Orders"}));
    EXPECT_TRUE(shell->Calls.isEmpty());
    EXPECT_EQ(Started, Finished);
}

// The user's navigation that runs while the page's back waits for the lock is on top when the back asks.
TEST_F(NavigationManagerTest, ABackFromAPageThatWaitedSeesTheNavigationBeforeIt) {
    // Both the back and the back-and-forth name Edit, which is on top when they are asked for.
    // They are judged when they run, and by then Link is on top, so both leave the stack alone.
    Open({u"Orders"_s, u"Edit"_s});
    const TaskCompletionSource<> release = provider->Hold(u"Link"_s);
    const Task<> link = navigation->NavigateToAsync(Page(u"Link"_s));
    const LogCapture log;
    EXPECT_EQ(Await(navigation->GoBackFromAsync(Page(u"Edit"_s), false, true)), GoBackResult::Queued);
    Await(navigation->GoBackAndForthAsync(Page(u"Edit"_s), false));
    release.SetCompleted();
    Await(link);
    RunQueuedWork();
    EXPECT_EQ(log.Text().count(u"No back from"_s), 2) << log.Text();
    EXPECT_EQ(Stack(), (QStringList{"Link", "Edit", "Orders"}));
    // Orders, Edit and Link. A back-and-forth that gives up must not fetch its replacement either.
    EXPECT_EQ(provider->Requests.size(), 3); // no fresh Edit

    Await(navigation->GoBackAndForthAsync(Page(u"Link"_s), false));
    EXPECT_EQ(Stack(), (QStringList{"Link", "Edit", "Orders"}));
    // Link is on top now, so the same call does take effect. The stack looks unchanged, and the
    // fourth request is the proof that a fresh Link was made.
    EXPECT_EQ(provider->Requests.size(), 4);
}

TEST_F(NavigationManagerTest, ANavigationThatWaitedCountsThePagesAboveItsParentWhenItRuns) {
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s});
    const TaskCompletionSource<> release = provider->Hold(u"Slow"_s);
    const Task<> slow = navigation->NavigateToAsync(Page(u"Slow"_s));
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Queued);
    // Counted on arrival, three pages lay above the root; once the two before it have run, two do.
    Await(navigation->NavigateToAsync(Page(u"Orders"_s), Page(u"Report"_s)));
    release.SetCompleted();
    Await(slow);
    RunQueuedWork();
    EXPECT_EQ(Stack(), (QStringList{"Report", "Orders"}));
    // The 2 stands for Edit and Detail. Slow, pushed first, had already been removed by the back
    // that ran between the two navigations.
    EXPECT_EQ(shell->Calls.last(), "show Report -2");
    // Pages above the parent are announced as gone from the top down, and the new page comes last.
    EXPECT_EQ(Changes, (QStringList{"navigate Slow", "back Slow", "back Edit", "back Detail", "navigate Report"}));

    const LogCapture log;
    // An unknown parent is logged as an error but does not stop the navigation: Other is pushed on
    // the current top and no page is removed.
    Await(navigation->NavigateToAsync(Page(u"Gone"_s), Page(u"Other"_s)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"trying to navigate from parent that is not part of the stack."_s));
    EXPECT_EQ(Stack(), (QStringList{"Other", "Report", "Orders"}));

    // A root navigation, likewise, removes the page that was pushed while it waited.
    const TaskCompletionSource<> held = provider->Hold(u"Slower"_s);
    const Task<> slower = navigation->NavigateToAsync(Page(u"Slower"_s));
    Await(navigation->NavigateToAsync(Page(u"Late"_s)));
    Await(navigation->NavigateToRootAsync(Page(u"Home"_s), std::nullopt, false));
    held.SetCompleted();
    Await(slower);
    RunQueuedWork();
    EXPECT_EQ(Stack(), QStringList{"Home"});
}

TEST_F(NavigationManagerTest, ReturnsToTheNamedPageAndHandsItTheTarget) {
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s, u"Lines"_s});
    const NavigationUri detail = Page(u"Detail"_s, {{"mode", "refresh"}});
    // The match ignores the mode, so the refresh target finds the open Detail. The pages above it
    // are taken off one at a time, and the view then receives the whole target, new properties
    // included.
    Await(navigation->ReturnToAsync(detail));
    EXPECT_EQ(Stack(), (QStringList{"Detail", "Orders"}));
    EXPECT_EQ(provider->Views[u"Detail"_s]->Parameters, QList<NavigationUri>{detail});
    EXPECT_EQ(shell->Calls, (QStringList{"back Lines to Edit", "back Edit to Detail shown"}));

    // Naively, the root was never compared and so never got the target.
    const NavigationUri orders = Page(u"Orders"_s, {{"filter", "open"}});
    Await(navigation->ReturnToAsync(orders));
    EXPECT_EQ(Stack(), QStringList{"Orders"});
    EXPECT_EQ(provider->Views[u"Orders"_s]->Parameters, QList<NavigationUri>{orders});

    Await(navigation->NavigateToAsync(Page(u"Detail"_s)));
    // No page matches, so the walk ends at the root. The root stays and is not handed the target,
    // which the unchanged count of its parameters shows.
    Await(navigation->ReturnToAsync(Page(u"Missing"_s)));
    EXPECT_EQ(Stack(), QStringList{"Orders"});
    EXPECT_EQ(provider->Views[u"Orders"_s]->Parameters.size(), 1);
    EXPECT_THROWS(Await(navigation->ReturnToAsync(NavigationUriBuilder(NavigationPageType::Dashboard).Create())),
                  ArgumentException, "You can only return to 'pages' (requested type: 'Dashboard')");
}

TEST_F(NavigationManagerTest, ARootNavigationReplacesAllPagesOrRestoresTheModules) {
    shell->MenuEntry = u"orders"_s;
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s, u"Lines"_s});
    Await(navigation->NavigateToRootAsync(Page(u"Dashboard"_s), u"dashboard"_s, true));
    // All four pages are announced as removed, the old root too, but the shell gets a single root
    // call instead of four backs.
    EXPECT_EQ(Changes, (QStringList{"back Lines", "back Edit", "back Detail", "back Orders", "navigate Dashboard"}));
    EXPECT_EQ(Stack(), QStringList{"Dashboard"});
    EXPECT_EQ(shell->Calls, QStringList{"root Dashboard"});

    // Coming back to the module opens its pages again, with input kept from the ones shown while the rest come.
    QStringList blockedWhileCreated;
    // Notes how often the root's input is blocked at the moment each later page is made. The root
    // itself is left out, since the block can only apply to pages already on show.
    provider->Created = [&](const QString& name) {
        if (const auto root = provider->Views.value(u"Orders"_s); root && name != u"Orders")
            blockedWhileCreated.append(u"%1:%2"_s.arg(name).arg(root->InputBlocks));
    };
    shell->Calls.clear();
    // The target is not opened, since the pages remembered for "orders" take its place. They are
    // shown from the root up, each one pushed as in a normal navigation.
    Await(navigation->NavigateToRootAsync(Page(u"Ignored"_s), u"orders"_s, true));
    EXPECT_EQ(Stack(), (QStringList{"Lines", "Edit", "Detail", "Orders"}));
    EXPECT_EQ(shell->Calls, (QStringList{"root Orders", "show Detail -0", "show Edit -0", "show Lines -0"}));
    EXPECT_EQ(blockedWhileCreated, (QStringList{"Detail:1", "Edit:1", "Lines:1"}));
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputBlocks, 0);
    // One release for the whole restore, not one for each page, so the block spans the making of
    // Detail, Edit and Lines without a gap.
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputReleases, 1);

    // Without a side bar, the target itself is the root.
    Await(navigation->NavigateToRootAsync(Page(u"Search"_s), u"orders"_s, false));
    EXPECT_EQ(Stack(), QStringList{"Search"});
}

TEST_F(NavigationManagerTest, AModuleOpensAgainOnlyThePagesThatWereLeftOpen) {
    shell->MenuEntry = u"orders"_s;
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s, u"Lines"_s});
    // Lines hands Detail another mode, which closes Edit and Lines above it.
    Await(navigation->NavigateToAsync(Page(u"Detail"_s), Page(u"Detail"_s, {{"mode", "refresh"}})));
    EXPECT_EQ(Stack(), (QStringList{"Detail", "Orders"}));
    // Only the two closed pages are announced; Detail stays and just receives the new target.
    EXPECT_EQ(Changes, (QStringList{"back Lines", "back Edit"}));

    shell->MenuEntry = u"dashboard"_s;
    Await(navigation->NavigateToRootAsync(Page(u"Dashboard"_s), u"dashboard"_s, true));
    shell->MenuEntry = u"orders"_s;
    Await(navigation->NavigateToRootAsync(Page(u"Ignored"_s), u"orders"_s, true));
    // What is kept for a module is its stack when it is left. Edit and Lines were opened there
    // earlier but closed since, so they do not return.
    EXPECT_EQ(Stack(), (QStringList{"Detail", "Orders"}));
}

TEST_F(NavigationManagerTest, AnErrorPageOnShowHoldsTheFailureItShowsAndAModuleOpensItSoAgain) {
    // The failure travels inside the target itself, so reading the current target tells which
    // failure the page shows.
    const auto failure = [](const QString& message) {
        NavigationUriBuilder builder(NavigationPageType::ErrorPage);
        NavigationUriCustomizingError::SetException(builder, std::make_exception_ptr(Exception(message)));
        return builder.Create();
    };
    const auto errorOf = [](const NavigationUri& uri) {
        return MessageOf(NavigationUriCustomizingError::GetException(uri));
    };
    shell->MenuEntry = u"orders"_s;
    Open({u"Orders"_s});
    Await(navigation->NavigateToAsync(failure(u"No order 4711"_s)));
    Await(navigation->NavigateToAsync(failure(u"No order 4712"_s)));
    EXPECT_EQ(Stack(), (QStringList{"ErrorPage", "Orders"}));
    EXPECT_EQ(provider->Views[u"ErrorPage"_s]->Parameters.size(), 1) << "the page on show takes the second failure";
    EXPECT_EQ(errorOf(*navigation->GetCurrentNavigationUri()), "No order 4712");
    // An error page that takes a second failure replaces the target of its entry and announces an
    // update. A script page given another mode gets its parameters without such an announcement.
    EXPECT_EQ(Changes, (QStringList{"navigate ErrorPage", "update ErrorPage"}));

    Await(navigation->NavigateToRootAsync(Page(u"Dashboard"_s), u"dashboard"_s, true));
    Await(navigation->NavigateToRootAsync(Page(u"Ignored"_s), u"orders"_s, true));
    EXPECT_EQ(Stack(), (QStringList{"ErrorPage", "Orders"}));
    // The module asks for the page with the entry's current target, so the second failure comes
    // back and not the first.
    EXPECT_EQ(errorOf(provider->Requests.last()), "No order 4712");
}

TEST_F(NavigationManagerTest, AModuleWhoseRootIsRejectedRestoresNoPages) {
    shell->MenuEntry = u"orders"_s;
    Open({u"Orders"_s, u"Detail"_s});
    shell->MenuEntry = u"search"_s;
    Await(navigation->NavigateToRootAsync(Page(u"Search"_s), u"search"_s, true));
    const TaskCompletionSource<> release = provider->Hold(u"Slow"_s);
    const Task<> slow = navigation->NavigateToAsync(Page(u"Slow"_s));
    const Task<> restore = navigation->NavigateToRootAsync(Page(u"Orders"_s), u"orders"_s, true);
    // The whole waiting time must pass before the release. Otherwise the restore would get the
    // lock and open Orders after all.
    timers.Advance(15000ms);
    release.SetCompleted();
    Await(slow);
    Await(restore);
    // The module's root was rejected, so Detail must not be pushed either: on its own it would
    // land above Slow, among the pages of another module.
    EXPECT_EQ(Stack(), (QStringList{"Slow", "Search"}));
}

TEST_F(NavigationManagerTest, AModuleThatTheUserLeftWhileItsPagesCameBackRestoresNoMore) {
    shell->MenuEntry = u"orders"_s;
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s});
    shell->MenuEntry = u"dashboard"_s;
    Await(navigation->NavigateToRootAsync(Page(u"Dashboard"_s), u"dashboard"_s, true));

    shell->MenuEntry = u"orders"_s;
    shell->Calls.clear();
    // Stops the restore between its first and second page: Orders is already the root, and Edit
    // has not been asked for yet.
    const TaskCompletionSource<> release = provider->Hold(u"Detail"_s);
    const Task<> restore = navigation->NavigateToRootAsync(Page(u"Ignored"_s), u"orders"_s, true);
    shell->MenuEntry = u"search"_s;
    const Task<> search = navigation->NavigateToRootAsync(Page(u"Search"_s), u"search"_s, true);
    release.SetCompleted();
    Await(restore);
    Await(search);
    EXPECT_EQ(Stack(), QStringList{"Search"});
    // Detail was already being made and is still shown, but Edit is not, and the search follows at
    // once.
    EXPECT_EQ(shell->Calls, (QStringList{"root Orders", "show Detail -0", "root Search"}));
    // The block on the root's input is lifted even when the restore ends early; otherwise the view
    // would stay blocked.
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputBlocks, 0);
}

TEST_F(NavigationManagerTest, AnOverlayKeepsThePagesBeneathIt) {
    const auto signIn = std::make_shared<TestOverlay>();
    Await(navigation->ShowOverlayAsync(signIn));
    Open({u"Orders"_s});
    // On an empty stack the overlay still keeps the root, which going back must never remove.
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::CanNotGoBack);
    signIn->RequestClose.Raise();
    EXPECT_TRUE(shell->Overlays.isEmpty());

    // A fresh root with two pages above it. The overlay laid next holds all three of them, so
    // going back is refused while Edit is on top.
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s});
    Await(navigation->ShowOverlayAsync(signIn));
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::CanNotGoBack);
    // Pages may still be pushed while the overlay is open. Those lie above the held ones, so Lines
    // can be left again, and the back after it is refused at Edit.
    Await(navigation->NavigateToAsync(Page(u"Lines"_s)));
    const auto menu = std::make_shared<TestOverlay>();
    Await(navigation->ShowOverlayAsync(menu));
    EXPECT_EQ(shell->Overlays, (QList<std::shared_ptr<IOverlay>>{signIn, menu}));

    // The menu's close takes only the menu away, and the pages beneath the sign-in stay held.
    menu->RequestClose.Raise();
    EXPECT_EQ(shell->Overlays, QList<std::shared_ptr<IOverlay>>{signIn});
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::CanNotGoBack);

    signIn->RequestClose.Raise();
    EXPECT_TRUE(shell->Overlays.isEmpty());
    // One that could not be laid over the pages holds none of them.
    shell->FailNextOverlay = true;
    EXPECT_THROWS(Await(navigation->ShowOverlayAsync(menu)), InvalidOperationException, "cannot lay the overlay");
    // Two backs in a row succeed, from Edit and from Detail. If the failed overlay had left a hold
    // behind, the first would already be refused.
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(Stack(), QStringList{"Orders"});
}

TEST_F(NavigationManagerTest, AFailedNavigationLeavesTheStackAndReachesTheCaller) {
    Open({u"Orders"_s, u"Detail"_s});
    provider->Fail(u"Broken"_s, std::make_exception_ptr(IOException(u"no page"_s)));
    // The failures strike at different steps: the provider throws, no provider takes the action,
    // the target carries no view, and the shell refuses a view that was already made. In each case
    // the caller gets the exception and the stack keeps its two pages.
    EXPECT_THROWS(Await(navigation->NavigateToAsync(Page(u"Broken"_s))), IOException, "no page");
    EXPECT_THROWS(Await(navigation->NavigateToAsync(NavigationUriBuilder(NavigationPageType::Dashboard).Create())),
                  InvalidOperationException, "No content provider creates the views of the action Dashboard.");
    EXPECT_THROWS(Await(navigation->NavigateToAsync(NavigationUriBuilder(NavigationPageType::Native).Create())),
                  InvalidCastException, "carries no view");
    shell->FailNextShow = true;
    EXPECT_THROWS(Await(navigation->NavigateToAsync(Page(u"Hidden"_s))), IOException, "cannot show");
    shell->FailNextShow = false;
    EXPECT_EQ(Stack(), (QStringList{"Detail", "Orders"}));
    EXPECT_EQ(Started, Finished);

    // The pages above the parent are gone even so.
    provider->Fail(u"Broken"_s, std::make_exception_ptr(IOException(u"no page"_s)));
    EXPECT_THROWS(Await(navigation->NavigateToAsync(Page(u"Orders"_s), Page(u"Broken"_s))), IOException, "no page");
    EXPECT_EQ(Stack(), QStringList{"Orders"});
    // The pages above the parent are closed before the new view is made, so this removal stands
    // when the making fails. The failed targets themselves announce no change.
    EXPECT_EQ(Changes, QStringList{"back Detail"});

    // The lock was given back every time.
    const auto native = std::make_shared<FakeNavigationView>(u"native"_s);
    Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(native)));
    // A lock still held by one of the failures would have left this navigation queued, and the
    // native view would not be on top.
    EXPECT_EQ(navigation->GetCurrentNavigationStackEntry()->View(), native);
}

TEST_F(NavigationManagerTest, TimesEachNavigationUntilItHasFinished) {
    Open({u"Orders"_s});
    // Writes into the same list as the watches, which puts the event and the stopwatch in one
    // order.
    subscriptions += navigation->NavigationFinished.Subscribe([this] { telemetry->Entries->append(u"finished"_s); });
    // Hands out the entries so far and leaves the list empty, so each check sees just the
    // navigation before it.
    const auto taken = [this] { return std::exchange(*telemetry->Entries, {}); };
    taken();
    // The watch is handed in before the finish event is raised, also when the page only gets new
    // parameters and when making the view fails.
    const QStringList timed{"start Loading Time NavigationUri", "end Loading Time NavigationUri", "finished"};

    Await(navigation->NavigateToAsync(Page(u"Detail"_s)));
    EXPECT_EQ(taken(), timed);
    // The same page with other parameters.
    Await(navigation->NavigateToAsync(Page(u"Detail"_s, {{"mode", "edit"}})));
    EXPECT_EQ(taken(), timed);
    provider->Fail(u"Broken"_s, std::make_exception_ptr(IOException(u"no page"_s)));
    EXPECT_THROWS(Await(navigation->NavigateToAsync(Page(u"Broken"_s))), IOException, "no page");
    EXPECT_EQ(taken(), timed);

    // Going back is no navigation to a page.
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    EXPECT_EQ(*telemetry->Entries, QStringList{"finished"});
}

TEST_F(NavigationManagerTest, ShowsAPageWithTheStateItHadBefore) {
    shell->MenuEntry = u"orders"_s;
    provider->Exclude(u"Edit"_s);
    Open({u"Orders"_s, u"List"_s});
    NavigationUri withTab = navigation->GetCurrentNavigationUri().value();
    withTab.SetActionSpecificState({{"tab", 2}});
    // Finds the entry by its present target and swaps in the one with the state. The page stays
    // where it is, and one update is announced.
    navigation->UpdateNavigationUri(*navigation->GetCurrentNavigationUri(), withTab);
    EXPECT_EQ(Changes, QStringList{"update List"});
    Await(navigation->NavigateToAsync(Page(u"Edit"_s)));
    // Going back stores the state of the page that comes to the front.
    EXPECT_EQ(Await(navigation->GoBackAsync(false, true)), GoBackResult::Success);
    // Leaves List by a root navigation, so the next List is a new entry and can get its tab only
    // from the stored state.
    Await(navigation->NavigateToRootAsync(Page(u"Orders"_s), std::nullopt, false));

    Await(navigation->NavigateToAsync(Page(u"List"_s).Modify().SetActionSpecificState({{"sort", "name"}}).Create()));
    // The stored state and the state in the target are merged: `tab` comes from the earlier visit
    // and `sort` from the new target.
    EXPECT_EQ(navigation->GetCurrentNavigationUri()->ActionSpecificState(), (ValueMap{{"sort", "name"}, {"tab", 2}}));
    // Edit was shown and left like List, but its content is marked as not preserved, so nothing
    // was stored for it.
    EXPECT_EQ(preserved->RestoreViewState(u"page/Edit"_s), std::nullopt);

    const LogCapture log;
    navigation->UpdateNavigationUri(Page(u"Gone"_s), Page(u"New"_s));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Attempted to update navigationUri but it is not present."_s));
}

TEST_F(NavigationManagerTest, TheBackKeyAsksPopupsAndTheCloseGuardFirst) {
    // `HandleBackButtonPress` stands for a popup that takes the key, and
    // `MayLeaveCurrentViewAsync` for the guard that may keep the user on the page.
    struct Keys final : IBackKeyHandler {
        bool HandleBackButtonPress() override { return PopupOpen; }
        Task<bool> MayLeaveCurrentViewAsync() override { co_return MayLeave; }
        bool PopupOpen = false;
        bool MayLeave = true;
    };
    const auto keys = std::make_shared<Keys>();
    navigation->RegisterBackKeyHandler(keys);
    Open({u"Orders"_s, u"Detail"_s, u"Edit"_s});
    keys->PopupOpen = true;
    // The popup used up the key, which counts as success although no page was left. The stack
    // still has three pages after this call and the rejected one, and the shell sees just the one
    // back that was allowed.
    EXPECT_EQ(Await(navigation->HandleHardwareBackAsync()), GoBackResult::Success);
    keys->PopupOpen = false;
    keys->MayLeave = false;
    EXPECT_EQ(Await(navigation->HandleHardwareBackAsync()), GoBackResult::NavigationRejected);
    EXPECT_EQ(Stack().size(), 3);
    keys->MayLeave = true;
    EXPECT_EQ(Await(navigation->HandleHardwareBackAsync()), GoBackResult::Success);
    EXPECT_EQ(shell->Calls, QStringList{"back Edit to Detail shown"});

    // The top page is Detail, and another value of `n` still names the same page, so it is taken
    // off and made anew with the new target.
    Await(navigation->GoBackAndForthAsync(Page(u"Detail"_s, {{"n", 2}}), true));
    EXPECT_EQ(Stack(), (QStringList{"Detail", "Orders"}));
    EXPECT_EQ(Changes, (QStringList{"back Edit", "back Detail", "navigate Detail"}));
}

TEST_F(NavigationManagerTest, BlocksInputOfTheShownPagesUntilReleased) {
    Open({u"Orders"_s, u"Detail"_s});
    // This view cannot block input, so the manager has to pass it over and still block the others.
    provider->Views[u"Detail"_s]->CanBlockInput = false;
    Subscription block = navigation->BlockInput();
    Await(navigation->NavigateToAsync(Page(u"Edit"_s)));
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputBlocks, 1);
    EXPECT_EQ(provider->Views[u"Detail"_s]->InputBlocks, 0);
    // The block covers the pages that were on show when it was taken; Edit was pushed later and
    // stays free.
    EXPECT_EQ(provider->Views[u"Edit"_s]->InputBlocks, 0);
    block.Reset();
    // A second reset has no effect: Orders is released once, and its count does not fall below
    // zero.
    block.Reset();
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputBlocks, 0);
    EXPECT_EQ(provider->Views[u"Orders"_s]->InputReleases, 1);
}

TEST_F(NavigationManagerTest, AProviderThatHoldsTheNavigationDoesNotKeepItAlive) {
    auto other = std::make_shared<NavigationManager>(preserved);
    auto holding = std::make_shared<PageProvider>();
    // The provider now owns the manager through this capture. If the manager owned the provider in
    // turn, the two would keep each other alive and the weak pointer would not expire once both
    // local pointers are reset.
    holding->Created = [other](const QString&) {};
    other->RegisterMainViewContentProvider(holding);
    const std::weak_ptr<NavigationManager> gone = other;
    other.reset();
    holding.reset();
    EXPECT_TRUE(gone.expired());
}

} // namespace
} // namespace Korvid
