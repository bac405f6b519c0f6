/*
 * Checks the helper that puts modal pages and popups over the window's root view. The tests push,
 * show, pop and close through tasks, and look at when a task ends, which page or popup is current,
 * and who gets the pointer and the keys. With WaitForClose or ShowAsync(true) a task outlasts the
 * entrance and normally ends as the page or popup closes. Requests take effect in the order asked,
 * and wait while there is no root view. Animations hold tasks back, so some tests freeze them to
 * look at the state in between, and others skip them with Animate = false.
 */
#include "ui/theme/overlays/NavigationHelper.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "platform/display/KeepScreenOn.h"
#include "support/core/Printers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/samples/NoteViewModel.h"
#include "ui/theme/samples/QuestionViewModel.h"

#include <QAnimationDriver>

namespace Korvid {
namespace {

// A page that answers the hardware buttons itself, so the helper hands Back to it instead of
// closing it.
class ButtonCountingPage : public NoteViewModel, public IHardwareButtonHandler {
public:
    ButtonCountingPage() : NoteViewModel("page") {}

    // The count converts to bool, so the press is reported as handled from the first one on.
    bool HandleBackButton() override { return ++BackPresses; }
    bool HandleMenuButton() override { return true; }

    int BackPresses = 0;
};

/// Animations that stand still, as when the window draws no frames for a while: none of them advances while it is
/// installed.
class StillAnimations final : public QAnimationDriver {
public:
    // The driver is in force as long as the object lives: destroying it lets animations run again,
    // and a test that simply ends leaves none frozen for the next.
    StillAnimations() { install(); }
    ~StillAnimations() override { uninstall(); }
};

class NavigationHelperTest : public testing::Test {
protected:
    void ShowRoot() {
        // `under` starts with the keys and can be reached by Tab, so keys that slip past an
        // overlay show in its text or in the focus. Clicks that slip past show in `clicks`.
        root_ = window_.ShowQml(R"(Rectangle {
            id: root
            property int clicks
            MouseArea { anchors.fill: parent; onClicked: ++root.clicks }
            TextInput { objectName: "under"; width: 100; focus: true; activeFocusOnTab: true }
        })");
    }

    int RootClicks() const { return root_->property("clicks").toInt(); }
    // Call this only while some item has the active focus; the pointer is used without a check.
    QString Focus() { return window_.Window().activeFocusItem()->objectName(); }
    static NavigationHelper& Helper() { return *Service::NavigationHelper.Get(); }

    // Declared first and so destroyed last, after the fixture has let go of its pages and its
    // popup.
    TestWindow window_;
    QQuickItem* root_ = nullptr;
    std::shared_ptr<NoteViewModel> first_ = Make<NoteViewModel>("first page");
    std::shared_ptr<NoteViewModel> second_ = Make<NoteViewModel>("second page");
    std::shared_ptr<QuestionViewModel> popup_ = Make<QuestionViewModel>("question");
};

TEST_F(NavigationHelperTest, AModalPageCoversTheRootUntilItIsPoppedAndItsViewsAreDestroyed) {
    ShowRoot();
    // Kept, not awaited: it ends only with the pop further down.
    const Task<> pushed = Helper().PushModalAsync(first_, {.WaitForClose = true});
    // This pointer turns null when the item is destroyed. That may come after both tasks have
    // ended, hence the separate wait for it.
    const QPointer<QQuickItem> view = window_.Find("first page");
    window_.ClickAt({400, 500});
    window_.Type("x");
    EXPECT_EQ(RootClicks(), 0);
    EXPECT_EQ(Helper().CurrentPage(), first_);
    EXPECT_FALSE(pushed.IsCompleted());

    EXPECT_EQ(Await(Helper().PopModalAsync()), first_);
    Await(pushed);
    WaitUntil([&] { return !view; });
    window_.Type("y");
    window_.ClickAt({400, 500});
    EXPECT_EQ(RootClicks(), 1);
    EXPECT_EQ(window_.TextOf("under"), "y");

    // Popping an empty stack throws nothing: it gives null and leaves a fatal entry in the log.
    const LogCapture log;
    EXPECT_EQ(Await(Helper().PopModalAsync()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "Page Stack was not cleared in order"));
}

TEST_F(NavigationHelperTest, TheTopmostPagesSettingsApply) {
    ShowRoot();
    const Task<> firstClosed = Helper().PushModalAsync(
        first_, {.WaitForClose = true, .Animate = false, .Settings = {.ForceAwake = true, .RemoveOnNewPage = true}});
    WaitUntil([] { return KeepScreenOn::RunningCount() == 1; });
    EXPECT_EQ(Helper().CurrentPageSettings().PreviousOrientation, Orientation::Landscape);

    // Each page notes how the device was turned as it came.
    window_.Window().resize(400, 700);
    // The push has to come after the device reports portrait, or the second page could still note
    // landscape.
    WaitUntil([] { return Service::DeviceConfiguration->IsOrientationPortrait(); });
    Await(Helper().PushModalAsync(second_, {.Animate = false}));
    // RemoveOnNewPage ends the first page's wait as the second one comes, but the page keeps its
    // place beneath: it is still shown, and after the next pop its ForceAwake holds again.
    Await(firstClosed);
    EXPECT_TRUE(window_.IsShown("first page"));
    EXPECT_FALSE(KeepScreenOn::IsRunning());
    EXPECT_EQ(Helper().CurrentPageSettings().PreviousOrientation, Orientation::Portrait);

    Await(Helper().PopModalAsync(false));
    EXPECT_EQ(KeepScreenOn::RunningCount(), 1);
    Await(Helper().PopModalAsync(false));
    EXPECT_FALSE(KeepScreenOn::IsRunning());
}

TEST_F(NavigationHelperTest, AModalPageClosedWhileItRisesGoesAtOnceThoughItsRiseStandsStill) {
    ShowRoot();
    const StillAnimations still;
    const Task<> pushed = Helper().PushModalAsync(first_, {.WaitForClose = true});
    WaitUntil([&] { return window_.IsShown("first page"); });
    window_.Settle();
    ASSERT_FALSE(pushed.IsCompleted());

    // Animation time does not advance here, so the await below would not return if the close first
    // let the rise, or a fade of its own, play to the end.
    const Task<> closed = Helper().CloseModalAsync(first_);
    Await(pushed);
    EXPECT_EQ(Helper().CurrentPage(), nullptr);
}

TEST_F(NavigationHelperTest, AModalNavigationAskedWhileAPageFadesOrRisesRunsAtOnceInItsTurn) {
    ShowRoot();
    Await(Helper().PushModalAsync(first_, {.Animate = false}));
    // Held in an optional so that the frozen time can end in the middle of the test.
    std::optional<StillAnimations> still(std::in_place);
    const Task<NavigationHelper::PagePtr> popped = Helper().PopModalAsync();
    const Task<> secondClosed = Helper().PushModalAsync(second_, {.WaitForClose = true});
    const auto third = Make<NoteViewModel>("third page");
    const Task<> thirdPushed = Helper().PushModalAsync(third, {.Animate = false});
    // This runs what is queued without waiting for a task to end; awaiting `popped` here would
    // hang, as its fade cannot move.
    RunQueuedWork();
    ASSERT_FALSE(popped.IsCompleted()) << "the first page still fades";
    EXPECT_EQ(Helper().CurrentPage(), third) << "each stands on the stack in its turn, without waiting for a fade";
    EXPECT_TRUE(window_.IsShown("second page"));
    EXPECT_FALSE(window_.IsShown("third page")) << "it rises once the page before it has risen";

    // The second page goes, although its rise stands still, and the third rises at once.
    const Task<> secondGone = Helper().CloseModalAsync(second_);
    RunQueuedWork();
    ASSERT_TRUE(secondGone.IsCompleted() && thirdPushed.IsCompleted());
    EXPECT_TRUE(secondClosed.IsCompleted());
    EXPECT_EQ(Helper().CurrentPage(), third);
    EXPECT_TRUE(window_.IsShown("third page"));
    EXPECT_FALSE(window_.IsShown("second page"));

    // A pop meanwhile takes the page that is on top as it runs, in the order asked.
    const Task<NavigationHelper::PagePtr> thirdPopped = Helper().PopModalAsync();
    // The second page has closed by now and can be pushed again. It comes without animation and
    // does not wait for the third page's fade.
    const Task<> fourthPushed = Helper().PushModalAsync(second_, {.Animate = false});
    RunQueuedWork();
    EXPECT_EQ(Helper().CurrentPage(), second_);
    ASSERT_TRUE(fourthPushed.IsCompleted());
    EXPECT_FALSE(popped.IsCompleted() || thirdPopped.IsCompleted());
    still.reset();
    // A pop gives the page it took from the stack, not the one that is current when its fade ends.
    EXPECT_EQ(Await(popped), first_);
    EXPECT_EQ(Await(thirdPopped), third);
    window_.Settle();
    EXPECT_FALSE(window_.IsShown("first page") || window_.IsShown("third page"));
    EXPECT_TRUE(window_.IsShown("second page"));
}

// Pages that wait to rise behind one another each give the keys back to the page beneath them, whatever had the keys
// when they were put on the stack.
TEST_F(NavigationHelperTest, PagesThatRiseBehindOneAnotherEachGiveTheKeysBackToThePageBeneath) {
    ShowRoot();
    const auto third = Make<NoteViewModel>("third page");
    // The keys are expected on an item that encloses the page's view: isAncestorOf does not count
    // the item itself.
    const auto hasTheKeys = [&](const QString& page) {
        QQuickItem* const focus = window_.Window().activeFocusItem();
        return focus && focus->isAncestorOf(window_.Find(page));
    };
    std::optional<StillAnimations> still(std::in_place);
    const Task<> firstPushed = Helper().PushModalAsync(first_);
    const Task<> secondPushed = Helper().PushModalAsync(second_);
    const Task<> thirdPushed = Helper().PushModalAsync(third);
    RunQueuedWork();
    ASSERT_FALSE(firstPushed.IsCompleted() || thirdPushed.IsCompleted());
    still.reset();
    // The pages rise in turn, so once the third is up the two before it are up as well.
    Await(thirdPushed);
    EXPECT_TRUE(hasTheKeys(u"third page"_s));

    EXPECT_EQ(Await(Helper().PopModalAsync(false)), third);
    EXPECT_TRUE(hasTheKeys(u"second page"_s));
    EXPECT_EQ(Await(Helper().PopModalAsync(false)), second_);
    EXPECT_TRUE(hasTheKeys(u"first page"_s));
    EXPECT_EQ(Await(Helper().PopModalAsync(false)), first_);
    EXPECT_EQ(Focus(), "under");
}

TEST_F(NavigationHelperTest, APageClosesItselfFromUnderAnotherAndOnlyOnce) {
    ShowRoot();
    Await(Helper().PushModalAsync(first_, {.Animate = false}));
    Await(Helper().PushModalAsync(second_, {.Animate = false}));
    Await(Helper().CloseModalAsync(first_));
    // Closing a page that has already closed completes and leaves the page above it alone.
    Await(Helper().CloseModalAsync(first_));
    EXPECT_EQ(Helper().CurrentPage(), second_);
    EXPECT_FALSE(window_.IsShown("first page"));

    // The x belongs to the second page. When that goes, the keys pass over the first page, which
    // is no longer there, to `under`, whose text must still be empty.
    window_.Type("x");
    Await(Helper().PopModalAsync(false));
    EXPECT_EQ(Focus(), "under");
    EXPECT_EQ(window_.TextOf("under"), "");
}

TEST_F(NavigationHelperTest, EverythingWaitsInOrderForTheRootView) {
    // Without a root view the push, the pop and the popup cannot finish, so their tasks are kept
    // and awaited only after ShowRoot.
    const Task<> pushed = Helper().PushModalAsync(first_, {.Animate = false});
    const auto popped = Helper().PopModalAsync(false);
    const Task<> shown = popup_->ShowAsync();
    const auto withdrawn = Make<QuestionViewModel>("withdrawn");
    const Task<> withdrawnClosed = withdrawn->ShowAsync(true);
    // Closing needs no root view: a popup that still waits for its turn is withdrawn, and the task
    // from its ShowAsync(true) ends without the popup being on screen afterwards.
    Await(withdrawn->CloseAsync());
    window_.Settle();
    EXPECT_FALSE(pushed.IsCompleted() || popped.IsCompleted() || shown.IsCompleted());

    ShowRoot();
    // Getting the first page here shows that the push ran before the pop; on an empty stack the
    // pop would have given null.
    EXPECT_EQ(Await(popped), first_);
    Await(shown);
    Await(withdrawnClosed);
    EXPECT_TRUE(window_.IsShown("question"));
    EXPECT_FALSE(window_.IsShown("withdrawn"));
}

TEST_F(NavigationHelperTest, WhatHasNoViewIsRefusedAndBlocksNothing) {
    ShowRoot();
    const LogCapture log(LogLevel::Error);
    EXPECT_THROW(Await(Helper().PushModalAsync(Make<UnregisteredNoteViewModel>("x"))), InvalidOperationException);
    const auto popup = Make<PopupViewModel>();
    EXPECT_THROW(Await(popup->ShowAsync(true)), InvalidOperationException);
    // Both callers get an exception, but the two refusals together log just one error.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(u"could not be shown"_s)) << log.Text();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Helper().CurrentPopup(), nullptr);
    // If a refused request kept its turn, this push would wait behind it and the test would hang.
    Await(Helper().PushModalAsync(first_, {.Animate = false}));
}

TEST_F(NavigationHelperTest, APopupClosesOnItsBackgroundOnlyAndKeepsTheKeyboard) {
    ShowRoot();
    int closings = 0;
    const Subscription subscription = popup_->OnClosing.Subscribe([&] { ++closings; });
    Await(popup_->ShowAsync());
    window_.SaveScreenshot("theme/popup");
    QStringList visited;
    // The third Tab goes on from the last field to the first, and Backtab goes from the first to
    // the last. `under` can be reached by Tab too, so it would turn up here if the focus could
    // leave the popup.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        window_.PressKey(key);
        visited += Focus();
    }
    EXPECT_EQ(visited.join(u' '), "first second first second");

    window_.Click("question");
    EXPECT_TRUE(popup_->IsShown());
    window_.ClickAt({10, 500});
    EXPECT_FALSE(popup_->IsShown());
    // The click has already closed the popup as far as IsShown tells. Asking again waits for its
    // view to go without raising OnClosing a second time.
    Await(popup_->CloseAsync());
    EXPECT_FALSE(window_.IsShown("question"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(RootClicks(), 0);
    EXPECT_EQ(Focus(), "under");
}

TEST_F(NavigationHelperTest, EachPopupClosesItselfWhereverItIsAndAlsoWhileItEnters) {
    ShowRoot();
    const auto sheet = Make<QuestionViewModel>("sheet");
    sheet->SetIsSheet(true);
    const Task<> closed = popup_->ShowAsync(true);
    const Task<> sheetShown = sheet->ShowAsync();
    // This closes the popup it is called on, not whichever is topmost, and does so before the
    // entrance has been awaited.
    Await(popup_->CloseAsync());
    Await(closed);
    Await(sheetShown);
    EXPECT_EQ(Helper().CurrentPopup(), sheet);
    EXPECT_EQ(window_.BoundsOf("sheet").bottom(), 600);

    Await(popup_->ShowAsync());
    // The sheet is still open beneath the other popup. Showing it again makes no second view but
    // brings it to the top, which is why ClosePopupAsync then takes the sheet and leaves `popup_`
    // current.
    Await(sheet->ShowAsync());
    EXPECT_EQ(window_.FindAll("sheet").size(), 1);
    Await(Helper().ClosePopupAsync(false));
    Await(Helper().WaitForPopupCloseAsync());
    EXPECT_FALSE(sheet->IsShown() || window_.IsShown("sheet"));
    EXPECT_EQ(Helper().CurrentPopup(), popup_);
}

TEST_F(NavigationHelperTest, TheBackButtonGoesToThePopupAndThenToTheModalPage) {
    ShowRoot();
    // With nothing open both return false, which tells the caller that the press was not taken.
    EXPECT_FALSE(Helper().HandleBackButtonPress() || Helper().HandleMenuButtonPress());
    const auto page = Make<ButtonCountingPage>();
    Await(popup_->ShowAsync());
    // The page is pushed after the popup, yet Back goes to the popup first for as long as the
    // popup takes it.
    Await(Helper().PushModalAsync(page, {.Animate = false}));
    EXPECT_TRUE(Helper().HandleMenuButtonPress());

    popup_->SetTakesBackButton(false);
    EXPECT_TRUE(Helper().HandleBackButtonPress());
    EXPECT_EQ(page->BackPresses, 1);

    popup_->SetTakesBackButton(true);
    window_.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(popup_->IsShown());
    // The popup has to be gone before the next Escape, so that the press is the page's.
    Await(Helper().WaitForPopupCloseAsync());
    window_.PressKey(Qt::Key_Escape);
    // Escape and the mouse's back button both count as Back: one press from before and two here
    // make 3.
    window_.ClickAt({10, 500}, Qt::BackButton);
    EXPECT_EQ(page->BackPresses, 3);
}

TEST_F(NavigationHelperTest, AModalPageThatLeavesBackToItsHelperClosesOnItAndNothingBeneathGetsIt) {
    root_ = window_.ShowQml(R"(Rectangle {
        id: root
        property int escapes
        TextInput { objectName: "under"; width: 100; focus: true; Keys.onEscapePressed: ++root.escapes }
    })");
    // This page has no button handler of its own, so the helper closes it on Back, whether that
    // comes as a key or as a call.
    for (const bool byKey : {true, false}) {
        const Task<> shown = Helper().PushModalAsync(first_, {.WaitForClose = true, .Animate = false});
        // The push ends only with the close, so the test waits for the page to be current and on
        // screen instead of awaiting the task.
        WaitUntil([&] { return Helper().CurrentPage() == first_ && window_.IsShown("first page"); });
        if (byKey)
            window_.PressKey(Qt::Key_Escape);
        else
            EXPECT_TRUE(Helper().HandleBackButtonPress()) << "the system's back must not reach the pages beneath";
        Await(shown);
        EXPECT_EQ(Helper().CurrentPage(), nullptr);
        EXPECT_EQ(root_->property("escapes").toInt(), 0);
    }
    // With nothing modal, the key is the page's.
    window_.PressKey(Qt::Key_Escape);
    EXPECT_EQ(root_->property("escapes").toInt(), 1);
}

/// How a person meets a modal page or a popup on its way out, and how many clicks the view beneath then gets.
struct LeavingOverlay {
    // Used as the test's name suffix, for which googletest accepts letters and digits but no
    // spaces.
    const char* Name;
    bool IsPopup;
    // Called while the overlay fades out, after its close has been asked for.
    std::function<void(TestWindow&)> Meet;
    int RootClicks;
    /// Whether another popup comes over everything before the overlay has gone.
    bool IsCovered = false;
};

// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the type; otherwise a failure would print the raw bytes of the parameter.
void PrintTo(const LeavingOverlay& overlay, std::ostream* stream) {
    *stream << overlay.Name;
}

class LeavingOverlayTest : public NavigationHelperTest, public testing::WithParamInterface<LeavingOverlay> {};

// A single click on a leaving overlay is handed on to the view beneath. A double click, a drag, or
// a click over which another popup has come meanwhile is dropped, so these cases expect 0.
INSTANTIATE_TEST_SUITE_P(
    , LeavingOverlayTest,
    testing::Values(
        LeavingOverlay{"AClickOnAModalPage", false, [](TestWindow& window) { window.ClickAt({400, 500}); }, 1},
        LeavingOverlay{"AClickOnAPopup", true, [](TestWindow& window) { window.ClickAt({10, 500}); }, 1},
        LeavingOverlay{"ADoubleClick", false, [](TestWindow& window) { window.DoubleClick("first page"); }, 0},
        LeavingOverlay{"ADrag", false, [](TestWindow& window) { window.Drag({400, 500}, {400, 300}); }, 0},
        LeavingOverlay{"AClickBeforeAPopupCame", false, [](TestWindow& window) { window.ClickAt({400, 500}); }, 0,
                       true}),
    [](const testing::TestParamInfo<LeavingOverlay>& info) { return info.param.Name; });

TEST_P(LeavingOverlayTest, AClickWhileItLeavesReachesWhatItUncoversOnceItHasGone) {
    ShowRoot();
    const LeavingOverlay& overlay = GetParam();
    if (overlay.IsPopup)
        Await(popup_->ShowAsync());
    else
        Await(Helper().PushModalAsync(first_, {.Animate = false}));
    const Task<> left = overlay.IsPopup ? popup_->CloseAsync() : Helper().CloseModalAsync(first_);
    // If the overlay had gone already, the click would land on the root directly and the test
    // would prove nothing.
    ASSERT_FALSE(left.IsCompleted()) << "the overlay fades out";
    overlay.Meet(window_);
    EXPECT_EQ(RootClicks(), 0) << "nothing while the overlay is still there";

    const auto cover = Make<QuestionViewModel>("cover");
    // The cover is asked for before the overlay has gone, so it is in place when the held click
    // would be handed on. A click on a popup's background closes it, so IsShown at the end tells
    // whether the cover got one.
    const Task<> covered = overlay.IsCovered ? cover->ShowAsync() : Task<>();
    Await(left);
    window_.Settle();
    EXPECT_EQ(RootClicks(), overlay.RootClicks);
    EXPECT_EQ(cover->IsShown(), overlay.IsCovered) << "a popup that came meanwhile gets no click meant for beneath";
}

/// A control of the page underneath that takes the pointer, counting on the root's `hits` whatever reaches it.
struct CoveredControl {
    const char* Name;
    // Inserted into the body of the root as it stands, so it can refer to `root` by its id and has
    // to do its own counting.
    const char* Qml;
};

void PrintTo(const CoveredControl& control, std::ostream* out) {
    *out << control.Name;
}

// These types take the pointer in different ways: a MouseArea grabs the press, TapHandler and
// PointHandler can watch with a passive grab, and HoverHandler needs no press at all. An overlay
// that merely accepted presses would not keep all of them out, so a new kind of control deserves
// its own entry. The names end up in test names and have to be plain letters or digits.
constexpr CoveredControl CoveredControls[] = {
    {"TapHandlerAsOnAnEditsFrame", "Item { anchors.fill: parent; TapHandler { onTapped: ++root.hits } }"},
    {"MouseArea", R"(MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: ++root.hits
        onPositionChanged: ++root.hits
        onWheel: ++root.hits
    })"},
    {"Button", R"(StyledButton {
        anchors.fill: parent
        onPressed: ++root.hits
        onIsMouseOverChanged: if (isMouseOver) ++root.hits
    })"},
    {"HoverHandler", "Item { anchors.fill: parent; HoverHandler { onPointChanged: ++root.hits } }"},
    {"DragHandler", R"(Item {
        anchors.fill: parent
        DragHandler { target: null; onActiveChanged: if (active) ++root.hits }
    })"},
    {"PointHandler", "Item { anchors.fill: parent; PointHandler { onActiveChanged: if (active) ++root.hits } }"},
    {"WheelHandler", "Item { anchors.fill: parent; WheelHandler { onWheel: ++root.hits } }"},
    {"Flickable", R"(Flickable {
        anchors.fill: parent
        contentWidth: width * 4
        contentHeight: height * 4
        onMovementStarted: ++root.hits
        onContentYChanged: ++root.hits
    })"},
};

class CoveredControlTest : public NavigationHelperTest, public testing::WithParamInterface<CoveredControl> {
protected:
    void ShowControl() {
        // The control follows `under` among the root's children and so lies above it. That is why
        // poking at the bounds of `under` reaches the control, while the keys stay with `under`.
        root_ = window_.ShowQml(QByteArray(R"(Rectangle {
            id: root
            property int hits
            TextInput { objectName: "under"; width: 100; focus: true; activeFocusOnTab: true }
        )") + GetParam().Qml + "}");
        // The pointer comes into the window: the first move only tells it where the pointer is.
        window_.MoveTo({1, 1});
    }

    /// Clicks, hovers, turns the wheel and drags over the item `over`, within its bounds; the number of hits.
    int Poke(const QString& over) {
        // Starting from 0 makes each result count this call alone.
        root_->setProperty("hits", 0);
        const QPointF at = window_.BoundsOf(over).center();
        // The pointer first stops beside the centre, so that the next move is a real one over the
        // item. The drags go 40 to either side: `under` is 100 wide, which keeps them between 10
        // and 90.
        window_.MoveTo(at + QPointF(20, 0));
        window_.MoveTo(at);
        window_.ClickAt(at);
        window_.Wheel(over, 3);
        window_.Drag(at, at + QPointF(40, 0));
        window_.Drag(at, at - QPointF(40, 0));
        return RootClicks() + root_->property("hits").toInt();
    }
};

TEST_P(CoveredControlTest, GetsNoPointerMeantForAModalPageOrAPopupThatCoversIt) {
    ShowControl();
    // The control must count something while uncovered, or the zeros further down would say
    // nothing about the overlays.
    ASSERT_GT(Poke("under"), 0) << "uncovered, it takes the pointer";

    // A list whose rows take the press, as a page of choices does, and a page with none.
    const auto list = Make<ListNoteViewModel>("list page");
    Await(Helper().PushModalAsync(list, {.Animate = false}));
    // The row belongs to the page on top: the same pokes must raise the page's `taps` and leave
    // the root's `hits` at 0, so the overlay may not simply swallow everything.
    EXPECT_EQ(Poke("list page 1"), 0);
    EXPECT_GT(window_.Property("list page", "taps").toInt(), 0) << "the row takes what is meant for it";
    // A page over a page: the root stays covered once the upper one has gone.
    Await(Helper().PushModalAsync(first_, {.Animate = false}));
    EXPECT_EQ(Poke("first page"), 0);
    Await(Helper().PopModalAsync(false));
    EXPECT_EQ(Poke("list page 1"), 0);
    Await(Helper().PopModalAsync(false));
    EXPECT_EQ(Focus(), "under") << "the keys go back as the page closes";
    EXPECT_GT(Poke("under"), 0) << "uncovered again";

    Await(popup_->ShowAsync());
    // The pokes stay on the popup itself, because a click on its background would close it.
    EXPECT_EQ(Poke("question"), 0);
    Await(popup_->CloseAsync());
    EXPECT_EQ(Focus(), "under");
    EXPECT_GT(Poke("under"), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, CoveredControlTest, testing::ValuesIn(CoveredControls),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NavigationHelperShutdownTest, WaitersAreCancelledWhenTheWindowGoes) {
    // No fixture here: the window has to be destroyed in the middle of the test, while tasks still
    // wait.
    auto window = std::make_unique<TestWindow>();
    window->ShowQml("Item {}");
    const auto helper = Service::NavigationHelper.Get();
    const Task<> page = helper->PushModalAsync(Make<NoteViewModel>("page"), {.WaitForClose = true, .Animate = false});
    const auto question = Make<QuestionViewModel>("question");
    Await(question->ShowAsync());
    // The popup is already in, so this task waits for its close alone, while the next one belongs
    // to a popup that is only being asked for. Together with the page's, that covers waiting for a
    // close and waiting to come in.
    const Task<> open = question->ShowAsync(true);
    const Task<> entering = Make<QuestionViewModel>("entering")->ShowAsync(true);

    window.reset();
    // The waiters end as cancelled rather than completed, so nobody is left awaiting a page or
    // popup that can no longer close.
    WaitUntil([&] { return page.IsCanceled() && open.IsCanceled() && entering.IsCanceled(); });
}

// The user closes the window as a tap opens a page while another one still slides in.
TEST(NavigationHelperShutdownTest, APageThatWaitsForTheOneEnteringEndsWithTheWindow) {
    auto window = std::make_unique<TestWindow>();
    window->ShowQml("Item {}");
    // Kept in a local because the test asks it for the current page after the window has gone.
    const auto helper = Service::NavigationHelper.Get();
    const Task<> entering = helper->PushModalAsync(Make<NoteViewModel>("entering"));
    const Task<> next = helper->PushModalAsync(Make<NoteViewModel>("next"));
    // The first page must still be on its way in, so that the second is waiting behind it when the
    // window goes.
    ASSERT_FALSE(entering.IsCompleted());

    window.reset();
    WaitUntil([&] { return entering.IsCanceled() && next.IsCanceled(); });
    // The stack is emptied as well: neither the page that was entering nor the one behind it stays
    // current.
    EXPECT_EQ(helper->CurrentPage(), nullptr);
}

} // namespace
} // namespace Korvid
