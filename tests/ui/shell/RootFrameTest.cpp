/*
 * Drives a root frame through its awaited push, pop and root-view calls and checks how pages
 * divide between the master container and the full-screen one, with desktop and phone settings.
 * Each probe writes what happens to its page into one log shared by the fixture. Heard empties
 * that log, so an expectation covers everything since the previous call, and a bare call discards
 * what the set-up caused. A root view has to be set before pages can be pushed or popped.
 */
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"

namespace Korvid {
namespace {

// ShellFixture is a base and the frame a member, so the services are registered before the frame
// is made and outlive it.
class RootFrameTest : public ::testing::Test, public ShellFixture {
protected:
    explicit RootFrameTest(FormFactor idiom = FormFactor::Desktop) : ShellFixture(idiom) {}

    // Leaves the log alone: "Root visible" stays in it until the test next calls Heard.
    void ShowRoot(const QString& name) {
        Await(frame_->ClearPagesAndSetRootViewAsync(Page(name)));
        RunQueuedWork();
    }
    // `replacing` counts the pages, from the top down, that the new one takes the place of; 0
    // stacks it on them.
    void Push(const std::shared_ptr<PageProbe>& probe, int replacing = 0) {
        Await(frame_->PushPageAsync(PageOf(probe), replacing));
    }
    void Push(const QString& name, int replacing = 0) { Push(Probe(name), replacing); }
    void Pop() { Await(frame_->PopPageAsync(true)); }

    QStringList MasterPages() const { return TitlesOf(frame_->PageContainerMaster()->Container()->ChildPages()); }
    // Holds at most the top page, unlike MasterPages, which lists the whole stack bottom first.
    // Pages beneath the top one show only in PageCount.
    QStringList FullScreenPages() const {
        const auto page = frame_->PageContainerMasterFullScreen()->CurrentPage();
        return page ? QStringList{TitlesOf({page})} : QStringList();
    }

    std::shared_ptr<RootFrameLarge> frame_ = Make<RootFrameLarge>();
};

class RootFrameOnPhoneTest : public RootFrameTest {
protected:
    RootFrameOnPhoneTest() : RootFrameTest(FormFactor::Phone) {}
};

TEST_F(RootFrameTest, HasNoPagesBeforeTheFirstRootView) {
    EXPECT_EQ(frame_->CurrentPage(), nullptr);
    EXPECT_EQ(frame_->CurrentViews(), std::nullopt);
    // Await stands inside the macro, so an exception counts whether the call throws it or the
    // awaited task does.
    EXPECT_THROWS(Await(frame_->PushPageAsync(Page(u"A"_s), 0)), InvalidOperationException,
                  "You cannot push pages without setting the root view first");
    EXPECT_THROWS(Await(frame_->PopPageAsync(true)), InvalidOperationException,
                  "You cannot pop pages without setting the root view first");
}

TEST_F(RootFrameTest, KeepsOrdinaryPagesBesideTheMenuAndCancelableOnesOverEverything) {
    ShowRoot(u"Root"_s);
    Push(u"A"_s);
    EXPECT_EQ(Heard(), (QStringList{u"Root visible"_s, u"Root hidden"_s, u"A visible"_s}));
    EXPECT_EQ(MasterPages(), (QStringList{u"Root"_s, u"A"_s}));
    EXPECT_FALSE(frame_->PageContainerMasterFullScreen()->IsVisible());

    const auto edit = Probe(u"Edit"_s);
    // Set before the push, since it decides which container takes the page.
    edit->Cancelable = true;
    Push(edit);
    // B is an ordinary page, yet it goes over Edit: while the full-screen container is in use, the
    // master's stack stays Root, A.
    Push(u"B"_s);
    // A hears "hidden" twice, first when Edit covers it and again when B covers Edit.
    EXPECT_EQ(Heard(),
              (QStringList{u"A hidden"_s, u"Edit visible"_s, u"A hidden"_s, u"Edit hidden"_s, u"B visible"_s}));
    EXPECT_TRUE(frame_->PageContainerMasterFullScreen()->IsVisible());
    EXPECT_EQ(TitlesOf({frame_->CurrentPage()}), QStringList{u"B"_s});
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), QStringList{u"B"_s});
    EXPECT_EQ(MasterPages(), (QStringList{u"Root"_s, u"A"_s}));

    Pop();
    EXPECT_EQ(Heard(), (QStringList{u"B closed"_s, u"Edit visible"_s}));
    Pop();
    // The last full-screen page uncovers the master's.
    EXPECT_EQ(Heard(), (QStringList{u"Edit closed"_s, u"A visible"_s}));
    EXPECT_FALSE(frame_->PageContainerMasterFullScreen()->IsVisible());
    EXPECT_EQ(TitlesOf({frame_->CurrentPage()}), QStringList{u"A"_s});
    // "-" is how TitlesOf writes a null page: the master reports two views, the second empty
    // without a split view. Over the full frame the list had B alone.
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), (QStringList{u"A"_s, u"-"_s}));
}

TEST_F(RootFrameTest, ShowsAPageOfAnEditingSessionOverEverything) {
    ShowRoot(u"Root"_s);
    const auto session = Probe(u"Session"_s);
    session->Page()->InTransientSession = true;
    Push(session);
    EXPECT_EQ(FullScreenPages(), QStringList{u"Session"_s});
    EXPECT_EQ(MasterPages(), QStringList{u"Root"_s});
}

TEST_F(RootFrameOnPhoneTest, ShowsEveryPushedPageOverEverything) {
    ShowRoot(u"Root"_s);
    Push(u"A"_s);
    Push(u"B"_s);
    EXPECT_EQ(MasterPages(), QStringList{u"Root"_s});
    EXPECT_EQ(FullScreenPages(), QStringList{u"B"_s});
    // A still lies under B, which FullScreenPages cannot tell.
    EXPECT_EQ(frame_->PageContainerMasterFullScreen()->PageCount(), 2);
}

// Beside the phone's menu bar a page's footer keeps a line free below it; a page over the whole frame keeps none, nor
// does one in the large frame.
TEST_F(RootFrameOnPhoneTest, ThePagesBesideThePhonesMenuLeaveALineBelowTheirFooters) {
    const auto phone = Make<RootFrameMobile>();
    Await(phone->ClearPagesAndSetRootViewAsync(Page(u"Root"_s)));
    Await(phone->PushPageAsync(Page(u"A"_s), 0));
    // The master's current page is still Root, with a margin of 1, while the frame's current page
    // is A, over the whole frame, with 0.
    EXPECT_EQ(phone->PageContainerMaster()->CurrentPage()->Context()->FooterMarginBottom(), 1);
    EXPECT_EQ(phone->CurrentPage()->Context()->FooterMarginBottom(), 0);

    ShowRoot(u"Root"_s);
    EXPECT_EQ(frame_->CurrentPage()->Context()->FooterMarginBottom(), 0);
}

TEST_F(RootFrameTest, ReplacesThePagesOfTheNavigationInBothContainers) {
    // Root and A beside the menu, Edit over them; the navigation replaces Edit and A by B.
    ShowRoot(u"Root"_s);
    Push(u"A"_s);
    const auto edit = Probe(u"Edit"_s);
    edit->Cancelable = true;
    Push(edit);
    Heard();

    // The count of 2 runs across both containers: Edit from the full-screen one, then A from the
    // master, which leaves Root.
    Push(u"B"_s, 2);
    EXPECT_EQ(MasterPages(), QStringList{u"Root"_s});
    EXPECT_EQ(FullScreenPages(), QStringList{u"B"_s});
    EXPECT_EQ(frame_->PageContainerMasterFullScreen()->PageCount(), 1);
    EXPECT_EQ(Heard(), (QStringList{u"A hidden"_s, u"Edit hidden"_s, u"Edit closed"_s, u"A closed"_s}));

    // A full-screen page that replaces the master's top page, with none of its own to replace.
    Pop();
    // The pop emptied the full-screen container, so C lands in the master, on Root.
    Push(u"C"_s);
    const auto session = Probe(u"Session"_s);
    session->Page()->InTransientSession = true;
    Heard();
    Push(session, 1);
    EXPECT_EQ(MasterPages(), QStringList{u"Root"_s});
    EXPECT_EQ(FullScreenPages(), QStringList{u"Session"_s});
    // C is closed only after Session is visible.
    EXPECT_EQ(Heard(), (QStringList{u"C hidden"_s, u"Session visible"_s, u"C closed"_s}));
}

TEST_F(RootFrameTest, ANewRootViewClosesEveryPageOnceTheTopFirstAndGoesOnPastAFailure) {
    ShowRoot(u"Root"_s);
    const auto outer = Probe(u"Outer"_s);
    // The probe still logs "closed" when its closing fails, so the log can show that the pages
    // below it were reached.
    outer->FailsToClose = true;
    Push(outer);
    const auto inner = Probe(u"Inner"_s);
    inner->FailsToClose = true;
    Push(inner);
    const auto edit = Probe(u"Edit"_s);
    edit->Cancelable = true;
    Push(edit);
    Heard();

    // The old containers are closed once more when they have faded out; nobody hears of that twice.
    AnimatedElement::SetDurationFactor(1);
    ShowRoot(u"Next"_s);
    // With real durations the old content stays beside the new while it fades; one item left in
    // each container means that the second closing is over.
    WaitUntil([&] {
        return frame_->PageContainerMaster()->ContentItems().size() == 1 &&
               frame_->PageContainerMasterFullScreen()->ContentItems().size() == 1;
    });
    EXPECT_EQ(Heard(), (QStringList{u"Edit closed"_s, u"Inner closed"_s, u"Outer closed"_s, u"Root closed"_s,
                                    u"Next visible"_s}));
    EXPECT_FALSE(frame_->PageContainerMasterFullScreen()->IsVisible());
    EXPECT_EQ(MasterPages(), QStringList{u"Next"_s});
    EXPECT_EQ(frame_->PageContainerMaster()->ContentItems().size(), 1);
}

TEST_F(RootFrameTest, TheMasterHandsItsSplitViewToEachNewContainerAndNamesTheActiveViews) {
    // Keep the master, not its container: a new root view brings a new container, so Container()
    // is read afresh after ShowRoot.
    const auto master = frame_->PageContainerMaster();
    master->SetIsSideBarActive(true);
    RunQueuedWork();
    EXPECT_TRUE(Views().Snackbars.isEmpty()) << "without a root view there is nothing to switch";

    ShowRoot(u"Root"_s);
    EXPECT_EQ(Views().Snackbars, QStringList{u"Split-view activated"_s});
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), (QStringList{u"Root"_s, u"-"_s}));
    master->Container()->SetSize({1500, 800});
    Push(u"A"_s);
    // The active view comes first: at a width of 1500 both fit, A before Root. Maximizing the side
    // bar leaves Root alone, and at 500 there is room for A only.
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), (QStringList{u"A"_s, u"Root"_s}));
    Await(master->Container()->SetSideBarMaximizedAsync(true));
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), (QStringList{u"Root"_s, u"-"_s}));
    master->Container()->SetSize({500, 800});
    EXPECT_EQ(TitlesOf(frame_->CurrentViews().value()), (QStringList{u"A"_s, u"-"_s}));
}

TEST_F(RootFrameTest, EndsStartUpAtItsFirstAppearanceOnly) {
    int finished = 0;
    const Subscription subscription = frame_->ApplicationStartupFinished.Subscribe([&] { ++finished; });
    // No root view is set here: the first call alone raises the count to 1, and the second leaves
    // it there.
    frame_->PageAppearing();
    frame_->PageAppearing();
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace Korvid
