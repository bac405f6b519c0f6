/*
 * Checks the button element in two stages: first the view model that a script definition yields,
 * then the button as drawn and operated in a window. Redefine swaps an element's definition while
 * it is in use, so many checks are about what survives the swap. Actions in the scripts push a
 * name to a shared list that Runs() reads back, which makes the order and number of runs the main
 * evidence. The window tests run once per form in FieldForms.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/button/ButtonElementViewModel.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/theme/buttons/ButtonStyles.h"

namespace Korvid {
namespace {

using ButtonElementTest = FieldElementsTest;

// Primary is also the fallback: the unknown name 'purple' and a missing style both end there, and
// the case of the letters does not count, as 'BRAND' shows.
TEST_F(ButtonElementTest, PrimaryTakesTheBrandButtonsColoursAndEveryOtherStyleItsOwnShades) {
    // Given is pasted into the script as source, so a text carries its own inner quotes while
    // undefined stands bare and is the script's real undefined value.
    const struct {
        const char* Given;
        ColorStyle Style;
        TextButtonMode Mode;
    } cases[] = {
        {"'brand'", ColorStyle::Primary, TextButtonMode::ByExplicit},
        {"'BRAND'", ColorStyle::Primary, TextButtonMode::ByExplicit},
        {"'danger'", ColorStyle::Danger, TextButtonMode::ByColorStyle},
        {"'Accent1'", ColorStyle::Accent1, TextButtonMode::ByColorStyle},
        {"'purple'", ColorStyle::Primary, TextButtonMode::ByExplicit},
        {"undefined", ColorStyle::Primary, TextButtonMode::ByExplicit},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Given);
        // Doubled braces become single ones in the script; only the lone {} takes the style. The
        // button is redefined in place for each row, so a row also shows that nothing of the
        // previous style remains.
        Redefine("start", Format("({{ type: 'buttonElement', id: 'start', props: {{ caption: 'Start work', "
                                 "colorStyle: {}, actionAsync: () => {{}} }} }})",
                                 each.Given));
        const auto button = ViewModelOf<ButtonElementViewModel>("start")->Primary();
        EXPECT_EQ(ModelOf<ButtonElementModel>("start")->ColorStyle(), each.Style);
        EXPECT_EQ(button->ColorStyle(), each.Style);
        EXPECT_EQ(button->Mode(), each.Mode);
        // Both brand colours are expected in each row, even for Danger and Accent1, so it is Mode
        // that tells whether the colours come from here or from the style.
        EXPECT_EQ(button->PrimaryColorNormal(), ApplicationStyle::BrandButtonElement_PrimaryNormal);
        EXPECT_EQ(button->SecondaryColor(), ApplicationStyle::BrandButtonElement_Secondary);
        EXPECT_EQ(button->Text(), "Start work");
    }
    EXPECT_FALSE(ViewModelOf<ButtonElementViewModel>("start")->WrapInContainer());
    EXPECT_FALSE(ViewModelOf<ButtonElementViewModel>("start")->NoPadding());
}

// With neither a function nor entries there is nothing a tap could do, so the definition is
// refused and an error element takes the button's place. The null check comes first because the
// next line dereferences the pointer.
TEST_F(ButtonElementTest, ADefinitionWithoutActionOrMenuShowsAnErrorElement) {
    Redefine("start", "({ type: 'buttonElement', id: 'start', props: { caption: 'Start work' } })");
    const auto error = ViewModelOf<ErrorElementViewModel>("start");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ErrorMessage(), "actionAsync or menuItems is not set for the buttonElementModel!");
}

using ButtonElementWindowTest = FieldElementsWindowTest;

TEST_P(ButtonElementWindowTest, ShowsFilledAndTextOnlyButtonsAsWideAsTheirPlace) {
    Show({"start", "cancel", "more"});
    QQuickItem* const start = In("buttonElement:start", "button");
    EXPECT_EQ(window.TextOf(start), "Start work");
    EXPECT_EQ(window.Property(start, "type").toInt(), int(TextButtonType::Contained));
    EXPECT_EQ(window.Property(start, "backgroundColor").value<QColor>(),
              window.Styles().Colors()[ApplicationStyle::BrandButtonElement_PrimaryNormal]);
    // The type and the colour style are independent: this button is text only and still carries
    // Danger.
    EXPECT_EQ(window.Property(In("buttonElement:cancel", "button"), "type").toInt(), int(TextButtonType::Text));
    EXPECT_EQ(window.Property(In("buttonElement:cancel", "button"), "colorStyle").toInt(), int(ColorStyle::Danger));
    // The button fills the whole width of its element, while in height it leaves 16 below itself.
    EXPECT_EQ(window.BoundsOf(start).width(), window.BoundsOf("buttonElement:start").width());
    // Room below each button, on the page's own ground.
    EXPECT_EQ(window.BoundsOf("buttonElement:start").bottom() - window.BoundsOf(start).bottom(), 16);
    EXPECT_FALSE(window.IsShown("card"));
    SaveForm(u"buttons"_s);

    // Only "link" exactly makes a button text only.
    for (const char* style : {"Link", "outline", "undefined"}) {
        // The style's placeholder sits inside quotes, so the last entry arrives as the text
        // 'undefined' and not as a missing value.
        SCOPED_TRACE(style);
        Redefine("cancel", Format("({{ type: 'buttonElement', id: 'cancel', props: {{ caption: 'Cancel visit', "
                                  "style: '{}', actionAsync: () => {{}} }} }})",
                                  style));
        // The new definition reaches the shown button with a delay, hence the wait instead of a
        // direct check.
        WaitUntil([&] {
            return window.Property(In("buttonElement:cancel", "button"), "type").toInt() ==
                   int(TextButtonType::Contained);
        });
    }
    // A caption is optional: without one the button stays and shows an empty text, rather than
    // turning into an error element.
    Redefine("cancel", "({ type: 'buttonElement', id: 'cancel', props: { actionAsync: () => {} } })");
    WaitUntil([&] { return window.Property(In("buttonElement:cancel", "button"), "text").toString().isEmpty(); });
}

// The action returns a promise that stays open until finishStart() is called, so the test decides
// how long a run lasts. Taps in between must be dropped, not queued: the list still holds one
// entry after three clicks.
TEST_P(ButtonElementWindowTest, ATapRunsTheActionOnceAndNotAgainWhileItRunsAlsoAcrossAnUpdate) {
    Show({"start", "cancel"});
    window.Click(In("buttonElement:start", "button"));
    window.Click(In("buttonElement:start", "button"));
    EXPECT_EQ(Runs(), QStringList({"start"}));

    // The page runs again meanwhile, with the same button.
    Redefine("start", R"(({ type: 'buttonElement', id: 'start', props: { caption: 'Start work',
        actionAsync: () => new Promise(resolve => { runs.push('start'); globalThis.finishStart = resolve; }) } }))");
    window.Click(In("buttonElement:start", "button"));
    EXPECT_EQ(Runs(), QStringList({"start"}));

    // The redefined function has not run yet, so this resolves the promise of the first run. The
    // running state therefore has to outlast the definition that started it.
    js.Run("finishStart()");
    // The end of the run must reach the button before the next click, or that click would be
    // dropped like the others.
    window.Settle();
    window.Click(In("buttonElement:start", "button"));
    EXPECT_EQ(Runs(), QStringList({"start", "start"}));
    // Ends the second run too; otherwise the button would still be busy when the keyboard part
    // below presses it.
    js.Run("finishStart()");

    // The space below a button takes no tap.
    const QRectF button = window.BoundsOf(In("buttonElement:cancel", "button"));
    // 8 below the button is the middle of the 16 high strip that belongs to the element but not to
    // the button.
    window.ClickAt({button.center().x(), button.bottom() + 8});
    EXPECT_EQ(Runs(), QStringList({"start", "start"}));
    window.Click(In("buttonElement:cancel", "button"));
    EXPECT_EQ(Runs(), QStringList({"start", "start", "cancel"}));
    EXPECT_TRUE(views->ErrorPages.isEmpty());

    // From the keyboard too, once per press.
    window.PressKey(Qt::Key_Tab);
    ASSERT_TRUE(window.Property(In("buttonElement:start", "button"), "activeFocus").toBool());
    // The first press starts a run that is left open, so the second one is dropped and the list
    // grows by a single "start".
    window.PressKey(Qt::Key_Return);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(Runs(), QStringList({"start", "start", "cancel", "start"}));
}

TEST_P(ButtonElementWindowTest, AMenuButtonOpensItsEntriesAndAFunctionWinsOverThem) {
    views->PopupMenus = Make<PopupMenuProvider>();
    Show({"more", "start"});
    // Waits for exactly one menu with its progress at 1, so that a click on an entry meets it in
    // its final place.
    const auto waitForMenu = [&] {
        WaitUntil([&] {
            const auto menus = window.FindAll("popupMenu");
            return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
        });
    };
    window.Click(In("buttonElement:more", "button"));
    waitForMenu();
    // It opens at the button.
    ASSERT_EQ(views->Menus.size(), 1);
    EXPECT_EQ(views->Menus[0].Anchor, In("buttonElement:more", "button"));
    SaveForm(u"button-menu"_s);
    window.Click(window.FindText("Call customer"));
    WaitUntil([&] { return Runs() == QStringList({"call"}); });
    // The old menu has to be gone before the button is clicked again, as it could otherwise take
    // that click.
    window.WaitUntilGone("popupMenu");

    // With both, a tap runs the function and opens nothing.
    Redefine("more", R"(({ type: 'buttonElement', id: 'more', props: { caption: 'More actions',
        actionAsync: async () => { runs.push('more'); }, menuItems: [{ id: 'call', caption: 'Call customer' }] } }))");
    window.Click(In("buttonElement:more", "button"));
    WaitUntil([&] { return Runs().size() == 2; });
    EXPECT_EQ(Runs(), QStringList({"call", "more"}));
    // Still the one opening from before: MenuItems gains an entry for each menu opened, and the
    // function opened none.
    EXPECT_EQ(views->MenuItems.size(), 1);

    // A function that goes leaves the menu.
    Redefine("more", R"(({ type: 'buttonElement', id: 'more', props: { caption: 'More actions',
        menuItems: [{ id: 'report', caption: 'Send report', actionAsync: async () => { runs.push('report'); } }] } }))");
    window.Click(In("buttonElement:more", "button"));
    // Index 1 is the second opening. Its single entry comes from the newest definition, so the
    // list is read at the time of the tap.
    ASSERT_EQ(views->MenuItems.size(), 2);
    EXPECT_EQ(views->MenuItems[1].size(), 1);
    waitForMenu();
    window.Click(window.FindText("Send report"));
    WaitUntil([&] { return Runs().size() == 3; });
    EXPECT_EQ(Runs().last(), "report");
}

// An exception must end the run just as success does. If it left the button busy, the second click
// would add neither a run nor an error page.
TEST_P(ButtonElementWindowTest, AFailingActionShowsTheErrorPageAndTheButtonStaysUsable) {
    Show({"cancel"});
    Redefine("cancel", R"(({ type: 'buttonElement', id: 'cancel', props: { caption: 'Cancel visit',
        actionAsync: async () => { runs.push('cancel'); throw new Error('The visit was closed already.'); } } }))");
    window.Click(In("buttonElement:cancel", "button"));
    WaitUntil([&] { return views->ErrorPages.size() == 1; });
    // The recorded text joins the place of the failure and the script error's own message with a
    // bar.
    EXPECT_EQ(views->ErrorPages[0], "ButtonElementModel.ActionAsync threw an Exception|The visit was closed already.");
    window.Click(In("buttonElement:cancel", "button"));
    WaitUntil([&] { return views->ErrorPages.size() == 2; });
    EXPECT_EQ(Runs(), QStringList({"cancel", "cancel"}));
}

// The empty first argument leaves the suite without an instantiation prefix; WindowFormName names
// the single runs.
INSTANTIATE_TEST_SUITE_P(, ButtonElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
