/*
 * Drives the quick action bar from a list of shown pages: Screen holds the list, CreateBar gives
 * the bar a function that reads it, and SetPages changes what the bar shows. The bar has a group
 * for a page with actions, and a group passes through Showing, Visible, Hiding and Hidden as its
 * content changes. The first tests work on the view models and set those states by hand; the later
 * ones show the bar in a window and let the fades carry a group through them. The chosen width is
 * stored in a temporary folder.
 */
#include "foundation/settings/SettingsStorageProvider.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/quickactions/QuickActionBarSettings.h"
#include "ui/pages/segments/quickactions/QuickActionBarViewModel.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>

namespace Korvid {
namespace {

using enum VisibilityState;

/// The pages on screen, as the root frame would report them.
class Screen : public ObservableObject {
    STORED_VALUE(QList<ShownPageActions>, Pages)
};

class QuickActionBarTest : public SegmentExtrasTest {
protected:
    using SegmentExtrasTest::SegmentExtrasTest;

    void SetUp() override { js.Run("globalThis.runs = []"); }

    std::shared_ptr<QuickActionBarViewModel> CreateBar() {
        // The function copies the shared pointer, so the bar keeps the screen alive by itself and
        // reads the current pages on each call.
        return Make<QuickActionBarViewModel>([screen = screen] { return screen->Pages(); }, settings);
    }

    // An id is "quickActionBar:" and the page's id, with "[-]" in place of an empty one.
    QStringList GroupIds(const QuickActionBarViewModel& bar) {
        QStringList ids;
        for (const auto& group : bar.QuickActionViewModels())
            ids.append(group->PageId());
        return ids;
    }

    // Must stay above `settings`, which is built from its path. It is then also destroyed after
    // it, and the folder is removed with it.
    QTemporaryDir folder;
    std::shared_ptr<ISettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<Screen> screen = Make<Screen>();
    // The pages need no content here; only their identity matters.
    std::shared_ptr<QObject> first = std::make_shared<QObject>();
    std::shared_ptr<QObject> second = std::make_shared<QObject>();
};

TEST_F(QuickActionBarTest, OneGroupPerPageWithActionsInTheOrderOfThePages) {
    const auto bar = CreateBar();
    EXPECT_TRUE(bar->QuickActionViewModels().isEmpty());
    EXPECT_TRUE(bar->NoActionsAvailable());

    screen->SetPages({{first, u"orders"_s, nullptr}, {second, QString(), Actions({"Plus"})}});
    EXPECT_EQ(GroupIds(*bar), QStringList({"quickActionBar:[-]"}));
    EXPECT_FALSE(bar->NoActionsAvailable());
    // Held to show below that a page keeps its group object when another page's group is put in
    // front of it.
    const auto secondGroup = bar->QuickActionViewModels()[0];

    screen->SetPages({{first, u"orders"_s, Actions({"Phone"})}, {second, QString(), Actions({"Plus"})}});
    EXPECT_EQ(GroupIds(*bar), QStringList({"quickActionBar:orders", "quickActionBar:[-]"}));
    EXPECT_EQ(bar->QuickActionViewModels()[1], secondGroup);

    // A tab without actions takes its page's group away at once; a page that leaves, too.
    screen->SetPages({{first, u"orders"_s, nullptr}, {second, QString(), Actions({"Plus"})}});
    EXPECT_EQ(GroupIds(*bar), QStringList({"quickActionBar:[-]"}));
    // An empty set of actions is not the same as null: it keeps a group, though one without
    // buttons. The second page leaves in the same call.
    screen->SetPages({{first, u"orders"_s, Actions({})}});
    EXPECT_EQ(GroupIds(*bar), QStringList({"quickActionBar:orders"}));
    // A group without buttons counts as no actions.
    EXPECT_TRUE(bar->NoActionsAvailable());
    screen->SetPages({});
    EXPECT_TRUE(bar->QuickActionViewModels().isEmpty());
}

TEST_F(QuickActionBarTest, AGroupSwapsEqualContentAtOnceAndFadesForOther) {
    // The group is used without a bar or a view, so the test itself reports the end of each fade
    // through SetState.
    QuickActionViewModel group(u"orders"_s);
    const auto shown = Actions({"Plus", "Phone"});
    group.Update(shown);
    // There is no old content to fade out, so the first update goes straight to Showing.
    EXPECT_EQ(group.State(), Showing);
    EXPECT_EQ(group.Title(), "Order");
    EXPECT_EQ(group.Actions().size(), 2);
    group.SetState(Visible);

    // Another object with equal content: the group stays Visible and does not fade.
    group.Update(Actions({"Plus", "Phone"}));
    EXPECT_EQ(group.State(), Visible);
    // Only the second button differs: that is other content.
    group.Update(Actions({"Plus", "Pencil"}));
    EXPECT_EQ(group.State(), Hiding);
    // The old buttons stay while the group fades out, so the change is not seen halfway.
    EXPECT_EQ(group.Actions()[1]->Source(), "Korvid.svg.icons.Phone.svg");
    // Reporting Hidden is what swaps the waiting content in; the group moves on to Showing within
    // the same call.
    group.SetState(Hidden);
    EXPECT_EQ(group.State(), Showing);
    EXPECT_EQ(group.Actions()[1]->Source(), "Korvid.svg.icons.Pencil.svg");
}

TEST_F(QuickActionBarTest, TheWidthChosenLastIsKeptAcrossStarts) {
    const auto bar = CreateBar();
    EXPECT_FALSE(bar->IsQuickActionBarMaximized());
    // Awaiting the command lets the stored value be read right after it.
    Await(bar->MaximizeOrMinimizeCommand()->ExecuteAsync());
    EXPECT_TRUE(bar->IsQuickActionBarMaximized());
    EXPECT_TRUE(Await(settings->LoadSettingsAsync<QuickActionBarSettings>())->IsMaximized);

    const auto restarted = CreateBar();
    // A new bar loads its settings in the background, so the stored width arrives only after a
    // while.
    WaitUntil([&] { return restarted->IsQuickActionBarMaximized(); });
    // Toggling the restarted bar stores false, which shows that it started from the loaded value
    // and not from the default.
    Await(restarted->MaximizeOrMinimizeCommand()->ExecuteAsync());
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<QuickActionBarSettings>())->IsMaximized);
}

/// The bar beside the pages of a large screen, in the real window.
class QuickActionBarViewTest : public QuickActionBarTest {
protected:
    explicit QuickActionBarViewTest(const TestWindowOptions& options = {.Size = {700, 520}})
        : QuickActionBarTest(options) {}

    void ShowBar() {
        bar = CreateBar();
        // QML gets a bare pointer. Members of this class are destroyed before those of its bases,
        // so the base's list holds the bar beyond the life of the `bar` member.
        kept.push_back(bar);
        window.ShowQml(R"(
            import Tambrel.Pages
            Rectangle {
                id: root
                property QuickActionBarViewModel bar
                color: Theme.General_IntensityBlack
                Rectangle {
                    objectName: "page"
                    width: root.width - host.width; height: root.height
                    color: Theme.Neutral_Intensity100
                    AppLabel { x: 16; y: 16; text: "Work orders"; font.family: Fonts.Bold }
                }
                ViewHost {
                    id: host
                    anchors.right: parent.right
                    width: implicitWidth; height: parent.height
                    viewModel: root.bar
                }
            })",
                       {{"bar", QVariant::fromValue(bar.get())}});
    }

    std::shared_ptr<QuickActionBarViewModel> bar;
};

TEST_F(QuickActionBarViewTest, GroupsFadeInAndOutAndTheToggleWidensTheBar) {
    ShowBar();
    // The note that there are no actions fades in as well, so its opacity is awaited.
    WaitUntil([&] { return window.Property("NoActionsAvailable", "opacity") == 1; });
    EXPECT_DOUBLE_EQ(window.BoundsOf("quickActionBar").width(), 56);

    screen->SetPages({{first, u"orders"_s, Actions({"Plus", "Phone"})}});
    // The note goes at once, while the new group is still fading in.
    EXPECT_FALSE(window.IsShown("NoActionsAvailable"));
    QElapsedTimer timer;
    timer.start();
    WaitUntil([&] { return bar->QuickActionViewModels()[0]->State() == Visible; });
    // Measured from after the pages were set, so it is a lower bound for the fade.
    EXPECT_GE(timer.elapsed(), 150);
    EXPECT_DOUBLE_EQ(window.Property("quickActionBar:orders", "opacity").toDouble(), 1);
    window.Click("Phone");
    js.Run("");
    EXPECT_EQ(Runs(), QStringList({"Phone"}));
    EXPECT_EQ(window.Property("maximizeOrMinimize", "isPrimaryState"), false);
    // The strip shows icons alone, which still say what they do.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find("Phone"))->text(QAccessible::Name), "Phone");
    // Asks for the name anew on each call, because it changes with the state of the button.
    const auto toggleName = [&] {
        return QAccessible::queryAccessibleInterface(window.Find("maximizeOrMinimize"))->text(QAccessible::Name);
    };
    EXPECT_EQ(toggleName(), "Maximize");
    // The pointer leaves the button as a real one would, through the empty bar below it.
    window.MoveTo({window.BoundsOf("quickActionBar").left() + 20, 400});
    SaveInBothThemes("quick-action-bar-minimized");

    window.Click("maximizeOrMinimize");
    // The width is awaited, not read at once; it goes from 56 to 256.
    WaitUntil([&] { return window.BoundsOf("quickActionBar").width() == 256; });
    EXPECT_EQ(window.Property("maximizeOrMinimize", "isPrimaryState"), true);
    EXPECT_EQ(toggleName(), "Minimize");
    EXPECT_EQ(window.Property("title", "opacity"), 1);
    SaveInBothThemes("quick-action-bar-maximized");

    // Other content fades out, is swapped, and fades in.
    screen->SetPages({{first, u"orders"_s, Actions({"Pencil"}, u"Visit"_s)}});
    // The group is Hiding as soon as SetPages returns; the new title is read only once it is
    // Visible again.
    EXPECT_EQ(bar->QuickActionViewModels()[0]->State(), Hiding);
    WaitUntil([&] { return bar->QuickActionViewModels()[0]->State() == Visible; });
    EXPECT_EQ(window.TextOf("title"), "Visit");

    window.Resize({600, 520});
    // The wide bar follows the window: narrowing that from 700 to 600 takes the bar from 256 to
    // 180.
    WaitUntil([&] { return window.BoundsOf("quickActionBar").width() == 180; });
}

// Other content that comes while a group still fades in is not reported Visible before it has faded out.
TEST_F(QuickActionBarViewTest, OtherContentDuringTheFadeInFadesOutWithoutAShownStateBetween) {
    ShowBar();
    screen->SetPages({{first, u"orders"_s, Actions({"Plus"})}});
    const auto group = bar->QuickActionViewModels()[0];
    QList<VisibilityState> states;
    // Subscribed after the first pages were set, so the first Showing is not recorded. `states` is
    // declared before the subscription and therefore outlives it.
    const Subscription watched = group->PropertyChanged.Subscribe([&](const QString& name) {
        if (name == "State")
            states.append(group->State());
    });
    // Nothing waits before this, so the first fade is still running when the other content
    // arrives.
    screen->SetPages({{first, u"orders"_s, Actions({"Pencil"})}});
    WaitUntil([&] { return group->State() == Visible; });
    // Had the interrupted fade-in still reported its end, an extra Visible would stand in this
    // list.
    EXPECT_EQ(states, QList({Hiding, Showing, Visible}));
    EXPECT_EQ(group->Actions()[0]->Source(), "Korvid.svg.icons.Pencil.svg");
}

} // namespace
} // namespace Korvid
