/*
 * Checks how a page container shares its width between the root view, which serves as its side
 * bar, and the pages pushed onto it. The first two tests work without a container: they build a
 * PageContainerState and let RegionsOf turn it into rectangles. The others push pages into a real
 * container and compare bounds, the log of what pages were told, and the reported quick action
 * types. Heard() and Reported() empty what they return, so a bare call to Heard() drops earlier
 * entries and each expectation covers only what came since the last one.
 */
#include "ui/shell/containers/split/PageContainer.h"

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "ui/shell/ShellFixture.h"

namespace Korvid {
namespace {

using WidthSizeType = PageContainerState::WidthSizeType;

// The first four fields are the input, the last three the expected result. The table fills them by
// position, so their order matters; each rectangle reads x, y, width, height.
struct SplitCase {
    double Width;
    bool Active;
    bool Maximized;
    bool PageOpen;
    QRectF SideBar;
    QRectF Pages;
    bool SeparatorLine;
};

// The switches are set after the width class, because a change of class can end maximized, and
// split view is set before maximized, because a side bar is not maximized without it.
std::shared_ptr<PageContainerState> StateFor(double width, bool active, bool maximized) {
    auto state = PageContainerState::ChangePageContainerState(PageContainerState::Initial(),
                                                              PageContainerState::WidthSizeTypeOf(width));
    state->SetIsSideBarActive(active);
    state->SetIsSideBarMaximized(maximized);
    return state;
}

TEST(PageContainerGeometry, SplitsTheWidthByItsClass) {
    // The bounds start at x = 10 to show that the offset is kept. At 1200 the halves are 600 wide
    // and the pages start at 10 + 600 = 610; at 1500 a third is 500, so they start at 510 and take
    // 1000. Without a page in split view, the pages' region keeps its 1000 but waits beyond the
    // right edge, at 10 + 1500 = 1510.
    const SplitCase cases[] = {
        // Split view with a page open: half beside half, a third beside two.
        {1200, true, false, true, {10, 0, 600, 700}, {610, 0, 600, 700}, true},
        {1500, true, false, true, {10, 0, 500, 700}, {510, 0, 1000, 700}, true},
        // Maximized, the root view takes all and the page is pushed out at the right.
        {1200, true, true, true, {10, 0, 1200, 700}, {1210, 0, 0, 700}, false},
        // Without a page, or without split view, the root view takes all and pages cover it.
        {1500, true, false, false, {10, 0, 1500, 700}, {1510, 0, 1000, 700}, false},
        {1500, false, false, true, {10, 0, 1500, 700}, {10, 0, 1500, 700}, false},
        // Below 600 the switches change nothing.
        {500, true, false, true, {10, 0, 500, 700}, {10, 0, 500, 700}, true},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << (c.Active ? " split" : "") << (c.Maximized ? " maximized" : "")
                                        << (c.PageOpen ? " with a page" : ""));
        const PageContainerRegions regions =
            RegionsOf(*StateFor(c.Width, c.Active, c.Maximized), QRectF(10, 0, c.Width, 700), c.PageOpen);
        EXPECT_EQ(regions.SideBar, c.SideBar);
        EXPECT_EQ(regions.Pages, c.Pages);
        EXPECT_EQ(regions.ShowsSeparatorLine, c.SeparatorLine);
    }
}

TEST(PageContainerGeometry, ChangesStateOnlyAtTheClassBoundsAndEndsMaximizedBelowThem) {
    // The lower bound belongs to the wider class: 600 is already S and 1240 already M.
    EXPECT_EQ(PageContainerState::WidthSizeTypeOf(599.9), WidthSizeType::XS);
    EXPECT_EQ(PageContainerState::WidthSizeTypeOf(600), WidthSizeType::S);
    EXPECT_EQ(PageContainerState::WidthSizeTypeOf(1239.9), WidthSizeType::S);
    EXPECT_EQ(PageContainerState::WidthSizeTypeOf(1240), WidthSizeType::M);

    const auto wide = StateFor(1500, true, true);
    // An unchanged class returns the very same state object, so callers can compare pointers to
    // see whether anything changed.
    EXPECT_EQ(PageContainerState::ChangePageContainerState(wide, WidthSizeType::M), wide);
    // Narrowing keeps split view on but drops maximized.
    const auto narrow = PageContainerState::ChangePageContainerState(wide, WidthSizeType::XS);
    EXPECT_TRUE(narrow->IsSideBarActive());
    EXPECT_FALSE(narrow->IsSideBarMaximized());
    // Widening again does not bring maximized back, while split view is still on.
    const auto widened = PageContainerState::ChangePageContainerState(narrow, WidthSizeType::S);
    EXPECT_TRUE(widened->IsSideBarActive());
    EXPECT_FALSE(widened->IsSideBarMaximized());

    // Here the setter alone clears maximized, with no change of class.
    wide->SetIsSideBarActive(false);
    EXPECT_FALSE(wide->IsSideBarMaximized()) << "no maximized side bar without split view";
    // The cast yields a value outside the enumeration, which must be refused instead of being
    // treated as one of the known classes.
    EXPECT_THROWS(PageContainerState::ChangePageContainerState(wide, static_cast<WidthSizeType>(7)), ArgumentException,
                  "WidthSizeType 7 is not supported!");
}

class PageContainerTest : public ::testing::Test, public ShellFixture {
protected:
    PageContainerTest() {
        // At 1500 the container is in the widest class, so split view gives the root view 500 and
        // the pages 1000.
        container_->SetSize({1500, 800});
        subscription_ = container_->ContainerChanged.Subscribe([this](QuickActionsType type) { reported_ << type; });
        // Drops what the root page logged while the container was set up, so tests start with an
        // empty log.
        Heard();
    }

    void Push(const QString& name) { Await(container_->PushPageAsync(Page(name), 0)); }
    // Returns the reports so far and leaves the list empty, so the next call holds only newer
    // ones.
    QList<QuickActionsType> Reported() { return std::exchange(reported_, {}); }

    std::shared_ptr<PageContainer> container_ = Make<PageContainer>(*Page(u"Root"_s));
    QList<QuickActionsType> reported_;
    Subscription subscription_;
};

TEST_F(PageContainerTest, KeepsTheRootViewInSightBesideAPageInSplitView) {
    Await(container_->SetSideBarActiveAsync(true));
    EXPECT_EQ(Views().Snackbars, QStringList{u"Split-view activated"_s}) << "no page is open to show the change";
    Push(u"A"_s);
    EXPECT_EQ(Heard(), QStringList{u"A visible"_s}) << "the root view is not covered";
    // 1500 / 3 = 500 for the side bar; the page takes the remaining 1000.
    EXPECT_EQ(container_->SideBar()->Bounds(), QRectF(0, 0, 500, 800));
    EXPECT_EQ(container_->CurrentPage()->Bounds(), QRectF(500, 0, 1000, 800));
    EXPECT_TRUE(container_->SideBar()->IsSeparatorLineVisible());
    EXPECT_FALSE(container_->SideBar()->IsCovered());
    EXPECT_TRUE(container_->SideBar()->Context()->IsEmbeddedInSideBar());
    EXPECT_NE(container_->SideBar()->Context()->ToggleMaximizeCallback(), nullptr);
    EXPECT_FALSE(container_->CurrentPage()->Context()->IsEmbeddedInSideBar());
    // Only the last report counts here, as split view and the push may each have sent one. Reading
    // it also empties the list for the exact comparisons below.
    EXPECT_EQ(Reported().last(), QuickActionsType::MainContentAndSideBarActions);

    // Maximizing hides the page, as a tap on the side bar's button does.
    Await(container_->SideBar()->Context()->ToggleMaximizeCallback()->ExecuteAsync({}));
    EXPECT_EQ(Heard(), QStringList{u"A hidden"_s});
    EXPECT_EQ(container_->SideBar()->Bounds(), QRectF(0, 0, 1500, 800));
    EXPECT_FALSE(container_->SideBar()->IsSeparatorLineVisible());
    EXPECT_FALSE(container_->SideBar()->Context()->IsMaximizeButtonActive());
    // A single report: with the page hidden, only the side bar's actions are left.
    EXPECT_EQ(Reported(), QList{QuickActionsType::SideBarActionsOnly});

    // A narrow container ends maximized, and the page covers the root view.
    container_->SetSize({500, 800});
    // 500 is below the bound of 600, so maximized ends and the page takes the full width, although
    // split view is still on.
    EXPECT_FALSE(container_->IsSideBarMaximized());
    EXPECT_EQ(container_->CurrentPage()->Bounds(), QRectF(0, 0, 500, 800));
    EXPECT_EQ(Reported(), QList{QuickActionsType::MainContentActionsOnly});

    Await(container_->SetSideBarActiveAsync(false));
    Await(container_->SetSideBarActiveAsync(false));
    EXPECT_EQ(Views().Snackbars.last(), u"Split-view deactivated"_s);
    // One message came from switching on and one from the first switching off; maximizing and
    // resizing showed none.
    EXPECT_EQ(Views().Snackbars.size(), 2) << "switching to the same value does nothing";
    EXPECT_EQ(Heard(), QStringList{u"Root hidden"_s});
}

TEST_F(PageContainerTest, CoversTheRootViewWithoutSplitViewAndShowsNoSnackbarForAVisibleChange) {
    Push(u"A"_s);
    EXPECT_EQ(Heard(), (QStringList{u"Root hidden"_s, u"A visible"_s}));
    EXPECT_EQ(container_->CurrentPage()->Bounds(), QRectF(0, 0, 1500, 800));
    EXPECT_FALSE(container_->SideBar()->IsSeparatorLineVisible());
    // Without split view the page lies over the whole root view, which is therefore both told that
    // it is hidden and marked as covered.
    EXPECT_TRUE(container_->SideBar()->IsCovered());

    // With a page open the switch is plain to see, as the root view reappears and the page moves
    // to x = 500, so no message is needed.
    Await(container_->SetSideBarActiveAsync(true));
    EXPECT_TRUE(Views().Snackbars.isEmpty());
    EXPECT_EQ(Heard(), QStringList{u"Root visible"_s});
    EXPECT_EQ(container_->CurrentPage()->Bounds(), QRectF(500, 0, 1000, 800));
}

TEST_F(PageContainerTest, EndsMaximizedBeforeItReplacesPages) {
    Await(container_->SetSideBarActiveAsync(true));
    Push(u"A"_s);
    // This hides A, and the bare Heard() after it drops that entry.
    Await(container_->SetSideBarMaximizedAsync(true));
    Heard();
    Await(container_->PushPageAsync(Page(u"B"_s), 1));
    EXPECT_FALSE(container_->IsSideBarMaximized());
    // The order shows the steps: ending maximized brings A back into sight, and only then is it
    // hidden and closed for B.
    EXPECT_EQ(Heard(), (QStringList{u"A visible"_s, u"A hidden"_s, u"A closed"_s}));
    EXPECT_EQ(TitlesOf(container_->ChildPages()), (QStringList{u"Root"_s, u"B"_s}));
}

// Maximized, the side bar leaves a page no width: the page that comes, after Back or over the hidden one, must be seen.
TEST_F(PageContainerTest, EndsMaximizedBeforeItPushesAPage) {
    // In the first round A is popped while maximized, so B comes onto the bare root view; in the
    // second, B goes over A, which is still open but hidden.
    for (const bool backFirst : {true, false}) {
        SCOPED_TRACE(backFirst ? "after Back" : "over the hidden page");
        // A new container for each round keeps the first from influencing the second. The
        // fixture's subscription still belongs to the old one, so Reported() would hear nothing of
        // this one.
        container_ = Make<PageContainer>(*Page(u"Root"_s));
        container_->SetSize({1500, 800});
        Await(container_->SetSideBarActiveAsync(true));
        Push(u"A"_s);
        Await(container_->SetSideBarMaximizedAsync(true));
        if (backFirst)
            Await(container_->PopPageAsync(true));
        Push(u"B"_s);
        EXPECT_FALSE(container_->IsSideBarMaximized());
        EXPECT_EQ(container_->CurrentPage()->Bounds(), QRectF(500, 0, 1000, 800));
        // The button is active while the side bar can be maximized, and inactive once it is, as
        // the split view test shows.
        EXPECT_TRUE(container_->SideBar()->Context()->IsMaximizeButtonActive());
    }
}

} // namespace
} // namespace Korvid
