#include "navigation/IOverlay.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/views/StatusBar.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {
namespace {

/// Stays above everything, as the sign-in screens do.
class SignInOverlay : public IOverlay {
public:
    std::shared_ptr<ObservableObject> View() override { return page; }
    bool AlwaysOnTop() const override { return true; }
    std::shared_ptr<SamplePage> page = Make<SamplePage>(u"Sign in"_s, QColor(0xa855f7));
};

/// Keeps the state of no page.
struct NoPreservedStates final : IPreserveViewService {
    Task<> StoreViewStateAsync(QString, NavigationUri, QString, NavigationStack) override { co_return; }
    std::optional<ValueMap> RestoreViewState(const QString&) override { return std::nullopt; }
    Task<> StoreMainMenuItemAsync(QString) override { co_return; }
    std::optional<ValueMap> RestoreMainMenuItem() override { return std::nullopt; }
    std::optional<QList<NavigationUri>> RestoreModuleAndPages(const QString&) override { return std::nullopt; }
    bool ExcludePage(const std::shared_ptr<INavigationView>&) const override { return true; }
};

/// Both page containers of a root frame, as a frame's view lays them out, in the real window.
class ShellWindowTest : public ::testing::Test {
protected:
    explicit ShellWindowTest(const TestWindowOptions& options = {.Size = {1200, 800}}) : window(options) {
        AnimatedElement::SetDurationFactor(0);
        window.ShowQml(R"(import Tambrel.Shell
            RootFrameView {
                PageContainerMasterView { anchors.fill: parent; viewModel: parent.viewModel.PageContainerMaster }
                PageContainerMasterFullScreenView {
                    anchors.fill: parent
                    viewModel: parent.viewModel.PageContainerMasterFullScreen
                }
            })",
                       {{"viewModel", QVariant::fromValue(frame.get())}});
    }
    ~ShellWindowTest() override { AnimatedElement::SetDurationFactor(1); }

    std::shared_ptr<ShellPage> Named(const QString& name, QColor tint, bool cancelable = false) {
        auto probe = std::make_shared<PageProbe>(name, log);
        probe->Page()->SetTint(tint);
        probe->Cancelable = cancelable;
        probes.push_back(probe);
        auto page = Make<ShellPage>(probe, probe->GetView());
        page->SetAutomationId(name.toLower());
        return page;
    }
    /// A root view with one page beside it, in split view.
    void OpenSplitView() {
        Await(frame->ClearPagesAndSetRootViewAsync(Named(u"Orders"_s, QColor(0x22c55e))));
        frame->PageContainerMaster()->SetIsSideBarActive(true);
        Await(frame->PushPageAsync(Named(u"Order 4711"_s, QColor(0x3b82f6)), 0));
        window.Settle();
    }
    /// The shell around the frame, in split view.
    std::shared_ptr<MainViewModel> ShellWithSplitView() {
        auto viewModel =
            Make<MainViewModel>(MainViewModel::Options{},
                                Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
        viewModel->SetRootFrameView(frame);
        frame->SetModel(viewModel);
        OpenSplitView();
        return viewModel;
    }
    /// A message placed as the view services place one, over the sign-in, which hides every page: it stands at the
    /// foot of the window, above the sign-in.
    void ExpectASnackbarOverTheSignIn(const QString& shot) {
        const ManualTimers timers; // the message stays until the test is done with it
        const auto viewModel = ShellWithSplitView();
        const auto overlay = std::make_shared<SignInOverlay>();
        Await(viewModel->ShowOverlayAsync(overlay));
        const Task<> shown = ShowSnackbarOnPagesAsync(Service::NavigationHelper->CurrentPage(), nullptr,
                                                      u"Diagnostic data was sent successfully"_s, false, nullptr);
        WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
        EXPECT_EQ(window.TextOf("Snackbar"), u"Diagnostic data was sent successfully"_s);
        const QRectF bar = window.BoundsOf("Snackbar");
        EXPECT_GE(bar.bottom(), window.Window().height() - 24);
        EXPECT_LE(bar.bottom(), window.Window().height());
        EXPECT_EQ(bar.left(), window.Window().width() - bar.right());
        window.SaveInBothThemes(shot);
        viewModel->HideOverlay(overlay);
    }
    double WidthOf(const char* id) { return window.BoundsOf(id).width(); }
    double XOf(const char* id) { return window.BoundsOf(id).x(); }

    std::shared_ptr<RootFrameLarge> frame = Make<RootFrameLarge>();
    std::shared_ptr<PageLog> log = std::make_shared<PageLog>();
    std::vector<std::shared_ptr<PageProbe>> probes;
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewService{Service::ViewServices, views};
    TestWindow window;
};

class ShellOnPhoneTest : public ShellWindowTest {
protected:
    ShellOnPhoneTest() : ShellWindowTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(ShellWindowTest, SplitViewGivesHalfOfTwelveHundredAndAThirdOfFifteenHundredToTheRootView) {
    OpenSplitView();
    EXPECT_EQ(XOf("orders"), 0);
    EXPECT_EQ(WidthOf("orders"), 600);
    EXPECT_EQ(XOf("order 4711"), 600);
    EXPECT_EQ(WidthOf("order 4711"), 600);
    EXPECT_EQ(window.BoundsOf("separatorLine"), QRectF(599, 0, 1, 800));
    window.SaveScreenshot("shell/split-view-1200-light");

    window.Resize({1500, 800});
    window.Device().SetTheme(Theme::Dark);
    window.Settle();
    EXPECT_EQ(WidthOf("orders"), 500);
    EXPECT_EQ(XOf("order 4711"), 500);
    EXPECT_EQ(WidthOf("order 4711"), 1000);
    window.SaveScreenshot("shell/split-view-1500-dark");

    // Maximized, the root view takes the whole width, and the page is out of sight.
    Await(frame->PageContainerMaster()->Container()->ToggleMaximizedAsync());
    EXPECT_EQ(WidthOf("orders"), 1500);
    EXPECT_FALSE(window.IsShown(u"order 4711"_s));
}

TEST_F(ShellWindowTest, APushedPageRisesIntoPlaceWhileItFadesIn) {
    Await(frame->ClearPagesAndSetRootViewAsync(Named(u"Orders"_s, QColor(0x22c55e))));
    AnimatedElement::SetDurationFactor(1);
    const std::shared_ptr<ShellPage> page = Named(u"Order 4711"_s, QColor(0x3b82f6));
    const Task<> pushing = frame->PushPageAsync(page, 0);
    WaitUntil([&] { return page->Opacity() > 0.3 && page->Opacity() < 0.7; });
    const double risen = window.BoundsOf("order 4711").y();
    EXPECT_GT(risen, 10);
    EXPECT_LT(risen, 240);
    window.SaveScreenshot("shell/push-transition-light");
    Await(pushing);
    EXPECT_EQ(window.BoundsOf("order 4711"), QRectF(0, 0, 1200, 800));
}

TEST_F(ShellWindowTest, AClickWhileAPageRisesIntoPlaceReachesItWhereItComesToRest) {
    const auto root = Named(u"Orders"_s, QColor(0x22c55e));
    const auto covered = std::static_pointer_cast<SamplePage>(root->Page());
    covered->SetIsTappable(true);
    Await(frame->ClearPagesAndSetRootViewAsync(root));
    AnimatedElement::SetDurationFactor(1);
    const std::shared_ptr<ShellPage> page = Named(u"Order 4711"_s, QColor(0x3b82f6));
    const auto pushed = std::static_pointer_cast<SamplePage>(page->Page());
    pushed->SetIsTappable(true);
    const Task<> pushing = frame->PushPageAsync(page, 0);
    WaitUntil([&] { return page->TranslationY() > 20; });
    // Just below the header of the page at rest, where the page has not yet arrived.
    window.ClickAt({600, 100});
    EXPECT_EQ(pushed->Taps(), 0);
    Await(pushing);
    window.Settle();
    EXPECT_EQ(pushed->Taps(), 1);
    EXPECT_EQ(covered->Taps(), 0);
}

// A page's rise may stand still, as while the window draws no frames: what the user asks meanwhile changes the stack at
// once, neither waiting for the rise nor refused after the navigation's patience, and a page that leaves while it rises
// stops rising.
TEST_F(ShellOnPhoneTest, ANavigationWhileAPageStillRisesChangesTheStackAtOnce) {
    ManualTimers timers;
    const LogCapture captured;
    const auto viewModel = Make<MainViewModel>(
        MainViewModel::Options{}, Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
    viewModel->SetRootFrameView(frame);
    frame->SetModel(viewModel);
    const auto navigation = std::make_shared<NavigationManager>(std::make_shared<NoPreservedStates>());
    navigation->RegisterNavigationExtension(viewModel);
    const auto page = [this](const QString& name) {
        probes.push_back(std::make_shared<PageProbe>(name, log, name.toLower()));
        return NativePageNavigationUri::Create(probes.back());
    };
    const auto shown = [this] {
        const std::shared_ptr<ShellPage> current = frame->CurrentPage();
        return current ? std::static_pointer_cast<SamplePage>(current->Page())->Title() : QString();
    };
    Await(navigation->NavigateToRootAsync(page(u"Orders"_s), std::nullopt, false));
    // Each transition takes seconds from now on; nothing below lets one end before the test awaits it.
    AnimatedElement::SetDurationFactor(5);
    const Task<> opened = navigation->NavigateToAsync(page(u"Order 4711"_s));
    EXPECT_EQ(shown(), u"Order 4711"_s);
    const std::shared_ptr<ShellPage> rising = frame->CurrentPage();

    const Task<GoBackResult> back = navigation->GoBackAsync(true, true);
    EXPECT_EQ(navigation->GetNavigationStackEntries().size(), 1) << "the back waited for the rise";
    EXPECT_EQ(shown(), u"Orders"_s);
    const Task<> next = navigation->NavigateToAsync(page(u"Report"_s));
    EXPECT_EQ(shown(), u"Report"_s);
    EXPECT_EQ(viewModel->NavigationLevel(), 2);
    timers.Advance(navigation->TimeoutTillRejection());
    EXPECT_FALSE(captured.Contains(LogLevel::Info, u"rejected"_s));
    EXPECT_FALSE(next.IsCompleted()) << "its caller did not wait for the page to arrive";
    EXPECT_TRUE(rising->IsAnimating(u"PageTransition"_s)) << "the page that left did not move";

    const std::shared_ptr<ShellPage> report = frame->CurrentPage();
    Await(opened);
    EXPECT_EQ(Await(back), GoBackResult::Success);
    Await(next);
    window.WaitUntilGone(u"order 4711"_s);
    EXPECT_EQ(frame->PageContainerMasterFullScreen()->PageCount(), 1);
    EXPECT_TRUE(report->IsAtRest());
}

TEST_F(ShellWindowTest, AClickWhileAPageFadesInOverTheOneItReplacesReachesItOnceItHasArrived) {
    Await(frame->ClearPagesAndSetRootViewAsync(Named(u"Orders"_s, QColor(0x22c55e))));
    const auto first = Named(u"Order 4711"_s, QColor(0x3b82f6));
    const auto replaced = std::static_pointer_cast<SamplePage>(first->Page());
    replaced->SetIsTappable(true);
    Await(frame->PushPageAsync(first, 0));
    AnimatedElement::SetDurationFactor(1);
    const std::shared_ptr<ShellPage> page = Named(u"Order 4712"_s, QColor(0xf97316));
    const auto replacing = std::static_pointer_cast<SamplePage>(page->Page());
    replacing->SetIsTappable(true);
    const Task<> pushing = frame->PushPageAsync(page, 1);
    WaitUntil([&] { return page->Opacity() > 0 && page->Opacity() < 0.5; });
    window.ClickAt({600, 100});
    EXPECT_EQ(replacing->Taps(), 0) << "a page that fades in may not have filled the spot yet";
    Await(pushing);
    window.Settle();
    EXPECT_EQ(replacing->Taps(), 1);
    EXPECT_EQ(replaced->Taps(), 0);
}

/// How a tap meets a new root view that fades in over the one it replaces.
struct TapOnANewRootView {
    const char* Name;
    /// Whether the sign-in's screens fade out over it meanwhile, as when the first page comes after the sign-in.
    bool AfterTheSignIn = false;
    /// Whether the finger lifts only once the root view has arrived; else it taps at once.
    bool LiftsAfterTheFade = false;
};

void PrintTo(const TapOnANewRootView& tap, std::ostream* stream) {
    *stream << tap.Name;
}

class ShellNewRootViewTest : public ShellWindowTest, public testing::WithParamInterface<TapOnANewRootView> {};

INSTANTIATE_TEST_SUITE_P(, ShellNewRootViewTest,
                         testing::Values(TapOnANewRootView{"AQuickTap", false, false},
                                         TapOnANewRootView{"ASlowTap", false, true},
                                         TapOnANewRootView{"AQuickTapAfterTheSignIn", true, false},
                                         TapOnANewRootView{"ASlowTapAfterTheSignIn", true, true}),
                         [](const testing::TestParamInfo<TapOnANewRootView>& info) { return info.param.Name; });

// The root view that a menu entry or the sign-in brings may not have filled itself at its first frame: a tap then is
// held for it until it has arrived, and never reaches the view that it replaces.
TEST_P(ShellNewRootViewTest, ATapAtTheFirstFrameOfTheCrossFadeReachesTheNewRootViewOnceItHasArrived) {
    const auto viewModel = Make<MainViewModel>(
        MainViewModel::Options{}, Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
    viewModel->SetRootFrameView(frame);
    frame->SetModel(viewModel);
    const auto first = Named(u"Dashboard"_s, QColor(0x22c55e));
    const auto replaced = std::static_pointer_cast<SamplePage>(first->Page());
    replaced->SetIsTappable(true);
    Await(frame->ClearPagesAndSetRootViewAsync(first));
    const auto overlay = std::make_shared<SignInOverlay>();
    if (GetParam().AfterTheSignIn)
        Await(viewModel->ShowOverlayAsync(overlay));
    window.Settle();

    AnimatedElement::SetDurationFactor(1);
    const std::shared_ptr<ShellPage> page = Named(u"Orders"_s, QColor(0xf97316));
    const auto replacing = std::static_pointer_cast<SamplePage>(page->Page());
    replacing->SetIsTappable(true);
    if (GetParam().AfterTheSignIn)
        viewModel->HideOverlay(overlay);
    Await(frame->ClearPagesAndSetRootViewAsync(page));
    const auto fading = frame->PageContainerMaster()->Content();
    ASSERT_TRUE(fading);
    WaitUntil([&] { return fading->Opacity() > 0; });
    ASSERT_LT(fading->Opacity(), 0.5) << "the tap comes at the start of the fade";
    if (GetParam().LiftsAfterTheFade) {
        window.PressAt({600, 300});
        WaitUntil([&] { return fading->Opacity() == 1; });
        window.Settle();
        EXPECT_EQ(replacing->Taps(), 0) << "no tap while the finger is down";
        window.ReleaseAt({600, 300});
    } else {
        window.ClickAt({600, 300});
        EXPECT_EQ(replacing->Taps(), 0) << "a root view that fades in may not have filled the spot yet";
        WaitUntil([&] { return fading->Opacity() == 1; });
    }
    WaitUntil([&] { return replacing->Taps() == 1; });
    EXPECT_EQ(replaced->Taps(), 0);
}

TEST_F(ShellWindowTest, APageKeepsTheTapsFromThePageThatItCovers) {
    const auto root = Named(u"Orders"_s, QColor(0x22c55e));
    const auto covered = std::static_pointer_cast<SamplePage>(root->Page());
    covered->SetIsTappable(true);
    Await(frame->ClearPagesAndSetRootViewAsync(root));
    Await(frame->PushPageAsync(Named(u"Order 4711"_s, QColor(0x3b82f6)), 0));
    window.Click("order 4711");
    EXPECT_EQ(covered->Taps(), 0);
}

// Typing on a page opened from a search must not reach the search box beneath, which has the focus again once the page
// is popped: at rest, so that the keyboard of a phone does not rise over the results, until Enter goes on with the
// search.
TEST_F(ShellWindowTest, APageKeepsTheKeysFromThePageThatItCoversUntilItIsPopped) {
    Await(frame->ClearPagesAndSetRootViewAsync(Named(u"Search"_s, QColor(0x22c55e))));
    window.Click("entry");
    window.Type(u"pump"_s);
    Await(frame->PushPageAsync(Named(u"Order 4711"_s, QColor(0x3b82f6)), 0));
    window.Settle();
    window.Type(u"xyz"_s);
    Await(frame->PopPageAsync(true));
    window.Settle();
    window.Type(u"s"_s);
    EXPECT_EQ(window.TextOf("entry"), u"pump"_s);
    window.PressKey(Qt::Key_Return);
    window.Type(u"s"_s);
    EXPECT_EQ(window.TextOf("entry"), u"pumps"_s);
}

// A screen reader announces the page that comes by what gets the keys; going back returns them to where they were on
// the page beneath, at its search box, though not into it, which would begin a new search.
TEST_F(ShellOnPhoneTest, APushedPageTakesTheKeysAndGivesThemBackWhenItIsPopped) {
    Await(frame->ClearPagesAndSetRootViewAsync(Named(u"Search"_s, QColor(0x22c55e))));
    QQuickItem* const search = window.Find(u"entry"_s, window.Find(u"search"_s));
    window.Click(search);
    Await(frame->PushPageAsync(Named(u"Order 4711"_s, QColor(0x3b82f6)), 0));
    window.Settle();
    QQuickItem* const order = window.Find(u"order 4711"_s);
    WaitUntil([&] { return order->isAncestorOf(window.Window().activeFocusItem()); });
    Await(frame->PopPageAsync(true));
    window.WaitUntilGone(u"order 4711"_s);
    WaitUntil([&] { return search->isAncestorOf(window.Window().activeFocusItem()); });
}

TEST_F(ShellWindowTest, ACancelablePageCoversTheWholeFrameUntilItIsPopped) {
    OpenSplitView();
    Await(frame->PushPageAsync(Named(u"Edit order"_s, QColor(0xf97316), true), 0));
    window.Settle();
    EXPECT_EQ(window.BoundsOf("edit order"), QRectF(0, 0, 1200, 800));
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("shell/full-screen-dark");

    Await(frame->PopPageAsync(true));
    window.WaitUntilGone(u"PageContainerMasterFullScreen"_s);
    EXPECT_EQ(XOf("order 4711"), 600);
}

TEST_F(ShellWindowTest, AnOverlayThatStaysOnTopLiesAboveEverythingUntilItAsksToClose) {
    const auto viewModel = ShellWithSplitView();
    const auto overlay = std::make_shared<SignInOverlay>();
    Await(viewModel->ShowOverlayAsync(overlay));
    EXPECT_EQ(window.BoundsOf(window.FindText(u"Sign in"_s)).x(), 48) << "it takes the whole window";
    window.SaveScreenshot("shell/overlay-on-top-light");
    // Back neither closes it nor reaches the pages beneath it.
    EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
    window.PressKey(Qt::Key_Escape);
    window.Settle();
    EXPECT_TRUE(window.TextsIn().contains(u"Sign in"_s));
    EXPECT_NE(Service::NavigationHelper->CurrentPage(), nullptr);
    viewModel->HideOverlay(overlay);
    WaitUntil([&] { return !window.TextsIn().contains(u"Sign in"_s); });
    EXPECT_EQ(viewModel->OverlayView(), nullptr);
}

TEST_F(ShellWindowTest, AnOverlayOnTopAskedToCloseBeforeItIsOnScreenDoesNotStay) {
    const auto viewModel = ShellWithSplitView();
    const auto overlay = std::make_shared<SignInOverlay>();
    // A modal page that is still coming up holds the overlay back.
    const Task<> notice = Service::NavigationHelper->PushModalAsync(Make<SamplePage>(u"Notice"_s, QColor(0xf59e0b)),
                                                                    {.WaitForClose = false, .Animate = true});
    const Task<> shown = viewModel->ShowOverlayAsync(overlay);
    ASSERT_FALSE(shown.IsCompleted());
    viewModel->HideOverlay(overlay);
    Await(notice);
    Await(shown);
    Await(Service::NavigationHelper->PopModalAsync(false));
    EXPECT_EQ(Service::NavigationHelper->CurrentPage(), nullptr);
    WaitUntil([&] { return !window.TextsIn().contains(u"Sign in"_s); });

    // Shown again, it comes up as the first time.
    Await(viewModel->ShowOverlayAsync(overlay));
    WaitUntil([&] { return window.TextsIn().contains(u"Sign in"_s); });
    viewModel->HideOverlay(overlay);
    WaitUntil([&] { return Service::NavigationHelper->CurrentPage() == nullptr; });
}

TEST_F(ShellWindowTest, ASnackbarStandsOnTheSignInThatHidesThePages) {
    ExpectASnackbarOverTheSignIn(u"shell/snackbar-over-sign-in"_s);
}

TEST_F(ShellOnPhoneTest, ASnackbarStandsOnTheSignInThatHidesThePages) {
    ExpectASnackbarOverTheSignIn(u"shell/snackbar-over-sign-in-phone"_s);
}

TEST_F(ShellOnPhoneTest, APageCoversTheRootViewEvenInSplitView) {
    OpenSplitView();
    EXPECT_EQ(window.BoundsOf("order 4711"), QRectF(0, 0, 390, 800));
    EXPECT_FALSE(window.IsShown(u"separatorLine"_s));
    window.SaveScreenshot("shell/phone-page-light");
    window.Device().SetTheme(Theme::Dark);
    Await(frame->PopPageAsync(true));
    window.WaitUntilGone(u"order 4711"_s);
    EXPECT_EQ(window.BoundsOf("orders"), QRectF(0, 0, 390, 800));
    window.SaveScreenshot("shell/phone-root-dark");
}

// The status bar's text follows the page on top on a phone: what its view asks for, else white; the root view beneath
// its pages asks for dark text, whatever it asks itself. A large screen keeps it white.
TEST(ShellStatusBarTest, TheFramesStatusBarTextFollowsThePageOnTopOnAPhoneOnly) {
    constexpr int None = -1, Black = int(StatusBarTextColor::Black), White = int(StatusBarTextColor::White);
    struct Case {
        FormFactor idiom;
        int rootAsks;
        std::vector<int> pushedAsk;
        /// The frame's colour with the root view alone, then after each push.
        std::vector<StatusBarTextColor> expected;
    };
    const std::vector<Case> cases = {
        {FormFactor::Phone,
         White,
         {White, Black, None},
         {StatusBarTextColor::Black, StatusBarTextColor::White, StatusBarTextColor::Black, StatusBarTextColor::White}},
        {FormFactor::Desktop,
         Black,
         {Black, None},
         {StatusBarTextColor::White, StatusBarTextColor::White, StatusBarTextColor::White}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.idiom));
        const auto frame = Make<RootFrameLarge>();
        const auto log = std::make_shared<PageLog>();
        ScopedService viewService{Service::ViewServices, std::make_shared<FakeViewServices>()};
        TestWindow window({.Size = {390, 800}, .Idiom = test.idiom});
        AnimatedElement::SetDurationFactor(0);
        window.ShowQml(R"(import Tambrel.Shell
            RootFrameView {
                PageContainerMasterView { anchors.fill: parent; viewModel: parent.viewModel.PageContainerMaster }
                PageContainerMasterFullScreenView {
                    anchors.fill: parent
                    viewModel: parent.viewModel.PageContainerMasterFullScreen
                }
            })",
                       {{"viewModel", QVariant::fromValue(frame.get())}});
        std::vector<std::shared_ptr<PageProbe>> probes;
        const auto page = [&](const QString& name, int asks) {
            auto probe = probes.emplace_back(std::make_shared<PageProbe>(name, log));
            probe->Page()->SetStatusBarTextColor(asks);
            return Make<ShellPage>(probe, probe->GetView());
        };
        const auto expectColour = [&](StatusBarTextColor colour) {
            window.Settle();
            EXPECT_EQ(frame->StatusBarTextColorStyle(), colour);
            EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"CurrentRootFrame"_s)), colour);
        };
        Await(frame->ClearPagesAndSetRootViewAsync(page(u"Orders"_s, test.rootAsks)));
        expectColour(test.expected[0]);
        for (size_t index = 0; index < test.pushedAsk.size(); ++index) {
            Await(frame->PushPageAsync(page(u"Page %1"_s.arg(index), test.pushedAsk[index]), 0));
            expectColour(test.expected[index + 1]);
        }
        Await(frame->PopPageAsync(true));
        expectColour(test.expected[test.expected.size() - 2]);
        AnimatedElement::SetDurationFactor(1);
    }
}

} // namespace
} // namespace Korvid
