/*
 * Drives the navigation footer with real clicks in a window of the test's form factor, and
 * compares what the page was asked for with what the window draws. A script structure is applied
 * to get a footer model, the model is shown, and a click on a step button or menu entry ends as a
 * value in the page's options, where the tests read it back. Applying a structure to the same
 * model again plays the part of the page's reply. Layout tests measure item bounds instead, and
 * skip the form factors whose row is arranged otherwise. The cases run at one desktop size and two
 * phone sizes.
 */
#include "ui/pages/footers/FooterViewsTest.h"
#include "ui/pages/footers/base/BaseFooterItem.h"

namespace Korvid {
namespace {

// The placeholder takes the id of the current option: with "planned" the middle of the three
// options is current, so one step either way stays inside the list and the second step forward
// wraps. The order of the options is what the expected steps in the tests count on.
const QString NavigationFooter = R"(({ type: 'navigationFooter',
    primaryAction: { icon: 'stock-Plus', colorStyle: 'brand', actionAsync: () => {} },
    leftOuterAction: { caption: 'Views', items: [{ id: 'print', caption: 'Print list' }, { id: 'mail', caption: 'Mail list' }] },
    items: { id: 'status', type: 'detailedMenu', options: [
        { id: 'open', caption: 'Open', details: '12 orders' },
        { id: 'planned', caption: 'Planned', details: '3 orders' },
        { id: 'done', caption: 'Done', details: '40 orders' }] },
    currentItem: { id: '%1' } }))";

/// The page's answer to a choice: the footer again, with the chosen option as the current one.
class NavigationFooterViewTest : public FooterViewsTest, public testing::WithParamInterface<TestWindowOptions> {
protected:
    // The parameter is already set when GoogleTest constructs the fixture, so the base class can
    // get the window's size and form factor here.
    NavigationFooterViewTest() : FooterViewsTest(GetParam()) {}

    // Reads the value of the page's "filter" option, where both the step buttons and the menu
    // leave the chosen id. Answer() feeds that id back, so it has to be called after a click.
    QString Requested() const { return page->Options[u"filter"].AsMap()[u"value"].AsString(); }

    void Answer(const std::shared_ptr<IPageFooterModel>& footer) { Apply(NavigationFooter.arg(Requested()), footer); }

    // Gives each parameter its own suffix for the saved images, so that one run doesn't overwrite
    // the pictures of another. The form factor is asked first, because the desktop's 1024 x 600
    // would otherwise count as landscape. On a phone 390 x 760 gives "phone-portrait" and 760 x
    // 390 "phone-landscape".
    QString Form() const {
        if (GetParam().Idiom == FormFactor::Desktop)
            return u"desktop"_s;
        return GetParam().Size.width() < GetParam().Size.height() ? u"phone-portrait"_s : u"phone-landscape"_s;
    }
};

// From "planned", the second of three, next gives "done", next again wraps to "open", and previous
// wraps back to "done".
TEST_P(NavigationFooterViewTest, StepsThroughTheOptionsAndWrapsAroundWithRealClicks) {
    const auto footer = Apply(NavigationFooter.arg("planned"));
    ShowFooter(footer);
    SaveInBothThemes("navigation-" + Form());

    window.Click("rightInnerAction");
    EXPECT_EQ(Requested(), "done");
    // Applies the new current item to the footer that is already shown, so the next click goes
    // through the same window items and steps from the answered option.
    Answer(footer);
    window.Click("rightInnerAction");
    EXPECT_EQ(Requested(), "open");
    Answer(footer);
    window.Click("leftInnerAction");
    EXPECT_EQ(Requested(), "done");
    // One update for each of the three clicks; the two answers in between go straight to the
    // footer and don't count.
    EXPECT_EQ(page->Updates, 3);
}

TEST_P(NavigationFooterViewTest, WithoutACurrentOptionPreviousAndNextArePaleAndChangeNothing) {
    // Renaming the key leaves the footer without a current item while its options stay. The
    // replacement works on a copy, since QString::replace changes the string it is called on and
    // the template is shared by the tests.
    ShowFooter(Apply(QString(NavigationFooter).replace("currentItem", "noCurrentItem")));
    SaveInBothThemes("navigation-pale-" + Form());
    const QColor pale = window.Styles().Colors()[ApplicationStyle::Neutral_Intensity300];
    for (const QString& step : {u"leftInnerAction"_s, u"rightInnerAction"_s}) {
        EXPECT_EQ(window.Property(step, "fillColor").value<QColor>(), pale) << step.toStdString();
        // The phone's buttons are disabled as well, and keep the tap from what lies under them.
        EXPECT_EQ(window.Property(step, "isActive").toBool(), GetParam().Idiom == FormFactor::Desktop);
        // A press on the pale button ends at that button on desktop and phone alike, so it can't
        // reach an item beneath and set something off there.
        EXPECT_EQ(window.PressTaker(step), window.Find(step));
    }
    EXPECT_EQ(page->Updates, 0);
    // The menu button keeps the darker shade: the options are still there to choose from, even
    // though there is no current one to step from.
    EXPECT_EQ(window.Property("rightOuterAction", "fillColor").value<QColor>(),
              window.Styles().Colors()[ApplicationStyle::Neutral_Intensity600]);
}

// On a large screen the row stands at the right end, the round primary action last with 16 free beside it, as on the
// other footers.
TEST_P(NavigationFooterViewTest, ADesktopRowEndsWithThePrimaryActionSixteenFromTheRight) {
    if (GetParam().Idiom != FormFactor::Desktop)
        GTEST_SKIP() << "the phone's row has five equal columns";
    ShowFooter(Apply(NavigationFooter.arg("planned")));
    const QRectF footer = window.BoundsOf("pageFooter");
    const QRectF primary = window.BoundsOf("primaryAction");
    // Both distances are compared exactly. In a footer that ends at 1024 the primary action would
    // have to end at 1008.
    EXPECT_EQ(footer.right() - primary.right(), 16);
    EXPECT_EQ(primary.left() - window.BoundsOf("rightOuterAction").right(), 6);
}

// Each of the phone's side buttons keeps its margins from its fifth of the row, the inner two only on the side of the
// primary action, and takes the row's height; upright it takes the rest of its column, so a tap just inside a margin
// still reaches it (previous, then next from where previous went).
TEST_P(NavigationFooterViewTest, APhonesSideButtonsKeepTheirMarginsInTheirColumns) {
    if (GetParam().Idiom != FormFactor::Phone)
        GTEST_SKIP() << "the desktop's row stands at the right end";
    const bool upright = GetParam().Size.width() < GetParam().Size.height();
    ShowFooter(Apply(NavigationFooter.arg("planned")));
    const QRectF footer = window.BoundsOf("navigationFooter");
    // The row keeps 16 free at either end and shares the rest among five columns: a footer 390
    // wide gives (390 - 32) / 5 = 71.6 for each.
    const qreal column = (footer.width() - 32) / 5;
    // Column 2 is left out because it belongs to the primary action. A null Requested marks a menu
    // button, which is measured but not tapped. The order matters: the page gives no answer
    // between the two taps, so "open" from the first is where the second starts, and next leads
    // back to "planned".
    const struct {
        const char* Name;
        int Column;
        qreal MarginLeft, MarginRight;
        const char* Requested;
    } buttons[] = {{"leftInnerAction", 1, 0, 8, "open"},
                   {"rightInnerAction", 3, 8, 0, "planned"},
                   {"leftOuterAction", 0, 8, 8, nullptr},
                   {"rightOuterAction", 4, 8, 8, nullptr}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.Name);
        // With a footer 390 wide that starts at 0, the left inner button should span from 16 +
        // 71.6 = 87.6 to 16 + 143.2 - 8 = 151.2.
        const qreal left = footer.left() + 16 + button.Column * column + button.MarginLeft;
        const qreal right = footer.left() + 16 + (button.Column + 1) * column - button.MarginRight;
        const QRectF bounds = window.BoundsOf(button.Name);
        // The centre is checked in both orientations, the edges only upright, where the button
        // fills its column up to the margins. Half a unit of tolerance allows for columns of
        // fractional width.
        EXPECT_NEAR(bounds.center().x(), (left + right) / 2, 0.5);
        // As high as the row, which the primary action decides.
        EXPECT_EQ(bounds.height(), window.BoundsOf("primaryAction").height());
        if (!upright)
            continue;
        EXPECT_NEAR(bounds.left(), left, 0.5);
        EXPECT_NEAR(bounds.right(), right, 0.5);
        if (button.Requested) {
            // Taps 2 inside the edge that faces the primary action: near the right edge for
            // previous, which has no left margin, and near the left edge for next. With a footer
            // 390 wide these are x = 149.2 and x = 240.8.
            window.ClickAt({button.MarginLeft > 0 ? left + 2 : right - 2, bounds.center().y()});
            EXPECT_EQ(Requested(), button.Requested);
        }
    }
    // Without padding of its own the longest caption keeps to one line.
    EXPECT_EQ(window.FindText("Navigation")->height(), window.FindText("Views")->height());
}

// The phone's row is as high as its tallest button, whichever caption takes a second line.
TEST_P(NavigationFooterViewTest, APhonesRowIsAsHighAsItsTallestButton) {
    if (GetParam().Idiom != FormFactor::Phone || GetParam().Size.width() > GetParam().Size.height())
        GTEST_SKIP() << "only an upright phone puts the captions below the icons";
    ShowFooter(Apply(NavigationFooter.arg("planned")));
    // Measured before the caption changes, as the wait below needs the old height to tell that the
    // row has grown.
    const qreal oneLine = window.Find("navigationFooter")->height();
    QQuickItem* next = window.Find("rightOuterAction");
    // Set on the item itself rather than through the model, so nothing but the layout reacts to
    // the longer caption.
    next->setProperty("caption", u"Navigation of the orders"_s);
    WaitUntil([&] { return window.Find("navigationFooter")->height() > oneLine; });
    // The row adds 16 in height to its tallest button, and the button gets exactly the height its
    // content asks for, neither cut nor stretched.
    EXPECT_EQ(window.Find("navigationFooter")->height(), next->implicitHeight() + 16);
    EXPECT_EQ(window.BoundsOf("rightOuterAction").height(), next->implicitHeight());
    SaveInBothThemes("navigation-two-lines-" + Form());
}

TEST_P(NavigationFooterViewTest, OpensBothMenusAtTheirButtons) {
    const auto footer = Apply(NavigationFooter.arg("open"));
    ShowFooter(footer);

    window.Click("rightOuterAction");
    WaitForMenu();
    SaveInBothThemes("navigation-menu-" + Form());
    window.Click(window.FindText("Planned"));
    // The choice reaches the page some time after the click, so the count is awaited before the
    // requested id is read.
    WaitUntil([&] { return page->Updates == 1; });
    EXPECT_EQ(Requested(), "planned");

    window.Click("leftOuterAction");
    WaitForMenu();
    window.Click(window.FindText("Mail list"));
    window.WaitUntilGone("popupMenu");
    // The index below is valid only with two recorded menus. The first was opened by the right
    // button and the second by the left, and the second has to hang on its own button.
    ASSERT_EQ(views->Menus.size(), 2u);
    EXPECT_EQ(views->Menus[1].Anchor, window.Find("leftOuterAction"));
}

TEST_P(NavigationFooterViewTest, GivesWayToTheEditToolbarWhileAnEditHasTheFocus) {
    const auto footer = Apply(NavigationFooter.arg("open"));
    ShowFooter(footer);
    // The frame is the view behind the page's footer. Its reported bounds must follow whatever is
    // shown at the bottom, the buttons or the toolbar.
    const auto* frame = qobject_cast<BaseFooterItem*>(window.Find("pageFooter")->property("view").value<QQuickItem*>());
    ASSERT_TRUE(frame);
    // Kept for the end of the test, where the bounds have to come back unchanged once the edit is
    // cancelled.
    const QRectF buttons = frame->GetBounds();
    EXPECT_EQ(buttons.bottom(), window.Window().height());

    window.Click("edit");
    // Waits for both halves of the exchange, because during the change the toolbar and the footer
    // may be shown together.
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("footer"); });
    EXPECT_FALSE(window.IsShown("rightInnerAction"));
    EXPECT_EQ(frame->GetBounds(), window.BoundsOf("editToolbar"));
    SaveInBothThemes("navigation-toolbar-" + Form());

    window.Click("cancel");
    WaitUntil([&] { return window.IsShown("footer") && !window.IsShown("editToolbar"); });
    EXPECT_EQ(frame->GetBounds(), buttons);
}

// The first entry names no form factor and gets the default of the options, which the tests treat
// as the desktop.
INSTANTIATE_TEST_SUITE_P(, NavigationFooterViewTest,
                         testing::Values(TestWindowOptions{.Size = {1024, 600}},
                                         TestWindowOptions{.Size = {390, 760}, .Idiom = FormFactor::Phone},
                                         TestWindowOptions{.Size = {760, 390}, .Idiom = FormFactor::Phone}),
                         [](const auto& info) {
                             // The names go by position, so a reordered or added entry above needs
                             // a matching change here; GoogleTest demands a distinct name for each
                             // case.
                             return std::string(info.index == 0   ? "Desktop"
                                                : info.index == 1 ? "PhonePortrait"
                                                                  : "PhoneLandscape");
                         });

} // namespace
} // namespace Korvid
