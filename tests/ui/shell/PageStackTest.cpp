/*
 * Exercises the full-screen page stack by itself: pushing, replacing, popping and disposing, and
 * what the pages hear as it happens. Pages log when they become visible, hidden or closed, and the
 * expectations compare that log in order, since the sequence is part of the contract. Heard()
 * empties the log, so a bare call to it skips the setup.
 */
#include "support/core/Await.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/containers/master/PageContainerFullScreen.h"

namespace Korvid {
namespace {

class PageStackTest : public ::testing::Test, public ShellFixture {
protected:
    void Push(const QString& name, int replacing = 0) { Await(stack_->PushPageAsync(Page(name), replacing)); }
    QStringList Pages() const { return TitlesOf(stack_->ChildPages()); }

    std::shared_ptr<PageContainerFullScreen> stack_ = Make<PageContainerFullScreen>();
};

// The covered page is hidden before the new one becomes visible; on the way back, the top page is
// closed before the one below is shown.
TEST_F(PageStackTest, TellsPagesWhenTheyAreShownCoveredAndClosed) {
    Push(u"A"_s);
    Push(u"B"_s);
    EXPECT_EQ(Heard(), (QStringList{u"A visible"_s, u"A hidden"_s, u"B visible"_s}));
    EXPECT_EQ(TitlesOf({stack_->CurrentPage()}), QStringList{u"B"_s});

    Await(stack_->PopPageAsync(true));
    Await(stack_->PopPageAsync(false));
    EXPECT_EQ(Heard(), (QStringList{u"B closed"_s, u"A visible"_s, u"A closed"_s}));
    EXPECT_TRUE(Pages().isEmpty());
    // Popping an empty stack must do nothing and not fail.
    Await(stack_->PopPageAsync(true));
    EXPECT_EQ(stack_->CurrentPage(), nullptr);
}

TEST_F(PageStackTest, APageAtRestHidesThePagesThatItCovers) {
    stack_->SetSize({800, 600});
    Push(u"A"_s);
    Push(u"B"_s);
    // The list is taken once, so pages[0] still means A after the pop.
    const ObjectList<ShellPage> pages = stack_->ChildPages();
    EXPECT_TRUE(pages[0]->IsCovered());
    EXPECT_FALSE(pages[1]->IsCovered());
    pages[1]->SetOpacity(0.5);
    EXPECT_FALSE(pages[0]->IsCovered()) << "it shows through a page that fades";
    Await(stack_->PopPageAsync(true));
    EXPECT_FALSE(pages[0]->IsCovered());
}

TEST_F(PageStackTest, ReplacesTheTopmostPagesTheTopFirst) {
    for (const QString& name : {u"Root"_s, u"A"_s, u"B"_s, u"C"_s})
        Push(name);
    Heard();
    // Of four pages the top two go, leaving 4 - 2 + 1 = 3. Both are hidden before either is
    // closed, each time from the top down.
    Push(u"D"_s, 2);
    EXPECT_EQ(Heard(), (QStringList{u"C hidden"_s, u"B hidden"_s, u"C closed"_s, u"B closed"_s}));
    EXPECT_EQ(Pages(), (QStringList{u"Root"_s, u"A"_s, u"D"_s}));

    // More than there are takes all, the bottom one too.
    Push(u"E"_s, 5);
    EXPECT_EQ(Pages(), QStringList{u"E"_s});
    EXPECT_EQ(Heard(), (QStringList{u"D hidden"_s, u"A hidden"_s, u"Root hidden"_s, u"D closed"_s, u"A closed"_s,
                                    u"Root closed"_s}));
}

TEST_F(PageStackTest, RemovesAPageThatFailsToCloseAndClosesTheOthers) {
    Push(u"A"_s);
    const auto failing = Probe(u"B"_s);
    failing->FailsToClose = true;
    Await(stack_->PushPageAsync(PageOf(failing), 0));
    Push(u"C"_s);
    Heard();

    // B fails while it closes, yet the push completes, B leaves the stack and C is closed as well.
    Push(u"D"_s, 2);
    EXPECT_EQ(Heard(), (QStringList{u"C hidden"_s, u"B hidden"_s, u"C closed"_s, u"B closed"_s}));
    EXPECT_EQ(Pages(), (QStringList{u"A"_s, u"D"_s}));

    Await(stack_->PushPageAsync(PageOf(failing), 0));
    Heard();
    // The await does not throw either, and D is still shown once the failing page is gone.
    Await(stack_->PopPageAsync(true));
    EXPECT_EQ(Heard(), (QStringList{u"B closed"_s, u"D visible"_s}));
    EXPECT_EQ(Pages(), (QStringList{u"A"_s, u"D"_s}));
}

TEST_F(PageStackTest, DisposingClosesEachPageOnceTheTopFirst) {
    Push(u"A"_s);
    Push(u"B"_s);
    Heard();
    // Both ways of disposing are used in a row, and queued work is run, so a second round of
    // closing would show in the log.
    Await(stack_->DisposePageContainerAsync());
    stack_->Dispose();
    RunQueuedWork();
    EXPECT_EQ(Heard(), (QStringList{u"B closed"_s, u"A closed"_s}));
    EXPECT_EQ(Pages(), (QStringList{u"A"_s, u"B"_s})) << "the pages stay until the container goes";
}

TEST_F(PageStackTest, APushedPageRisesIntoPlaceWhileItFadesIn) {
    // Runs transitions at their full length, so there is a middle to observe.
    AnimatedElement::SetDurationFactor(1);
    const std::shared_ptr<ShellPage> page = Page(u"A"_s);
    // Kept but not awaited: the start values must be in place when the call returns, or the page
    // would flash at its final position.
    const Task<> pushing = stack_->PushPageAsync(page, 0);
    EXPECT_EQ(page->Opacity(), 0.0);
    EXPECT_EQ(page->TranslationY(), 250.0);
    // Catches the page part of the way, where opacity and offset must both lie strictly between
    // start and end.
    WaitUntil([&] { return page->Opacity() > 0.2 && page->Opacity() < 0.8; });
    EXPECT_GT(page->TranslationY(), 0.0);
    EXPECT_LT(page->TranslationY(), 250.0);
    Await(pushing);
    EXPECT_EQ(page->Opacity(), 1.0);
    EXPECT_EQ(page->TranslationY(), 0.0);
    EXPECT_EQ(page->Scale(), 1.0);

    const Task<> popping = stack_->PopPageAsync(true);
    EXPECT_EQ(Pages(), QStringList{u"A"_s}) << "a closed page stays through its transition";
    Await(popping);
    EXPECT_TRUE(Pages().isEmpty());
}

} // namespace
} // namespace Korvid
