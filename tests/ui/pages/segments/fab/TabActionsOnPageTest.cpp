/*
 * Follows a tab's actions and info bar from a script-built page to the footer that shows them.
 * ShowPage loads the script, updates the page from it, takes the footer view-model and its
 * floating buttons from the page and puts the footer into the window; the tests need it before
 * anything else. They then switch tabs on the page model, click in the window and read the
 * script's `ran` array to see which functions were called.
 */
#include "ui/menus/items/PopupMenuItemModelBase.h"
#include "ui/pages/footers/base/BaseFooterViewModel.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/services/edits/EditService.h"

#include <QQuickItem>

namespace Korvid {
namespace {

/// A script page with two tabs, each with its actions and info bar, and the page's footer in the real window.
class TabActionsOnPageTest : public PageHostTest {
protected:
    // The options shape only this fixture's own window; the base class is built with its defaults.
    explicit TabActionsOnPageTest(const TestWindowOptions& options = {}) : window(options) {}

    void ShowPage() {
        // The actions push into this array, so it is declared before the page that refers to it.
        data.Js.Load(u"var ran = [];"_s);
        page = Make<NotePageModel>(*data.Js.Snapshot(u"({ props: { id: 'order' } })"_s), PageUri({}));
        Await(page->UpdateAsync(data.Js.Snapshot(uR"(({ children: [
            { type: 'tab', props: { id: 'work', caption: 'Work',
                infoBar: { type: 'list', list: [{ id: 'hours', caption: 'Hours', value: '7.5 h' },
                                                { id: 'status', caption: 'Status', value: 'Open' }] },
                actions: { title: 'Work', actions: [
                    { id: 'start', type: 'action', icon: 'Korvid.svg.icons.Plus.svg', caption: 'Start',
                      actionAsync: async () => ran.push('start') }] } } },
            { type: 'tab', props: { id: 'parts', caption: 'Parts',
                infoBar: { type: 'list', list: [{ id: 'parts', caption: 'Parts', value: '3' }] },
                actions: { title: 'Parts', actions: [
                    { id: 'add', type: 'action', icon: 'Korvid.svg.icons.Plus.svg', caption: 'Add',
                      actionAsync: async () => ran.push('add') },
                    { id: 'scan', type: 'action', icon: 'Korvid.svg.icons.Barcode.svg', caption: 'Scan',
                      actionAsync: async () => ran.push('scan') },
                    { id: 'remove', type: 'action', icon: 'Korvid.svg.icons.Trashcan.svg', caption: 'Remove',
                      actionAsync: async () => ran.push('remove') }] } } }] }))"_s),
                                {}));
        // The buttons come from the same footer view-model that QML receives below, so the state
        // the tests wait for is that of the buttons on screen.
        footer = BaseFooterViewModel::GetOrCreateObject(page->FooterModel());
        fab = std::dynamic_pointer_cast<FloatingActionButtonViewModel>(footer->FloatingActionButtonViewModel());
        window.ShowQml(R"(
            import Tambrel.Pages
            Rectangle {
                id: root
                property IPageFooterViewModel footer
                color: Theme.Neutral_Intensity100
                AppLabel { x: 16; y: 16; text: "Order 4711"; font.family: Fonts.Bold }
                BaseFooterView { anchors.bottom: parent.bottom; width: parent.width; footerViewModel: root.footer }
            })",
                       {{"footer", QVariant::fromValue(static_cast<QObject*>(footer.get()))}});
    }

    // Returns the ids in the order in which the actions ran, since the start of the test.
    QStringList Ran() {
        QStringList ran;
        for (const Value& run : FromScript<ValueList>(data.Js.Eval(u"ran"_s)))
            ran.append(run.ToString());
        return ran;
    }

    // Declared before the service that takes it, because members are initialised in order of
    // declaration.
    std::shared_ptr<FakeApplicationConfiguration> configuration = WithBothActionPresenters();
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    // The footer's buttons ask it whether an edit is being typed in.
    ScopedService edits{Service::EditService, Make<EditService>()};
    // These three are null until ShowPage has filled them.
    std::shared_ptr<NotePageModel> page;
    std::shared_ptr<BaseFooterViewModel> footer;
    std::shared_ptr<FloatingActionButtonViewModel> fab;
    // Declared last and so destroyed first: its QML holds a bare pointer to the footer, which must
    // still exist while the window closes.
    TestWindow window;
};

TEST_F(TabActionsOnPageTest, TheSelectedTabsActionsAndInfoBarReachThePagesFooter) {
    ShowPage();
    ASSERT_NE(fab, nullptr);
    // A click counts only once the buttons are in place, so the fade-in has to end first.
    WaitUntil([&] { return fab->State() == VisibilityState::Visible; });
    EXPECT_EQ(window.TextOf("hours.value"), "7.5 h");
    // The first tab has a single action, which leaves no second button.
    EXPECT_FALSE(window.IsShown("secondary"));
    window.Click("primary");
    // A click gives no task to await and the action is asynchronous, so its effect is polled for.
    WaitUntil([&] { return Ran() == QStringList({"start"}); });
    SaveInBothThemes(window, "tab-actions-work");

    // Another tab: the buttons fade out and come back with its actions; its info bar replaces the first.
    page->SetSelectedTabIndex(1);
    // The two parts of the footer change differently: the buttons start to hide and keep their old
    // actions for now, while the info bar shows the new tab's values at once, with no wait before
    // the check.
    EXPECT_EQ(fab->State(), VisibilityState::Hiding);
    EXPECT_EQ(window.TextOf("parts.value"), "3");
    WaitUntil([&] { return fab->State() == VisibilityState::Visible; });
    // Of the three actions, Add takes the primary button, while Scan and Remove share the menu
    // behind the second one.
    EXPECT_EQ(window.Property("secondary", "primaryImageSource"), "Korvid.svg.icons.Burger.svg");
    window.Click("secondary");
    ASSERT_EQ(views->Menus.size(), 1);
    ASSERT_EQ(views->Menus[0].NativeItems.size(), 2);
    // Index 1 is Remove, as the menu starts with Scan.
    Await(views->Menus[0].NativeItems[1]->ActionAsync({}, nullptr));
    WaitUntil([&] { return Ran() == QStringList({"start", "remove"}); });
    // Whatever blocked input during the actions has released it again.
    EXPECT_EQ(navigation->InputBlocks, 0);
}

// Repeats the page in a narrow window with the phone idiom, where the place of the buttons
// relative to the footer matters.
class TabActionsOnPhoneTest : public TabActionsOnPageTest {
protected:
    TabActionsOnPhoneTest() : TabActionsOnPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(TabActionsOnPhoneTest, TheButtonsSitAboveTheFooterOnAPhone) {
    ShowPage();
    page->SetSelectedTabIndex(1);
    // Visible alone could still belong to the first tab. That tab has no second button, so seeing
    // one proves that the second tab's actions have arrived.
    WaitUntil([&] { return fab->State() == VisibilityState::Visible && window.IsShown("secondary"); });
    // y grows downwards, so a smaller bottom edge means that the button ends above the footer.
    EXPECT_LT(window.BoundsOf("primary").bottom(), window.BoundsOf("footer").top());
    window.Click("primary");
    WaitUntil([&] { return Ran() == QStringList({"add"}); });
    SaveInBothThemes(window, "tab-actions-phone");
}

} // namespace
} // namespace Korvid
