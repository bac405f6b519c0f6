/*
 * Presses back keys and the header's back button in a test window that holds the real navigation
 * and shell, and checks how many pages remain and which one shows. The fixture builds a stack of
 * Orders, Order and Time, so a test starts at three pages with Time on top. A press travels from
 * the window through the shell to the navigation manager, which may first ask the current page's
 * guard. The parameterized tests repeat this for each back key, while the last two tests check key
 * recognition without any navigation.
 */
#include "foundation/launch/CommandLineArguments.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/SignOutSource.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "ui/controls/content_blocker/ContentBlocker.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"
#include "ui/theme/application/AppWindow.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// What a desktop offers as the back key, as a person gives it.
struct BackKey {
    // Also becomes the end of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // Takes the window as an argument because the parameters are created before any fixture has
    // one.
    std::function<void(TestWindow&)> Press;
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const BackKey& key, std::ostream* stream) {
    *stream << key.Name;
}

/// The shell over the real navigation in the window, with a root page and two pages pushed on it.
class BackKeysTest : public testing::TestWithParam<BackKey> {
protected:
    BackKeysTest() {
        // The factor is static and outlives the fixture, so the destructor sets it back to 1 for
        // the tests that follow.
        AnimatedElement::SetDurationFactor(0);
        CommandLineArguments arguments;
        preserved->NotifyApplicationInitialized(arguments, QDir());
        component = std::make_unique<MainComponent>(
            shell, [] { return Make<RootFrameLarge>(); }, [] { return Make<RootFrameMobile>(); },
            [] { return std::vector<std::shared_ptr<IApplicationEventReceiver>>(); });
        window.ShowPage("Tambrel.Shell", "RootFrameLargeView", component->View());
        // The order makes the stack: Orders is the root, Order lies on it and Time ends on top.
        Await(navigation->NavigateToRootAsync(NativePageNavigationUri::Create(Probe(u"Orders"_s)), {}, false));
        Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(Probe(u"Order"_s))));
        Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(Probe(u"Time"_s))));
        window.Settle();
    }
    ~BackKeysTest() override {
        // The flush is awaited while the temporary folder still exists, since the file manager
        // works inside it.
        Await(preserved->FlushAsync());
        AnimatedElement::SetDurationFactor(1);
    }

    // The fixture keeps a reference to the probe, so it outlives its page being left.
    std::shared_ptr<PageProbe> Probe(const QString& name) {
        probes.push_back(std::make_shared<PageProbe>(name, log));
        return probes.back();
    }
    /// Once the navigation has ended.
    void Press() {
        GetParam().Press(window);
        window.Settle();
    }
    qsizetype Pages() const { return navigation->GetNavigationStackEntries().size(); }
    // Reads the page the frame shows, not the navigation stack, so together with Pages it checks
    // both sides. The cast is unchecked and holds only while that page is a SamplePage.
    QString Top() const {
        return std::static_pointer_cast<SamplePage>(component->Frame()->CurrentPage()->Page())->Title();
    }

    // Declared first and therefore destroyed last, after the services that use its path.
    QTemporaryDir folder;
    std::shared_ptr<PreserveViewStateService> preserved = std::make_shared<PreserveViewStateService>(
        std::make_shared<SignOutSource>(), std::make_shared<FileManager>(folder.path()),
        std::make_shared<ManualClock>());
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(preserved);
    // Both scoped services stand before the shell and the component, so they are registered before
    // those are built and removed after they are gone.
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewService{Service::ViewServices, views};
    TestWindow window{{.Size = {1200, 800}}};
    std::shared_ptr<MainViewModel> shell = Make<MainViewModel>(
        MainViewModel::Options{}, Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{}, nullptr, nullptr));
    std::unique_ptr<MainComponent> component;
    std::shared_ptr<PageLog> log = std::make_shared<PageLog>();
    std::vector<std::shared_ptr<PageProbe>> probes;
};

// The empty prefix gives test names that start with BackKeysTest and end in the key, such as
// Escape. The mouse click at 600, 400 hits the middle of the 1200 by 800 window.
INSTANTIATE_TEST_SUITE_P(
    , BackKeysTest,
    testing::Values(BackKey{"Escape", [](TestWindow& window) { window.PressKey(Qt::Key_Escape); }},
                    BackKey{"AltLeft", [](TestWindow& window) { window.PressKey(Qt::Key_Left, Qt::AltModifier); }},
                    BackKey{"MouseBack", [](TestWindow& window) { window.ClickAt({600, 400}, Qt::BackButton); }}),
    [](const testing::TestParamInfo<BackKey>& info) { return info.param.Name; });

TEST_P(BackKeysTest, GoesBackAPageAtATimeAndStopsAtTheRoot) {
    ASSERT_EQ(Pages(), 3);
    Press();
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Top(), u"Order"_s);
    Press();
    // The second press goes from two pages to one; this third one finds the root and changes
    // nothing.
    Press();
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(Top(), u"Orders"_s);
}

TEST_P(BackKeysTest, APageThatRefusesToBeLeftStays) {
    int asked = 0;
    component->Frame()->CurrentPage()->Context()->SetActionBeforeClose([&asked]() -> Task<bool> {
        ++asked;
        co_return false;
    });
    Press();
    // One press asks the guard once, so a refusal is not followed by another attempt.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(Top(), u"Time"_s);
}

TEST_P(BackKeysTest, LeavesOnlyThePageItWasPressedOnOnceItsGuardAgrees) {
    // Its task stays open until SetResult, which holds the guard undecided while the test
    // navigates.
    TaskCompletionSource<bool> answer;
    component->Frame()->CurrentPage()->Context()->SetActionBeforeClose([&] { return answer.GetTask(); });
    Press();
    // While the guard asks, a page opens on top; agreeing then leaves that page alone.
    Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(Probe(u"Note"_s))));
    window.Settle();
    answer.SetResult(true);
    window.Settle();
    // Three pages and Note make four: the late agreement removed neither Note nor Time beneath it.
    EXPECT_EQ(Pages(), 4);
    EXPECT_EQ(Top(), u"Note"_s);
}

TEST_P(BackKeysTest, AnOpenPopupTakesItAndThePageStays) {
    const auto blocker = Make<ContentBlocker>("Synchronizing, please wait.");
    Await(blocker->ShowAsync());
    Press();
    // The popup closing shows that the press arrived and was used up there, so the unchanged page
    // count is not just a lost key.
    window.WaitUntilGone("contentBlocker.popup");
    EXPECT_EQ(Pages(), 3);
}

/// The back button in the header of each page but the root, with the package in place so that the pages show.
class HeaderBackTest : public BackKeysTest {
protected:
    // The base constructor has already opened the three pages when the menu is notified.
    HeaderBackTest() {
        shell->Menu()->NotifyCustomizingInjected(true);
        window.Settle();
    }
};

// A plain TEST_F has no parameter, so this test must not call Press, which reads GetParam; it
// clicks the button instead.
TEST_F(HeaderBackTest, LeavesOnlyThePageItWasPressedOnOnceItsGuardAgrees) {
    TaskCompletionSource<bool> answer;
    component->Frame()->CurrentPage()->Context()->SetActionBeforeClose([&] { return answer.GetTask(); });
    window.Click("backButton");
    // While the guard asks, a page opens on top; agreeing then leaves the page that was pressed on alone.
    Await(navigation->NavigateToAsync(NativePageNavigationUri::Create(Probe(u"Note"_s))));
    window.Settle();
    answer.SetResult(true);
    window.Settle();
    EXPECT_EQ(Pages(), 4);
    EXPECT_EQ(Top(), u"Note"_s);

    // Note has no guard, so this click takes the stack from four pages to three and uncovers Time.
    window.Click("backButton");
    WaitUntil([&] { return Pages() == 3; });
    EXPECT_EQ(Top(), u"Time"_s);
}

TEST(BackKeys, OnlyAnUnmodifiedEscapeAndAltLeftAreBackKeys) {
    // Other combinations belong to the inputs and the menus: Shift+Escape or Ctrl+Left must not leave the page.
    const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers) {
        return AppWindow::IsBackKey(QKeyEvent(QEvent::KeyPress, code, modifiers));
    };
    EXPECT_TRUE(key(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(key(Qt::Key_Left, Qt::AltModifier));
    // Qt can add the keypad modifier to arrow keys, as it does on macOS, so it must not spoil the
    // match.
    EXPECT_TRUE(key(Qt::Key_Left, Qt::AltModifier | Qt::KeypadModifier));
    EXPECT_TRUE(key(Qt::Key_Back, Qt::NoModifier));
    EXPECT_FALSE(key(Qt::Key_Escape, Qt::ShiftModifier));
    EXPECT_FALSE(key(Qt::Key_Left, Qt::NoModifier));
    // Alt is among these modifiers, so testing for Alt alone would wrongly accept the combination.
    EXPECT_FALSE(key(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier));
}

TEST(BackKeys, AltLeftGoesBackPastAnItemThatTakesEveryKeyAndEscapeDoesNot) {
    // As a strip of tabs takes Left to select the tab beside, and a dropdown Escape to close.
    TestWindow window;
    window.ShowQml(R"(import QtQuick
        Item { objectName: "taker"; anchors.fill: parent; focus: true; Keys.onPressed: event => event.accepted = true })");
    // Key events go to the item with active focus, so without this the taker would not be in their
    // way.
    window.Find(u"taker"_s)->forceActiveFocus();
    int backs = 0;
    QObject::connect(static_cast<AppWindow*>(&window.Window()), &AppWindow::backRequested, [&] { ++backs; });
    window.PressKey(Qt::Key_Left, Qt::AltModifier);
    window.Settle();
    // The taker accepts each key it gets, so this count means Alt+Left was recognized before the
    // item could use it up.
    EXPECT_EQ(backs, 1);
    window.PressKey(Qt::Key_Escape);
    window.Settle();
    // Still one: the item accepted Escape, and an accepted Escape requests no back.
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace Korvid
