/*
 * Covers the view-model over a page: the name it gives the page, its link to the selected tab, and
 * the blocker that holds off input while operations run. A block lasts as long as its
 * subscription, and a message appears once blocking has gone on for the waiting time. The tests
 * move a manual clock, so they can check the state just before and exactly at each limit.
 * Advancing by zero gives due work its turn without letting time pass.
 */
#include "ui/pages/frame/BasePageViewModel.h"

#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/PageHostTest.h"

namespace Korvid {
namespace {

class BasePageViewModelTest : public PageHostTest {
protected:
    // Uses the structure twice, first to build the page and then to update it, because tabs come
    // only with the update. The page is kept in the fixture, so that a test can update it behind
    // the view-model or put another view-model over it.
    std::shared_ptr<BasePageViewModel> ViewModelOf(const QString& structure) {
        page = Make<NotePageModel>(*data.Js.Snapshot(structure), PageUri({}));
        Await(page->UpdateAsync(data.Js.Snapshot(structure), {}));
        return Make<BasePageViewModel>(page);
    }

    std::shared_ptr<NotePageModel> page;
    // As a member it keeps the footer factory registered for the whole test, including later
    // updates of the page.
    ScopedService footerFactory{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
};

TEST_F(BasePageViewModelTest, NamesThePageByKindTabsAndIdAndFollowsTheSelectedTab) {
    const auto viewModel = ViewModelOf(u"({ props: { id: 'orders' }, children: [] })"_s);
    // The single tab that the page makes for itself doesn't count for the name; only tabs from the
    // script turn it into "notePageWithTabs". The id "orders" stays through an update that brings
    // no props.
    EXPECT_EQ(viewModel->Id(), "notePage:orders");
    EXPECT_EQ(viewModel->TabCount(), 1);

    Await(page->UpdateAsync(data.Js.Snapshot(u"({ children: [{ type: 'tab', props: { id: 'a' } }, "
                                             "{ type: 'tab', props: { id: 'b' } }] })"_s),
                            {}));
    EXPECT_EQ(viewModel->Id(), "notePageWithTabs:orders");
    ASSERT_EQ(viewModel->TabCount(), 2);
    // Selecting through the view-model must reach the page's model, and the current tab is then
    // the same object as the entry in the list.
    viewModel->SetSelectedTabIndex(1);
    EXPECT_EQ(page->SelectedTabIndex(), 1);
    EXPECT_EQ(viewModel->CurrentTab(), viewModel->ListSource()[1]);
    EXPECT_EQ(viewModel->ElementContainerTemplateSelector(), ElementContainerKind::Card);
    EXPECT_NE(viewModel->FooterModel(), nullptr);
}

TEST_F(BasePageViewModelTest, TheInputBlockerApologisesOnlyForBlocksThatLastAndThenForASecondAtLeast) {
    ManualTimers timers;
    const auto viewModel = ViewModelOf(u"({ props: { id: 'orders' } })"_s);

    // The first block ends after 1900 ms, short of the 2000 ms at which the message is due. The
    // further 500 ms go past that limit, to show that the wait was dropped along with the block.
    Subscription shortBlock = viewModel->BlockInput();
    timers.Advance(std::chrono::milliseconds(0));
    EXPECT_TRUE(viewModel->IsBlockingInput());
    timers.Advance(std::chrono::milliseconds(1900));
    // Assigning an empty subscription ends the block.
    shortBlock = {};
    timers.Advance(std::chrono::milliseconds(0));
    EXPECT_FALSE(viewModel->IsBlockingInput());
    timers.Advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());

    Subscription longBlock = viewModel->BlockInput();
    // Two blocks overlap, so input must stay blocked until both are gone.
    Subscription overlapping = viewModel->BlockInput();
    timers.Advance(std::chrono::milliseconds(2000));
    EXPECT_TRUE(viewModel->IsShowingBlockingInputMessage());
    timers.Advance(std::chrono::milliseconds(500));
    longBlock = {};
    overlapping = {};
    // The message came up at 2000 ms and the blocks ended at 2500. At 2900 it has stood for only
    // 900 ms, so it stays together with the block; the last 100 ms complete its second and both
    // go.
    timers.Advance(std::chrono::milliseconds(400));
    // The apology stays its second although the blocks have ended.
    EXPECT_TRUE(viewModel->IsShowingBlockingInputMessage());
    EXPECT_TRUE(viewModel->IsBlockingInput());
    timers.Advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());
    EXPECT_FALSE(viewModel->IsBlockingInput());
}

TEST_F(BasePageViewModelTest, ABlockThatEndsAsItsWaitEndsShowsNoApology) {
    ManualTimers timers;
    const auto viewModel = ViewModelOf(u"({ props: { id: 'orders' } })"_s);
    // Declared before the coroutine starts and handed to it by reference, so it outlives the wait.
    // It is still empty then and gets its block only afterwards, which puts the coroutine's timer
    // ahead of the blocker's.
    Subscription block;
    // The operation's own wait was set first, so it ends in the same turn, just before the blocker's.
    Detach([](Subscription& ending) -> Task<> {
        co_await Delay(BasePageViewModel::WaitingTimeToBlockInput);
        ending = {};
    }(block));
    block = viewModel->BlockInput();
    timers.Advance(BasePageViewModel::WaitingTimeToBlockInput);
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());
    EXPECT_FALSE(viewModel->IsBlockingInput());
}

/// Of a page with an application popup open while `Defer` holds.
class PopupPageViewModel : public BasePageViewModel {
public:
    using BasePageViewModel::BasePageViewModel;
    bool Defer = true;

protected:
    // Asked by the blocker before it shows its message; while it returns true, input stays blocked
    // without one.
    bool ShouldDeferInputBlocker() const override { return Defer; }
};

TEST_F(BasePageViewModelTest, AnOpenPopupPostponesTheApologyToTheEndOfThePeriodInWhichItCloses) {
    ManualTimers timers;
    // Called only to fill the page; the view-model under test is the derived one made over it
    // next.
    ViewModelOf(u"({ props: { id: 'orders' } })"_s);
    const auto viewModel = Make<PopupPageViewModel>(page);
    Subscription block = viewModel->BlockInput();
    timers.Advance(std::chrono::milliseconds(3000));
    EXPECT_TRUE(viewModel->IsBlockingInput());
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());
    // Closing the popup at 3000 ms doesn't bring up the message at once. It is still absent at
    // 3999 and appears at 4000, when the running period ends.
    viewModel->Defer = false;
    timers.Advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());
    timers.Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(viewModel->IsShowingBlockingInputMessage());
    block = {};
    timers.Advance(BasePageViewModel::DelayToDisplayTheMessage);
    EXPECT_FALSE(viewModel->IsShowingBlockingInputMessage());
    EXPECT_FALSE(viewModel->IsBlockingInput());
}

// Every block is traced, so that one that never lifts tells who ended it, or that nobody did.
TEST_F(BasePageViewModelTest, AnInputBlockIsTracedUnderItsNameAndItsEndWithTheStack) {
    ManualTimers timers;
    const auto viewModel = ViewModelOf(u"({ props: { id: 'orders' } })"_s);
    // Captures from before the block starts, as the registration is logged at that moment.
    const LogCapture log;
    Subscription block = viewModel->BlockInput();
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"Cancellation Callback for CancellationToken with identifier: "
                                             "'BasePageViewModel.InputBlocker' was registered"_s))
        << log.Text();
    block = {};
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             u"CancellationToken with identifier: 'BasePageViewModel.InputBlocker' was cancelled."_s))
        << log.Text();
    // The end is written twice: a plain line at Info for the name, and this one at Trace.
    EXPECT_TRUE(log.Contains(LogLevel::Trace, u"Cancellation triggered: "_s)) << log.Text();
    timers.Advance(std::chrono::milliseconds(0));
    EXPECT_FALSE(viewModel->IsBlockingInput());
}

} // namespace
} // namespace Korvid
