/*
 * Runs the shell's main view model against a real root frame, once with the desktop frame and once
 * with the phone frame. The fixture links the two in its constructor; the helpers then drive the
 * view model, while the level is read from it and the id and back button from the page that the
 * frame shows, so a passing test proves that state travelled from one to the other. Tests that
 * need another menu or a frame of their own build a second view model. Navigation calls are
 * awaited before the expectations that follow them, so these see a settled stack.
 */
#include "ui/shell/spine/MainViewModel.h"

#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/ICancelableView.h"
#include "navigation/views/NavigationStackEntry.h"
#include "support/core/Await.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"
#include "ui/theme/colors/ApplicationStyleManager.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// A view that its navigation view marks as one to close, without answering so itself.
class MarkedCancelableProbe : public PageProbe, public ICancelableView {
public:
    using PageProbe::PageProbe;
};

class MainViewModelTest : public ::testing::TestWithParam<FormFactor>, public ShellFixture {
protected:
    // ShellFixture gets the form factor first, since bases are built before members; viewModel_ is
    // then made by its own initializer, and the frame is chosen last from the same parameter, so
    // device and frame agree.
    MainViewModelTest() : ShellFixture(GetParam()) {
        if (GetParam() == FormFactor::Desktop)
            frame_ = Make<RootFrameLarge>();
        else
            frame_ = Make<RootFrameMobile>();
        // The link runs both ways: the view model needs the frame to show pages in, and the frame
        // needs the model to follow its state.
        viewModel_->SetRootFrameView(frame_);
        frame_->SetModel(viewModel_);
    }

    // Queued work is run after the await as well, so that whatever showing a root view posts for
    // later is done before the caller looks at the level or the page.
    std::shared_ptr<PageProbe> ShowRoot(const QString& name) {
        auto probe = Probe(name);
        Await(viewModel_->ShowRootViewAsync(probe));
        RunQueuedWork();
        return probe;
    }
    // The probe is built by hand rather than with Probe() because it takes an automation id. The
    // default is a null string, which counts as no id, unlike an empty one. A replacing count
    // takes that many views off the top before the new one is added.
    std::shared_ptr<PageProbe> Show(const QString& name, int replacing = 0, QString automationId = {}) {
        auto probe = std::make_shared<PageProbe>(name, std::make_shared<PageLog>(), std::move(automationId));
        Await(viewModel_->ShowViewAsync(probe, replacing));
        return probe;
    }
    // The removed entry is built from a bare page address, so it carries nothing of the view that
    // is being left. What happens depends on the views shown before and on the flag, which makes a
    // minimizable view close instead of minimize.
    void Back(bool doCloseMinimizableView = false) {
        const auto removed =
            std::make_shared<NavigationStackEntry>(nullptr, NavigationUriBuilder(NavigationPageType::Page).Create());
        Await(viewModel_->HandleBackAsync(removed, nullptr, nullptr, doCloseMinimizableView));
    }
    // Read from the frame's page, not from the view model, so the id must have reached what is on
    // screen.
    QString CurrentId() const { return frame_->CurrentPage()->AutomationId(); }
    BackButtonType CurrentBackButton() const { return frame_->CurrentPage()->Context()->BackButtonType(); }

    std::shared_ptr<MainViewModel> viewModel_ = Make<MainViewModel>(
        MainViewModel::Options{}, Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
    std::shared_ptr<RootFrameBase> frame_;
};

// The empty first argument leaves the names without a prefix, and the lambda ends them in Desktop
// or Phone instead of an index.
INSTANTIATE_TEST_SUITE_P(, MainViewModelTest, ::testing::Values(FormFactor::Desktop, FormFactor::Phone),
                         [](const auto& info) { return info.param == FormFactor::Desktop ? "Desktop" : "Phone"; });

TEST_P(MainViewModelTest, CountsLevelsAndMarksEachViewWithItsIdAndBackButton) {
    const bool phone = GetParam() == FormFactor::Phone;
    ShowRoot(u"Root"_s);
    EXPECT_EQ(viewModel_->NavigationLevel(), 1);
    EXPECT_EQ(CurrentId(), u"navigationLevel:1"_s);
    EXPECT_EQ(CurrentBackButton(), BackButtonType::None);

    // A minimizable view on the second level is where the two devices differ: the phone offers to
    // minimize it, the desktop to close it.
    const auto details = Probe(u"Details"_s);
    details->Minimizable = true;
    Await(viewModel_->ShowViewAsync(details, 0));
    EXPECT_EQ(viewModel_->NavigationLevel(), 2);
    EXPECT_EQ(CurrentId(), u"navigationLevel:2"_s);
    EXPECT_EQ(CurrentBackButton(), phone ? BackButtonType::Minimize : BackButtonType::Close);

    // On the third level a plain view gets the ordinary back button, and an id that is given wins
    // over the one made from the level.
    Show(u"Deeper"_s, 0, u"orders"_s);
    EXPECT_EQ(viewModel_->NavigationLevel(), 3);
    EXPECT_EQ(CurrentId(), u"orders"_s);
    EXPECT_EQ(CurrentBackButton(), BackButtonType::Back);

    // One of three views is replaced, so the level stays at 3 - 1 + 1 = 3.
    Show(u"Same level"_s, 1, u""_s);
    EXPECT_EQ(viewModel_->NavigationLevel(), 3);
    EXPECT_EQ(CurrentId(), u""_s) << "an empty id counts as given";

    // Two of three are replaced: 3 - 2 + 1 = 2. A plain view on the second level is one to close
    // on both devices.
    Show(u"Back at two"_s, 2);
    EXPECT_EQ(viewModel_->NavigationLevel(), 2);
    EXPECT_EQ(CurrentBackButton(), BackButtonType::Close);

    // This view lands on the third level, where a plain one would show Back; being cancelable
    // turns that into Close.
    const auto edit = Probe(u"Edit"_s);
    edit->Cancelable = true;
    Await(viewModel_->ShowViewAsync(edit, 0));
    EXPECT_EQ(CurrentBackButton(), BackButtonType::Close);

    Await(viewModel_->ShowViewAsync(std::make_shared<MarkedCancelableProbe>(u"Marked"_s, std::make_shared<PageLog>()),
                                    0));
    EXPECT_EQ(viewModel_->NavigationLevel(), 4);
    EXPECT_EQ(CurrentBackButton(), BackButtonType::Close) << "the marker alone makes it one to close";

    // A new root view drops the four views below it, so counting starts again at 1.
    ShowRoot(u"Again"_s);
    EXPECT_EQ(viewModel_->NavigationLevel(), 1);
}

// A view is minimized only if it allows it, is left from the second level and the caller does not
// ask for it to be closed. The steps vary the flag and then the level, with the same probe shown
// again each time.
TEST_P(MainViewModelTest, MinimizesAPageLeftFromTheSecondLevel) {
    ShowRoot(u"Root"_s);
    auto details = Probe(u"Details"_s);
    details->Minimizable = true;
    Await(viewModel_->ShowViewAsync(details, 0));
    Back(/*doCloseMinimizableView=*/true);
    EXPECT_EQ(viewModel_->CurrentMinimizedView(), nullptr);
    EXPECT_EQ(viewModel_->NavigationLevel(), 1);

    Await(viewModel_->ShowViewAsync(details, 0));
    Back();
    // The cast checks that the minimized view is the one the probe supplies. Closing that view
    // itself, without going through the view model, must still clear CurrentMinimizedView.
    const auto minimized = std::dynamic_pointer_cast<MinimizedProbe>(viewModel_->CurrentMinimizedView());
    ASSERT_NE(minimized, nullptr);
    minimized->Close();
    EXPECT_EQ(viewModel_->CurrentMinimizedView(), nullptr);

    // Not from the third level.
    Await(viewModel_->ShowViewAsync(Probe(u"A"_s), 0));
    // The stack is now Root, A and Details, so going back leaves level 2 and must not minimize,
    // although the probe still allows it.
    Await(viewModel_->ShowViewAsync(details, 0));
    Back();
    EXPECT_EQ(viewModel_->CurrentMinimizedView(), nullptr);
    EXPECT_EQ(viewModel_->NavigationLevel(), 2);

    // A sign-out takes it away.
    Back();
    Await(viewModel_->ShowViewAsync(details, 0));
    Back();
    // Asserted first, because the check after the sign-out would otherwise pass without anything
    // having been minimized.
    ASSERT_NE(viewModel_->CurrentMinimizedView(), nullptr);
    viewModel_->OnUnauthenticated();
    EXPECT_EQ(viewModel_->CurrentMinimizedView(), nullptr);
}

TEST_P(MainViewModelTest, ASignOutReturnsToTheDefaultColoursAtOnce) {
    // The next sign-in must not show the last user's package in its colours.
    const QTemporaryDir data;
    // The style manager looks for the package's theme at this path below its data path, so the
    // folder and the file must exist before the manager is made.
    const QString themeFolder = data.path() + u"/customizing/package/theme"_s;
    QDir().mkpath(themeFolder);
    QFile theme(themeFolder + u"/lightTheme.json"_s);
    ASSERT_TRUE(theme.open(QIODevice::WriteOnly));
    theme.write(R"({"Primary": {"Intensity500": "#F00"}})");
    theme.close();
    const auto styles = Make<ApplicationStyleManager>(
        ApplicationStyleManager::Options{.ApplicationDataPath = data.path()}, Shared(&Device()));
    // Registers the manager for the length of the test, which is how the view model's sign-out
    // reaches this instance without being handed it.
    const ScopedService styleService(Service::ApplicationStyleManager, styles);
    // Proves that the package's colour was loaded (#F00 is short for pure red); without it,
    // finding the default colour later would mean nothing.
    ASSERT_EQ(styles->GetColor(ApplicationStyle::Primary_Intensity500), QColor(Qt::red));

    viewModel_->OnUnauthenticated();

    // No await and no queued work come between the sign-out and these checks, so both the colours
    // and the folder must be dealt with by the time OnUnauthenticated returns.
    EXPECT_EQ(styles->GetColor(ApplicationStyle::Primary_Intensity500), QColor("#4C91BF"));
    EXPECT_FALSE(QFileInfo::exists(themeFolder));
}

// The least a menu item needs to be shown in the side bar: it is capable of it and is no popup.
// Its dialog does nothing, since the test switches the entry directly.
class SidebarItem final : public IMainMenuItem {
public:
    QString Id() const override { return u"orders"_s; }
    QString Caption() const override { return u"Orders"_s; }
    QString Icon() const override { return {}; }
    int MenuPosition() const override { return 0; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return true; }
    Task<> ShowDialogAsync() override { co_return; }
};

// Makes a new item on each call, so two calls never return the same object.
class SidebarProvider final : public IMainMenuProvider {
public:
    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override { return {std::make_shared<SidebarItem>()}; }
};

TEST_P(MainViewModelTest, TheFrameTurnsSplitViewOnWhileAMenuEntryShowsItsPageInTheSideBar) {
    const auto viewModel = Make<MainViewModel>(
        MainViewModel::Options{},
        Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{std::make_shared<SidebarProvider>()}, nullptr,
                       nullptr));
    // The frame already has the fixture's model; setting another must make it follow the new
    // model's menu.
    frame_->SetModel(viewModel);
    const auto entry = viewModel->Menu()->Entries().first();
    // The switch travels from the entry through the view model to the frame's container within the
    // call, as nothing is awaited before the check.
    entry->SetIsSidebarActive(true);
    EXPECT_TRUE(frame_->PageContainerMaster()->IsSideBarActive());
    entry->SetIsSidebarActive(false);
    EXPECT_FALSE(frame_->PageContainerMaster()->IsSideBarActive());
}

TEST_P(MainViewModelTest, LaysAnOverlayOverThePagesUntilItIsHidden) {
    // Each sheet owns its content page and returns the same one every time, so comparing
    // OverlayView with it tells which sheet is on top.
    class Sheet : public IOverlay {
    public:
        std::shared_ptr<ObservableObject> View() override { return content; }
        bool AlwaysOnTop() const override { return false; }
        std::shared_ptr<ObservableObject> content = Make<SamplePage>(u"Sheet"_s, Qt::red);
    };
    const auto first = std::make_shared<Sheet>();
    const auto second = std::make_shared<Sheet>();
    Await(viewModel_->ShowOverlayAsync(first));
    // Shown while the first is still up, so it takes the first one's place without a HideOverlay
    // in between.
    Await(viewModel_->ShowOverlayAsync(second));
    EXPECT_EQ(viewModel_->OverlayView(), second->content);
    viewModel_->HideOverlay(first);
    EXPECT_EQ(viewModel_->OverlayView(), second->content) << "only the overlay that asks is hidden";
    viewModel_->HideOverlay(second);
    EXPECT_EQ(viewModel_->OverlayView(), nullptr);
}

class Receiver : public IApplicationEventReceiver {
public:
    explicit Receiver(bool fails = false) : fails_(fails) {}
    Task<> NotifyApplicationStartupFinishedAsync() override {
        // Counted before the throw, so a failing receiver still shows that it was called. As
        // co_return makes this a coroutine, the exception ends up in the task and surfaces when
        // that is awaited.
        ++Finished;
        if (fails_)
            throw InvalidOperationException(u"broken"_s);
        co_return;
    }
    int Finished = 0;

private:
    bool fails_;
};

TEST_P(MainViewModelTest, TheMainComponentBuildsOnlyTheFrameOfTheDevice) {
    int large = 0;
    int mobile = 0;
    // The failing receiver comes first: only if its exception is contained does the second one
    // hear of the startup at all.
    const auto receivers = std::vector<std::shared_ptr<IApplicationEventReceiver>>{std::make_shared<Receiver>(true),
                                                                                   std::make_shared<Receiver>()};
    const auto viewModel = Make<MainViewModel>(
        MainViewModel::Options{}, Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
    // The comma operator counts the call and then returns the frame. Only the factory that fits
    // the device may run, and it does so during construction, as the counts are checked right
    // after it.
    MainComponent component(
        viewModel, [&]() -> std::shared_ptr<IMainViewLarge> { return ++large, Make<RootFrameLarge>(); },
        [&]() -> std::shared_ptr<IMainViewMobile> { return ++mobile, Make<RootFrameMobile>(); },
        [&] { return receivers; });

    EXPECT_EQ(large, GetParam() == FormFactor::Desktop ? 1 : 0);
    EXPECT_EQ(mobile, GetParam() == FormFactor::Phone ? 1 : 0);
    EXPECT_EQ(viewModel->RootFrameView(), component.Frame());
    const auto frame = std::dynamic_pointer_cast<RootFrameBase>(component.View());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Model(), viewModel);

    // A frame can appear more than once, but the startup is reported to each receiver a single
    // time; the second call must add nothing.
    frame->PageAppearing();
    frame->PageAppearing();
    RunQueuedWork();
    for (const auto& receiver : receivers)
        EXPECT_EQ(std::static_pointer_cast<Receiver>(receiver)->Finished, 1);
}

} // namespace
} // namespace Korvid
