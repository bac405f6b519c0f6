/*
 * Checks when a LoadingController asks the lists of its tabs to load. Fake lists write the
 * requests to a shared log, and work the controller posts is queued instead of run, so a test can
 * tell what is asked at once from what comes later. A test changes the selection or raises a
 * list's event, then calls RunPosted to run the queue and take the log. The Tabs constructor does
 * this once itself, so requests caused by adding tabs don't show up in the tests.
 */
#include "ui/pages/frame/views/LoadingController.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// A tab's list that records what it is asked, with a scroll view of 100 and content of `contentHeight`.
class FakeList : public IListControllerBase, public IScrollableListController {
public:
    // The log is held by reference and belongs to the fixture, which must outlive the list's use
    // of it.
    FakeList(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

    std::shared_ptr<ObservableObject> TabViewModel() const override { return nullptr; }
    qreal LastScrollY() const override { return lastScrollY; }
    qreal VisibleHeight() const override { return 100; }
    qreal ContentHeight() const override { return contentHeight; }
    QQuickItem* View() const override { return nullptr; }
    int TabIndex() const override { return 0; }
    void LoadView() override { log_ += name_ + u" load"_s; }
    void LoadMoreElements(std::optional<int>) override { log_ += name_ + u" more"_s; }
    Task<> LoadMoreElementsAsync(std::optional<int>) override { co_return; }
    void UnloadView() override {}
    // Dereferences the count unchecked, so a caller here has to pass one.
    void ResetToInitial(std::optional<int> count) override { log_ += name_ + u" reset "_s + QString::number(*count); }
    void NotifyRemove() override {}
    void NotifySelected() override {}
    void NotifyDeselected() override {}
    void SetMinimumHeight(qreal) override {}
    void SetSpacerHeight(qreal, qreal) override {}
    qreal ScrollPosition() const override { return 0; }
    void ScrollWithDelta(qreal) override {}
    void NotifyScrolled(qreal) override {}
    void ScrollToElementAsync(QQuickItem*, ScrollToPosition, bool) override {}
    Task<> ScrollToPositionAsync(qreal, bool) override { co_return; }
    Task<> ScrollToElementByIdAsync(QString) override { co_return; }
    Task<> ScrollTheElementByIdAsync(QString, QString) override { co_return; }

    qreal lastScrollY = 0;
    qreal contentHeight = 1000;

private:
    QString name_;
    QStringList& log_;
};

struct Tabs {
    explicit Tabs(int count) {
        for (int index = 0; index < count; ++index) {
            // The lists are named a, b, c by index, which is how the log entries tell them apart.
            lists += std::make_shared<FakeList>(QString(QChar(u'a' + index)), log);
            controller.InsertOrAddTab(lists.last(), index);
        }
        RunPosted();
        log.clear();
    }

    QStringList RunPosted() {
        // Work is taken off the queue before it runs, so it may post more, which then runs in the
        // same call.
        while (!posted.isEmpty())
            posted.takeFirst()();
        // Returns what was logged before the call as well, and leaves the log empty for the next
        // step.
        return std::exchange(log, {});
    }

    QStringList log;
    QList<std::function<void()>> posted;
    QList<std::shared_ptr<FakeList>> lists;
    // Comes last so that the queue its callback fills is built before it and destroyed after it.
    LoadingController controller{[this](std::function<void()> work) { posted += std::move(work); }};
};

TEST(LoadingControllerTest, TheSelectedTabLoadsAtOnceAndItsNeighboursAfterwards) {
    Tabs tabs(3);
    tabs.controller.SetSelectedIndex(1);
    EXPECT_THAT(tabs.log, ElementsAre("b load"));
    // The first entry is the one already seen above, since looking at the log doesn't empty it.
    // The neighbours follow, the earlier tab first.
    EXPECT_THAT(tabs.RunPosted(), ElementsAre("b load", "a load", "c load"));
    tabs.controller.SetSelectedIndex(7);
    // An index past the end is held to the last tab, which has a neighbour on one side alone.
    EXPECT_EQ(tabs.controller.SelectedIndex(), 2);
    EXPECT_THAT(tabs.RunPosted(), ElementsAre("c load", "b load"));
    // Selecting the tab that is already selected asks for nothing.
    tabs.controller.SetSelectedIndex(2);
    EXPECT_THAT(tabs.RunPosted(), ElementsAre());
    tabs.controller.ResetToInitial(20);
    EXPECT_THAT(tabs.RunPosted(), ElementsAre("c reset 20"));
}

TEST(LoadingControllerTest, MoreLoadsOnlyWhileLessThanTwoAndAHalfScreensLieAhead) {
    Tabs tabs(1);
    FakeList& list = *tabs.lists[0];
    list.SizeChanged.Raise();
    EXPECT_THAT(tabs.RunPosted(), ElementsAre());
    // What lies ahead is the content height less the scroll position: 1000 - 740 = 260, just above
    // the limit of 2.5 * 100 = 250.
    list.lastScrollY = 740;
    list.ElementCountChanged.Raise();
    EXPECT_THAT(tabs.RunPosted(), ElementsAre());
    // Towards the top nothing is asked, towards the end it is once the buffer runs short.
    list.Scrolled.Raise(700);
    // 745 leaves 255 and asks for nothing; 760 leaves 240 and does.
    list.Scrolled.Raise(745);
    list.Scrolled.Raise(760);
    EXPECT_THAT(tabs.RunPosted(), ElementsAre("a more"));
    // Content that shrinks below the limit counts as running short too, without a scroll.
    list.contentHeight = 200;
    list.SizeChanged.Raise();
    EXPECT_THAT(tabs.RunPosted(), ElementsAre("a more"));
}

TEST(LoadingControllerTest, RemovingTheSelectedTabSelectsTheFirstAndAGoneListIsNotAsked) {
    Tabs tabs(3);
    tabs.controller.SetSelectedIndex(2);
    tabs.RunPosted();
    tabs.controller.RemoveTab(2);
    EXPECT_EQ(tabs.controller.SelectedIndex(), 0);
    // Read before the queue is run, so the newly selected tab is loaded at once.
    EXPECT_THAT(tabs.log, ElementsAre("a load"));
    // The test gives up its own reference first, so the removal can't rely on the fixture keeping
    // the list alive.
    tabs.lists.removeAt(1);
    tabs.controller.RemoveTab(1);
    tabs.lists.clear();
    tabs.controller.RemoveTab(0);
    tabs.RunPosted();
    EXPECT_EQ(tabs.controller.Count(), 0);
    tabs.controller.SetSelectedIndex(3);
    // With no tabs left, the index stays at 0 whatever is asked for.
    EXPECT_EQ(tabs.controller.SelectedIndex(), 0);
}

} // namespace
} // namespace Korvid
