/*
 * Checks the floating action buttons twice over: first as a view-model alone, then through its QML
 * view in a real window. Content enters through Update, and the state runs from Collapsing over
 * Showing to Visible, then over Hiding and Hidden back to Showing or Collapsing. In the first
 * tests the test itself plays the view and reports the end of each animation with
 * SetState(Visible) or SetState(Hidden); in the window tests the view does so. Tapped actions
 * leave their names in the script array behind Runs, which adds up over a whole test.
 */
#include "ui/menus/items/PopupMenuItemModelBase.h"
#include "ui/pages/footers/base/BaseFooterViewModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QQuickItem>

namespace Korvid {
namespace {

using enum VisibilityState;

class FloatingActionButtonTest : public SegmentExtrasTest {
protected:
    using SegmentExtrasTest::SegmentExtrasTest;

    // The array must exist before an action is tapped, and a fresh one per test keeps the expected
    // lists free of earlier runs.
    void SetUp() override { js.Run("globalThis.runs = []"); }

    std::shared_ptr<FloatingActionButtonViewModel> fab = Make<FloatingActionButtonViewModel>();
};

TEST_F(FloatingActionButtonTest, ShowsAtOnceThenHidesBeforeEachNewContent) {
    // Without content the view-model starts collapsed, so the first content has nothing to fade
    // out and is taken over at once.
    EXPECT_EQ(fab->State(), Collapsing);
    const auto first = Actions({"Plus"});
    fab->Update(first);
    EXPECT_EQ(fab->State(), Showing);
    EXPECT_EQ(fab->Model(), first);
    fab->SetState(Visible);

    // Rebuilt alike: swapped at once, without hiding.
    const auto rebuilt = Actions({"Plus"});
    // The actions are equal but the model is another object, so the pointer check below proves
    // that the new one was taken although the state stayed Visible.
    fab->Update(rebuilt);
    EXPECT_EQ(fab->State(), Visible);
    EXPECT_EQ(fab->Model(), rebuilt);

    // New content waits for the end of the hide; the latest one offered meanwhile is the one shown.
    fab->Update(Actions({"Pencil"}));
    EXPECT_EQ(fab->State(), Hiding);
    const auto latest = Actions({"Phone"});
    // This offer equals what is on show, yet the later one replaces it, and until the hide ends
    // Model still returns the old content.
    fab->Update(Actions({"Plus"}));
    fab->Update(latest);
    EXPECT_EQ(fab->State(), Hiding);
    EXPECT_EQ(fab->Model(), rebuilt);
    // Hidden is not a state to rest in: within this call the waiting model moves in and the state
    // goes on to Showing.
    fab->SetState(Hidden);
    EXPECT_EQ(fab->State(), Showing);
    EXPECT_EQ(fab->Model(), latest);

    // No actions: hidden, then collapsed.
    fab->SetState(Visible);
    fab->Update(nullptr);
    EXPECT_EQ(fab->State(), Hiding);
    // With null waiting, the same report leads to Collapsing instead, and the model and primary
    // button are dropped only now.
    fab->SetState(Hidden);
    EXPECT_EQ(fab->State(), Collapsing);
    EXPECT_EQ(fab->Model(), nullptr);
    EXPECT_EQ(fab->Primary(), nullptr);
}

TEST_F(FloatingActionButtonTest, TheSecondButtonRunsTheSecondActionOrGathersTheRestInAMenu) {
    fab->Update(Actions({"Plus"}));
    EXPECT_EQ(fab->Primary()->Icon(), "Korvid.svg.icons.Plus.svg");
    EXPECT_EQ(fab->Secondary(), nullptr);

    // Visible, Update, Hidden is one full change of content: without the last report the buttons
    // would still be those of the old model.
    fab->SetState(Visible);
    fab->Update(Actions({"Plus", "Phone"}));
    fab->SetState(Hidden);
    EXPECT_EQ(fab->Secondary()->Icon(), "Korvid.svg.icons.Phone.svg");
    Await(fab->Secondary()->TapCommand()->ExecuteAsync(QVariant()));
    EXPECT_EQ(Runs(), QStringList({"Phone"}));

    fab->SetState(Visible);
    // Four actions: the first stays on the primary button and the other three go into the menu,
    // since there are only two buttons.
    fab->Update(Actions({"Plus", "Phone", "Pencil", "Trashcan"}));
    fab->SetState(Hidden);
    EXPECT_EQ(fab->Primary()->Icon(), "Korvid.svg.icons.Plus.svg");
    EXPECT_EQ(fab->Secondary()->Icon(), "Korvid.svg.icons.Burger.svg");
    Await(fab->Secondary()->TapCommand()->ExecuteAsync(QVariant()));
    ASSERT_EQ(views->Menus.size(), 1);
    QStringList entries;
    for (const auto& item : views->Menus[0].NativeItems)
        entries.append(item->Id() + u'|' + item->Caption() + u'|' + item->IconName());
    EXPECT_EQ(entries,
              QStringList({"Phone|Phone|Korvid.svg.icons.Phone.svg", "Pencil|Pencil|Korvid.svg.icons.Pencil.svg",
                           "Trashcan|Trashcan|Korvid.svg.icons.Trashcan.svg"}));
    // Index 2 is Trashcan, the fourth action, because the menu leaves out the primary one. Runs
    // then holds Phone from the earlier tap plus Trashcan, so opening the menu ran nothing.
    Await(views->Menus[0].NativeItems[2]->ActionAsync({}, nullptr));
    EXPECT_EQ(Runs(), QStringList({"Phone", "Trashcan"}));
}

TEST_F(FloatingActionButtonTest, FollowsTheActionsThatThePageHandsItsFooter) {
    const auto footer = Make<NoFooterModel>();
    footer->SetContextActionModel(Actions({"Plus"}));
    const auto footerViewModel = BaseFooterViewModel::GetOrCreateObject(footer);
    // The cast yields null if the footer hands out another type, hence the assertion before the
    // first use.
    const auto button =
        std::dynamic_pointer_cast<FloatingActionButtonViewModel>(footerViewModel->FloatingActionButtonViewModel());
    ASSERT_NE(button, nullptr);
    // The actions were set before the footer's view-model was asked for, so the button has to pick
    // up content that is already there; the null set further down tests a later change.
    EXPECT_EQ(button->State(), Showing);
    EXPECT_EQ(button->Model(), footer->ContextActionModel());
    button->SetState(Visible);
    footer->SetContextActionModel(nullptr);
    EXPECT_EQ(button->State(), Hiding);
}

/// The buttons at the bottom right of a page, in the real window.
class FloatingActionButtonViewTest : public FloatingActionButtonTest {
protected:
    // The options pass through to the base so that a derived fixture can run in another kind of
    // window.
    explicit FloatingActionButtonViewTest(const TestWindowOptions& options = {}) : FloatingActionButtonTest(options) {}

    // QML gets a bare pointer, which keeps nothing alive. The fab member goes before the base's
    // window, as derived members are destroyed first, so the reference in kept has to outlast it.
    void ShowFab() {
        kept.push_back(fab);
        window.ShowQml(R"(
            import Tambrel.Pages
            Rectangle {
                id: root
                property FloatingActionButtonViewModel fab
                color: Theme.Neutral_Intensity100
                AppLabel { x: 16; y: 16; text: "Work orders"; font.family: Fonts.Bold }
                FloatingActionButtonView { viewModel: root.fab; anchors.right: parent.right; anchors.bottom: parent.bottom }
            })",
                       {{"fab", QVariant::fromValue(fab.get())}});
    }

    // Reads the name that a screen reader would get, which matters here because the buttons show
    // no text.
    QString AccessibleName(const char* button) {
        return QAccessible::queryAccessibleInterface(window.Find(button))->text(QAccessible::Name);
    }

    /// How long the view took to report the end of its animation.
    qint64 WaitForState(VisibilityState state) {
        // The clock starts with this call, not with the animation, so call it right after the
        // change to be timed. A state that is already reached gives a time near zero.
        QElapsedTimer timer;
        timer.start();
        WaitUntil([&] { return fab->State() == state; });
        return timer.elapsed();
    }
};

TEST_F(FloatingActionButtonViewTest, FadesInAndOutAndReportsEachEnd) {
    ShowFab();
    EXPECT_FALSE(window.IsShown("fab_area"));

    fab->Update(Actions({"Plus", "Phone"}));
    // The lower bound of 350 leaves 50 ms of slack under the 400 ms of the animation, and still
    // catches a state that is reported at once.
    EXPECT_GE(WaitForState(Visible), 350);
    // Names differ by case: "Primary" and "Secondary" find the cards that carry opacity and scale,
    // "primary" and "secondary" the buttons to click.
    EXPECT_DOUBLE_EQ(window.Property("Primary", "opacity").toDouble(), 1);
    EXPECT_DOUBLE_EQ(window.Property("Secondary", "scale").toDouble(), 1);
    window.Click("primary");
    window.Click("secondary");
    EXPECT_EQ(Runs(), QStringList({"Plus", "Phone"}));
    EXPECT_EQ(navigation->InputBlocks, 0);
    // Secondary above primary, at the bottom right, 8 apart and 8 from the edges.
    const QRectF primary = window.BoundsOf("Primary");
    const QRectF secondary = window.BoundsOf("Secondary");
    // In a window of height H the primary card spans H - 56 to H - 8, so the secondary one has to
    // end at H - 64.
    EXPECT_DOUBLE_EQ(primary.top() - secondary.bottom(), 8);
    EXPECT_DOUBLE_EQ(window.Window().width() - primary.right(), 8);
    EXPECT_DOUBLE_EQ(window.Window().height() - primary.bottom(), 8);
    EXPECT_EQ(primary.size(), QSizeF(48, 48));
    // Icons alone, which still say what they do.
    EXPECT_EQ(AccessibleName("primary"), "Plus");
    EXPECT_EQ(AccessibleName("secondary"), "Phone");
    SaveInBothThemes("fab-two-desktop");

    // A new content: out in 400 ms, then in again with the new buttons.
    fab->Update(Actions({"Pencil"}));
    EXPECT_EQ(fab->State(), Hiding);
    // Waits for Showing rather than Hidden, because Hidden is left again inside the call that
    // reports it and polling would miss it.
    EXPECT_GE(WaitForState(Showing), 350);
    EXPECT_EQ(window.Property("primary", "primaryImageSource"), "Korvid.svg.icons.Pencil.svg");
    EXPECT_GE(WaitForState(Visible), 350);
    EXPECT_FALSE(window.IsShown("secondary"));
    window.Click("primary");
    EXPECT_EQ(Runs(), QStringList({"Plus", "Phone", "Pencil"}));

    fab->Update(nullptr);
    EXPECT_GE(WaitForState(Collapsing), 350);
    EXPECT_FALSE(window.IsShown("fab_area"));
}

// Other content that comes while the buttons still grow is not reported Visible before it has been hidden: in that
// time a model of the old content would be taken over in place and then lost to the waiting one.
TEST_F(FloatingActionButtonViewTest, OtherContentDuringTheShowHidesWithoutAShownStateBetween) {
    ShowFab();
    QList<VisibilityState> states;
    // Records each state at the moment it is announced, since polling could miss a short Visible.
    // The list is declared before the subscription and therefore outlives it.
    const Subscription watched = fab->PropertyChanged.Subscribe([&](const QString& name) {
        if (name == "State")
            states.append(fab->State());
    });
    fab->Update(Actions({"Plus"}));
    const auto next = Actions({"Pencil"});
    fab->Update(next);
    // The sequence below has a single Visible, at its end, so this wait cannot stop at the first
    // content.
    WaitUntil([&] { return fab->State() == Visible; });
    EXPECT_EQ(states, QList({Showing, Hiding, Showing, Visible}));
    EXPECT_EQ(fab->Model(), next);
}

// A page shown again makes a new view for a view-model whose buttons are in place already.
TEST_F(FloatingActionButtonViewTest, AViewMadeForShownButtonsShowsThemAtOnce) {
    ShowFab();
    fab->Update(Actions({"Plus", "Phone"}));
    WaitForState(Visible);

    // The state is Visible already and no change will come to start an animation, so the new view
    // has to take full opacity and scale from the state it finds. The checks follow without a wait
    // for that reason.
    ShowFab();
    for (const char* card : {"Primary", "Secondary"}) {
        EXPECT_DOUBLE_EQ(window.Property(card, "opacity").toDouble(), 1) << card;
        EXPECT_DOUBLE_EQ(window.Property(card, "scale").toDouble(), 1) << card;
    }
    window.Click("secondary");
    EXPECT_EQ(Runs(), QStringList({"Phone"}));
    // The new view must not send the view-model through the cycle again.
    EXPECT_EQ(fab->State(), Visible);
}

class FloatingActionButtonPhoneTest : public FloatingActionButtonViewTest {
protected:
    FloatingActionButtonPhoneTest() : FloatingActionButtonViewTest(Phone) {}
};

TEST_F(FloatingActionButtonPhoneTest, AMenuOfTheFurtherActionsOpensAtTheSecondButton) {
    ShowFab();
    // Three actions put two in the menu, the smallest number for which the second button is a
    // menu.
    fab->Update(Actions({"Plus", "Phone", "Pencil"}));
    WaitForState(Visible);
    window.Click("secondary");
    ASSERT_EQ(views->Menus.size(), 1);
    // The menu is anchored to the button item itself, so it opens where the tap was.
    EXPECT_EQ(views->Menus[0].Anchor, window.Find("secondary"));
    EXPECT_EQ(views->Menus[0].NativeItems.size(), 2);
    // A button that stands for several actions has no caption of its own to read out, unlike the
    // two-action case, where it says "Phone".
    EXPECT_EQ(AccessibleName("secondary"), "More");
    SaveInBothThemes("fab-menu-phone");
}

} // namespace
} // namespace Korvid
