/*
 * Shows pages built by script generators and works their single selection edits with mouse, finger
 * and keyboard, then compares the list of committed values with the exact list expected. An edit
 * appears as radio buttons, chips, a checkbox or a dropdown, and the tests check which form a set
 * of options gets as well as how it behaves. A commit arrives some time after the input, so tests
 * wait for a count first and compare afterwards. Where nothing may be committed, they let pending
 * work run out before they look. The whole suite runs once for each window form listed at the end.
 */
#include "support/ui/WindowForm.h"
#include "ui/edits/page/EditPageTest.h"

#include <QTest>

namespace Korvid {
namespace {

/// The visit's outcome as radio buttons, its follow-ups as chips that may be cleared, whether the customer was there
/// as a checkbox, and the fault in a dropdown of nine.
constexpr char FormGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'singleSelectionEdit', id: 'outcome', props: { caption: 'Outcome', value: 'done',
          valueCommitted: record, options: [{ id: 'done', caption: 'Done', value: 'done' },
            { id: 'partly', caption: 'Partly done', value: 'partly' }, { id: 'no', caption: 'Not done', value: 'no' }] } },
        { type: 'singleSelectionEdit', id: 'followUp', props: { caption: 'Follow-up', isEmptySelectionAllowed: true,
          valueCommitted: record, options: ['Call', 'Visit', 'Quote', 'Parts', 'Invoice', 'Training', 'Check',
            'Nothing'].map(c => ({ id: c.toLowerCase(), caption: c, value: c.toLowerCase() })) } },
        { type: 'singleSelectionEdit', id: 'present', props: { caption: 'Customer', valueCommitted: record,
          options: [{ caption: 'Customer present', value: true }, { caption: '', value: false }] } },
        { type: 'singleSelectionEdit', id: 'fault', props: { caption: 'Fault', value: 7, valueCommitted: record,
          options: [1, 2, 3, 4, 5, 6, 7, 8, 9].map(n => ({ id: 'f' + n, caption: 'Fault ' + n, value: n })) } },
    ]
})))";

/// A priority whose initial value is no option, whether the customer was there, and a cause with one caption too long
/// for radio buttons; a second run (`round` 1) drops the third priority and makes the checkbox read-only.
constexpr char RerenderGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'singleSelectionEdit', id: 'priority', props: { caption: 'Priority', value: 7, style: 'dropdown',
          valueCommitted: record, options: (round === 0 ? [1, 2, 3] : [1, 2]).map(n => ({ id: 'p' + n,
            caption: 'Priority ' + n, value: n })) } },
        { type: 'singleSelectionEdit', id: 'present', props: { caption: 'Customer', readOnly: round > 0,
          valueCommitted: record, options: [{ caption: 'Customer present', value: true }, { caption: ' ', value: null }] } },
        { type: 'singleSelectionEdit', id: 'cause', props: { caption: 'Cause', options: [
          { id: 'seal', caption: 'Seal worn at the pump end', value: 'seal' }, { id: 'dirt', caption: 'Dirt', value: 'dirt' }] } },
    ]
})))";

/// The outcome as radio buttons and the follow-ups as chips, both read-only.
constexpr char ReadOnlyGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'singleSelectionEdit', id: 'outcome', props: { caption: 'Outcome', value: 'done', readOnly: true,
          valueCommitted: record, options: [{ id: 'done', caption: 'Done', value: 'done' },
            { id: 'partly', caption: 'Partly done', value: 'partly' }, { id: 'no', caption: 'Not done', value: 'no' }] } },
        { type: 'singleSelectionEdit', id: 'followUp', props: { caption: 'Follow-up', isEmptySelectionAllowed: true,
          readOnly: true, value: 'call', valueCommitted: record, options: ['Call', 'Visit', 'Quote', 'Parts', 'Invoice',
            'Training', 'Check', 'Nothing'].map(c => ({ id: c.toLowerCase(), caption: c, value: c.toLowerCase() })) } },
    ]
})))";

// The parameter is the window form. GoogleTest sets it before it constructs the fixture, so the
// constructor can already hand the window's settings to the base.
class SingleSelectionEditPageTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    SingleSelectionEditPageTest() : EditPageTest(GetParam().Window) {}

    void Show() { ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s); }

    // Searches inside one edit only, because names such as `selectedOptionId`, `checkbox` and
    // `dropdownInput` occur in more than one edit. An open dropdown list is looked up in the whole
    // window instead.
    QQuickItem* Part(const QString& edit, const QString& id) {
        return window.Find(id, window.Find(u"singleSelectionEdit:"_s + edit));
    }
    // Ends the picture names, so that the desktop and the phone run don't write over each other's
    // pictures.
    QString Name() const { return GetParam().Name; }

    /// A finger's tap at the item's centre.
    void Touch(QQuickItem* item) {
        // Worked out once, before the press, so the release lands on the same spot even if the
        // press moves or resizes the item.
        const QPoint point = window.BoundsOf(item).center().toPoint();
        // Each temporary sequence sends its event when its statement ends. Press and release
        // therefore arrive as two events, and the shared point id 0 makes them one tap.
        QTest::touchEvent(&window.Window(), touchscreen.get()).press(0, point);
        QTest::touchEvent(&window.Window(), touchscreen.get()).release(0, point);
        window.Settle();
    }

    // `createTouchDevice` hands over a raw pointer, which the fixture owns. Each test gets a
    // device of its own, since GoogleTest builds a new fixture for each.
    const std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};

    /// Until the pointer is away and every chip shows the colour of its state at rest.
    void WaitForRestingChips() {
        window.MoveTo({1, 1});
        WaitUntil([&] {
            // A child that has neither property gives two invalid variants, which compare equal,
            // so helper items among the chips don't hold up the wait. With no `options` item at
            // all the wait ends at once.
            for (QQuickItem* options : window.FindAll(u"options"_s))
                for (QQuickItem* chip : options->childItems())
                    if (chip->property("currentBackgroundColor") != chip->property("backgroundColor"))
                        return false;
            return true;
        });
    }
};

// Six clicks give five commits: the second click on `partly` changes nothing, while the second on
// `quote` commits null because that edit allows an empty selection.
TEST_P(SingleSelectionEditPageTest, RadioButtonsChipsAndTheCheckboxChooseWithTheMouseAndCommitOnce) {
    Show();
    EXPECT_TRUE(window.IsShown(u"radioButtons"_s, window.Find(u"singleSelectionEdit:outcome"_s)));
    EXPECT_TRUE(window.IsShown(u"chips"_s, window.Find(u"singleSelectionEdit:followUp"_s)));
    EXPECT_EQ(window.TextOf(Part(u"outcome"_s, u"selectedOptionId"_s)), u"done"_s);
    const QStringList tabOrder = window.TabOrder(40);
    // The first and last chip stand for their group, and all three radio buttons are listed. The
    // checkbox and the dropdown are reached by the names of their controls, not by option ids.
    for (const char* id : {"done", "partly", "no", "call", "nothing", "checkbox", "dropdownInput"})
        EXPECT_TRUE(tabOrder.contains(QString::fromLatin1(id))) << id << " is not reached by Tab";
    window.Click(Part(u"outcome"_s, u"partly"_s));
    window.Click(Part(u"outcome"_s, u"partly"_s));
    window.Click(Part(u"followUp"_s, u"quote"_s));
    window.Click(Part(u"followUp"_s, u"quote"_s)); // a second tap clears a chip
    window.Click(Part(u"present"_s, u"checkbox"_s));
    window.Click(Part(u"present"_s, u"checkbox"_s));
    // If the repeated click on `partly` did commit, its value would come second and push the
    // others back, so the comparison below would fail even though the count was reached.
    WaitUntil([&] { return Committed().size() == 5; });
    EXPECT_EQ(Committed(),
              QStringList({u"partly/user"_s, u"quote/user"_s, u"null/user"_s, u"true/user"_s, u"false/user"_s}));
    // A cleared selection shows an empty id, unlike a value that matches no option, which shows
    // `[-]`.
    EXPECT_EQ(window.TextOf(Part(u"followUp"_s, u"selectedOptionId"_s)), u""_s);

    // The keyboard: Space on the focused radio button chooses it.
    Part(u"outcome"_s, u"no"_s)->forceActiveFocus(Qt::TabFocusReason);
    // The focus alone must not choose: the sixth commit is awaited only after Space.
    window.PressKey(Qt::Key_Space);
    WaitUntil([&] { return Committed().size() == 6; });
    EXPECT_EQ(Committed().last(), u"no/user"_s);
    // Leaves one chip selected for the state check and the pictures below. Its commit is not
    // waited for.
    window.Click(Part(u"followUp"_s, u"visit"_s));

    // However many rows the chips take, the next card starts below them.
    EXPECT_LE(window.BoundsOf(u"container_singleSelectionEdit:followUp"_s).bottom(),
              window.BoundsOf(u"container_singleSelectionEdit:present"_s).top());
    WaitForRestingChips();
    // `done` was the initial value and has since given way to `partly` and then `no`, so its
    // button must have let go of the selected state.
    EXPECT_EQ(Part(u"followUp"_s, u"visit"_s)->property("state").toString(), u"Selected"_s);
    EXPECT_EQ(Part(u"outcome"_s, u"done"_s)->property("state").toString(), u"NotSelected"_s);
    window.SaveInBothThemes(u"edits/selection_chips_"_s + Name(), [&] { WaitForRestingChips(); });
}

// Each input aims at something that would change a writable edit: another radio button, the chosen
// chip, another chip, and Space on a focused button.
TEST_P(SingleSelectionEditPageTest, ReadOnlyRadioButtonsAndChipsKeepTheirChoiceAgainstTapsAndKeys) {
    ShowPageWithMenus(ReadOnlyGenerator, {}, u"singleSelectionEdit:followUp"_s);
    ASSERT_TRUE(window.IsShown(u"radioButtons"_s, window.Find(u"singleSelectionEdit:outcome"_s)));
    ASSERT_TRUE(window.IsShown(u"chips"_s, window.Find(u"singleSelectionEdit:followUp"_s)));
    window.Click(Part(u"outcome"_s, u"no"_s));
    window.Click(Part(u"followUp"_s, u"call"_s)); // would clear the chip
    Touch(Part(u"followUp"_s, u"visit"_s));
    Part(u"outcome"_s, u"partly"_s)->forceActiveFocus(Qt::TabFocusReason);
    window.PressKey(Qt::Key_Space);
    // There is no commit to wait for here, so queued work runs first. Otherwise a late commit
    // would go unnoticed.
    RunQueuedWork();
    EXPECT_TRUE(Committed().isEmpty());
    EXPECT_EQ(window.TextOf(Part(u"outcome"_s, u"selectedOptionId"_s)), u"done"_s);
    EXPECT_EQ(window.TextOf(Part(u"followUp"_s, u"selectedOptionId"_s)), u"call"_s);
}

// Only the choices of `f8` and `f9` may commit. The single comparison with those two values also
// proves that Escape and the press beside the list committed nothing.
TEST_P(SingleSelectionEditPageTest, TheDropdownOpensUnderItsFrameAtTheChoiceAndClosesOnEscapeABesidePressOrTab) {
    Show();
    EXPECT_TRUE(window.IsShown(u"dropdownInput"_s, Part(u"fault"_s, u"dropdown"_s))) << "nine options";
    EXPECT_EQ(window.TextOf(Part(u"fault"_s, u"selectedOptionCaption"_s)), u"Fault 7"_s);
    window.Click(Part(u"fault"_s, u"selectedOptionCaption"_s));
    QQuickItem* list = window.Find(u"dropdownMenuItems"_s);
    const QRectF frame = window.BoundsOf(Part(u"fault"_s, u"editBorder"_s));
    EXPECT_NEAR(window.BoundsOf(window.Find(u"dropdownPanel"_s)).top(), frame.bottom(), 12) << "under its frame";
    // The list has to open scrolled to the current value 7, so the row `f7` must overlap the
    // visible area of the list.
    EXPECT_TRUE(window.BoundsOf(window.Find(u"f7"_s, list)).intersects(window.BoundsOf(list))) << "at the choice";
    // The rows fade to the colours of a new theme.
    window.SaveInBothThemes(u"edits/selection_dropdown_open_"_s + Name(), [&] {
        QQuickItem* chosen = window.Find(u"f7"_s, window.Find(u"dropdownMenuItems"_s));
        WaitUntil([&] { return chosen->property("currentBackgroundColor") == chosen->property("restColor"); });
    });
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone(u"dropdownMenuItems"_s);

    // A press beside it closes it and chooses nothing; a press on a row chooses.
    window.Click(Part(u"fault"_s, u"selectedOptionCaption"_s));
    // The result is not used. The call makes sure the list was there, since waiting for it to be
    // gone would also succeed if it had never opened.
    window.Find(u"dropdownMenuItems"_s);
    // The caption of another edit is no option, so this press has nothing of its own to commit.
    window.Click(Part(u"outcome"_s, u"caption"_s));
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    window.Click(Part(u"fault"_s, u"selectedOptionCaption"_s));
    window.Click(window.Find(u"f8"_s, window.Find(u"dropdownMenuItems"_s)));
    window.WaitUntilGone(u"dropdownMenuItems"_s);

    // The keyboard: Space opens, the arrows move, Enter chooses.
    window.PressKey(Qt::Key_Space);
    window.Find(u"dropdownMenuItems"_s);
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Return);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(Committed(), QStringList({u"8/user"_s, u"9/user"_s}));
    EXPECT_EQ(window.TextOf(Part(u"fault"_s, u"selectedOptionCaption"_s)), u"Fault 9"_s);
    // Tab away closes it without a choice: it would lie over the field that takes the keys next.
    window.PressKey(Qt::Key_Space);
    window.Find(u"dropdownMenuItems"_s);
    // Shift+Tab goes backwards, to the checkbox that stands before the dropdown on the page.
    window.PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    EXPECT_TRUE(Part(u"present"_s, u"checkbox"_s)->hasActiveFocus());
    EXPECT_EQ(Committed().size(), 2);

    // A navigation closes the list without the edit asking; the next tap opens it all the same.
    window.Click(Part(u"fault"_s, u"selectedOptionCaption"_s));
    window.Find(u"dropdownMenuItems"_s);
    // Raised by hand without a real change of page, so the same edit is still there for the next
    // click.
    navigation->NavigationStarted.Raise();
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    window.Click(Part(u"fault"_s, u"selectedOptionCaption"_s));
    window.Find(u"dropdownMenuItems"_s);
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    SaveInBothThemes(u"selection_dropdown_"_s + Name());
}

TEST_P(SingleSelectionEditPageTest, AFingerChoosesAndARunThatDropsTheChoiceOrLocksTheCheckboxIsHeard) {
    // The generator reads `round`, so the variable must exist before the page is shown.
    data.Js.Load(u"var round = 0;"_s);
    ShowPageWithMenus(RerenderGenerator, {}, u"singleSelectionEdit:present"_s);
    // The initial value 7 is not among the options 1 to 3: the edit shows the bare value as its
    // caption and `[-]` as its id, and commits nothing.
    EXPECT_EQ(window.TextOf(Part(u"priority"_s, u"selectedOptionCaption"_s)), u"7"_s);
    EXPECT_EQ(window.TextOf(Part(u"priority"_s, u"selectedOptionId"_s)), u"[-]"_s);
    // Two options would fit radio buttons, but the caption "Seal worn at the pump end" is too long
    // for them, so its length decides the form.
    EXPECT_TRUE(window.IsShown(u"dropdownInput"_s, window.Find(u"singleSelectionEdit:cause"_s))) << "25 characters";
    EXPECT_TRUE(Committed().isEmpty()) << "an initial value that no option has";

    Touch(Part(u"priority"_s, u"selectedOptionCaption"_s));
    Touch(window.Find(u"p3"_s, window.Find(u"dropdownMenuItems"_s)));
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    Touch(Part(u"present"_s, u"checkboxControl"_s));
    Touch(Part(u"present"_s, u"checkboxControl"_s));
    WaitUntil([&] { return Committed().size() == 3; });
    // Unticking commits null here because the second option's value is null; on the other page it
    // is false.
    EXPECT_EQ(Committed(), QStringList({u"3/user"_s, u"true/user"_s, u"null/user"_s}));

    // Must come before the update, which runs the generator again. The options are then 1 and 2,
    // so the chosen 3 is dropped.
    data.Js.Load(u"round = 1;"_s);
    host->UpdatePage(u"test"_s);
    WaitUntil([&] { return !views->Snackbars.isEmpty(); });
    EXPECT_EQ(views->Snackbars, QStringList({u"The selection of \"Priority\" was reset because it is no longer in the "
                                             "list of valid options"_s}));
    // The taps below prove something only once the checkbox is locked; before that they would
    // still toggle it.
    WaitUntil([&] { return !window.Property(Part(u"present"_s, u"checkbox"_s), u"enabled"_s).toBool(); });
    Touch(Part(u"present"_s, u"checkboxControl"_s));
    window.Click(Part(u"present"_s, u"checkboxControl"_s));
    RunQueuedWork();
    // The count also shows that resetting the priority was not recorded as a commit.
    EXPECT_EQ(Committed().size(), 3) << "a read-only checkbox ignores taps";
    EXPECT_FALSE(window.Property(Part(u"present"_s, u"checkbox"_s), u"checked"_s).toBool());
    SaveInBothThemes(u"selection_rerendered_"_s + Name());
}

// The priority's open list covers the checkbox below it. A pick there must not reach the checkbox
// as well, whether the list closes on press or on release.
TEST_P(SingleSelectionEditPageTest, AChoiceInAListOverTheCheckboxLeavesItAloneAndTabGoesOnFromTheDropdown) {
    data.Js.Load(u"var round = 0;"_s);
    ShowPageWithMenus(RerenderGenerator, {}, u"singleSelectionEdit:present"_s);
    QQuickItem* const checkbox = Part(u"present"_s, u"checkboxControl"_s);
    const auto open = [&] {
        window.Click(Part(u"priority"_s, u"selectedOptionCaption"_s));
        return window.Find(u"dropdownMenuItems"_s);
    };
    // The row that lies over the checkbox.
    const auto rowOverCheckbox = [&](QQuickItem* list) -> QQuickItem* {
        for (const char* id : {"p1", "p2", "p3"})
            if (QQuickItem* row = window.Find(QString::fromLatin1(id), list);
                window.BoundsOf(row).contains(window.BoundsOf(checkbox).center()))
                return row;
        return nullptr;
    };
    const struct {
        const char* how;
        std::function<void(QQuickItem*)> pick;
    } picks[] = {
        {"mouse", [&](QQuickItem* row) { window.Click(row); }},
        {"finger", [&](QQuickItem* row) { Touch(row); }},
    };
    for (const auto& [how, pick] : picks) {
        SCOPED_TRACE(how);
        QQuickItem* const row = rowOverCheckbox(open());
        // Without a row over the checkbox the test would prove nothing, so it stops here.
        ASSERT_NE(row, nullptr);
        // Copied before the pick, because the row may be gone once the list closes.
        const QString chosen = row->objectName();
        pick(row);
        window.WaitUntilGone(u"dropdownMenuItems"_s);
        WaitUntil([&] { return !Committed().isEmpty(); });
        // Gives a tap that went through to the checkbox time to commit. It would add a second
        // entry to the list.
        window.Settle();
        // The row's name without its first letter is the value: `p2` gives `2/user`.
        EXPECT_EQ(Committed(), QStringList{chosen.mid(1) + u"/user"_s}) << "the checkbox beneath stays as it was";
        data.Js.Load(u"committed = [];"_s);
        // The choice was made elsewhere each time: the next one is a change too.
        window.Click(Part(u"priority"_s, u"selectedOptionCaption"_s));
        // If `p2` was picked, this chooses `p1`, so picking `p2` again with the finger counts as a
        // change and commits.
        window.Click(window.Find(chosen == u"p1"_s ? u"p2"_s : u"p1"_s, window.Find(u"dropdownMenuItems"_s)));
        window.WaitUntilGone(u"dropdownMenuItems"_s);
        // Waits before the list is emptied, or this commit could arrive late and be counted in the
        // next pass.
        WaitUntil([&] { return !Committed().isEmpty(); });
        data.Js.Load(u"committed = [];"_s);
    }

    // After a choice by the keyboard, Tab goes on to the checkbox and does not open the list again.
    Part(u"priority"_s, u"dropdownInput"_s)->forceActiveFocus(Qt::TabFocusReason);
    window.PressKey(Qt::Key_Space);
    window.Find(u"dropdownMenuItems"_s);
    // The loop leaves priority 1 or 2 chosen, so there is always a row further down and Return
    // makes a real change.
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Return);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return !Committed().isEmpty(); });
    window.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(Part(u"present"_s, u"checkbox"_s)->hasActiveFocus())
        << window.Window().activeFocusItem()->objectName().toStdString();
    // A list that opened again with a delay would be missed without this pause.
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
}

// Both forms have the same height, but the phone is less than half as wide, which puts the
// wrapping chips and the lists to the test in a narrow layout.
INSTANTIATE_TEST_SUITE_P(Forms, SingleSelectionEditPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 900}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
