/*
 * Drives numeric and duration edits on a scripted page through real clicks and keys, then checks
 * the text shown, the state of the step buttons and the values committed. A test first shows a
 * page, then types or steps, and ends the edit by leaving it or through its toolbar. Commits reach
 * the tests as strings of value and origin, such as "0.3/user", in one list that grows over the
 * test. Two derived fixtures run the same form in German and in a phone-sized window.
 */
#include "support/culture/ScopedCulture.h"
#include "ui/edits/page/EditPageTest.h"

namespace Korvid {
namespace {

/// A quantity in tenths that may be empty and is shown with its unit, a price between -10 and 100, a travel time in
/// steps of five minutes, and a read-only count.
constexpr char FormGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'numericEdit', id: 'quantity', props: { caption: 'Quantity', value: 0, stepValue: 0.1,
          maxNumberOfDecimalDigits: 1, minValue: 0, maxValue: 10, isNullAllowed: true, valueCommitted: record,
          formatInput: (value, formatted) => formatted + ' pcs' } },
        { type: 'numericEdit', id: 'price', props: { caption: 'Price per hour', value: 12.5, minValue: -10,
          maxValue: 100, maxNumberOfDecimalDigits: 2, assistiveText: 'In euros', valueCommitted: record } },
        { type: 'durationEdit', id: 'travel', props: { caption: 'Travel time', value: 90, stepValue: 5,
          valueCommitted: record } },
        { type: 'numericEdit', id: 'count', props: { caption: 'Parts counted', value: 4, readOnly: true } },
    ]
})))";

/// Numeric and duration edits on a script page, in the culture that the test chooses.
class NumericEditPageTest : public EditPageTest {
protected:
    // The base is constructed before the culture member, so the culture is set after the base's
    // own setup but before a test body shows its page. On destruction the culture goes first.
    explicit NumericEditPageTest(const QString& language = u"en-US"_s, const TestWindowOptions& options = {})
        : EditPageTest(options), culture(language) {}

    void Show() { ShowPage(FormGenerator, {}, u"numericEdit:count"_s); }

    /// A part of an edit, such as Part(u"numericEdit:price", u"assistiveText").
    QQuickItem* Part(const QString& edit, const QString& id) { return window.Find(id, window.Find(edit)); }
    // The input inside an edit carries the name of the edit's type, so the prefix of the edit's id
    // picks it. Whatever does not start with "duration" is looked up as a numeric edit.
    QQuickItem* Input(const QString& edit) {
        return Part(edit, edit.startsWith(u"duration") ? u"durationEdit"_s : u"numericEdit"_s);
    }
    // The text depends on whether the edit is in progress: at rest it is formatted, such as "1,5
    // pcs", while typing it is bare, such as "1,5".
    QString TextOf(const QString& edit) { return Input(edit)->property("text").toString(); }

    /// Focuses the edit's input and types over its text.
    void TypeInto(const QString& edit, const QString& text) {
        window.Click(Input(edit));
        // Selecting everything makes the typed text replace the old number instead of being
        // inserted into it.
        window.PressKey(Qt::Key_A, Qt::ControlModifier);
        window.Type(text);
    }

    ScopedCulture culture;
};

// Adding 0.1 three times in binary floating point gives 0.30000000000000004, so the exact "0.3" in
// the commit shows that steps leave no rounding residue.
TEST_F(NumericEditPageTest, ThreeStepsOfATenthGiveExactlyThreeTenthsInOneCommit) {
    Show();
    WaitUntil([&] { return TextOf(u"numericEdit:quantity"_s) == "0.0 pcs"; });
    QQuickItem* plus = Part(u"numericEdit:quantity"_s, u"plus"_s);
    EXPECT_FALSE(Part(u"numericEdit:quantity"_s, u"minus"_s)->property("canExecute").toBool()) << "at the minimum";
    for (int click = 0; click < 3; ++click)
        window.Click(plus);
    WaitUntil([&] { return TextOf(u"numericEdit:quantity"_s) == "0.3 pcs"; });
    WaitUntil([&] { return !Committed().isEmpty(); });
    // The wait above ends at the first commit. Running what is still queued lets a second one
    // arrive, so that the comparison with a single entry means something.
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList({u"0.3/user"_s}));
    EXPECT_TRUE(Part(u"numericEdit:quantity"_s, u"minus"_s)->property("canExecute").toBool());

    // A read-only edit offers neither button.
    EXPECT_FALSE(Part(u"numericEdit:count"_s, u"plus"_s)->property("canExecute").toBool());
    EXPECT_FALSE(Part(u"numericEdit:count"_s, u"minus"_s)->property("canExecute").toBool());
    SaveInBothThemes(u"numeric_edits"_s);
}

TEST_F(NumericEditPageTest, AValueOverTheMaximumShowsItAndIsNeverCommitted) {
    Show();
    TypeInto(u"numericEdit:price"_s, u"150"_s);
    WaitUntil([&] {
        // The limit is written with the edit's own two decimal digits, hence 100.00 for a maxValue
        // of 100.
        return window.TextOf(Part(u"numericEdit:price"_s, u"assistiveText"_s)) == "The maximum value is 100.00";
    });
    EXPECT_FALSE(Part(u"numericEdit:price"_s, u"plus"_s)->property("canExecute").toBool());
    SaveInBothThemes(u"numeric_edit_over_maximum"_s);
    // Clicking another edit takes the focus from the price, which is the moment when a valid
    // number would be committed.
    window.Click(Input(u"numericEdit:quantity"_s));
    RunQueuedWork();
    // An empty list proves something only after the queued work has run.
    EXPECT_EQ(Committed(), QStringList());

    // Within the bounds again, leaving commits the number.
    TypeInto(u"numericEdit:price"_s, u"99.5"_s);
    WaitUntil([&] { return window.TextOf(Part(u"numericEdit:price"_s, u"assistiveText"_s)) == "In euros"; });
    window.Click(Input(u"numericEdit:quantity"_s));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"99.5/user"_s}));
    // The commit carries the plain number 99.5, while the edit at rest pads it to two digits.
    EXPECT_EQ(TextOf(u"numericEdit:price"_s), "99.50");
}

TEST_F(NumericEditPageTest, TheToolbarsSignButtonTurnsTheTypedNumberNegative) {
    Show();
    TypeInto(u"numericEdit:price"_s, u"7"_s);
    // The toolbar's button must lie within the window before it is clicked, otherwise the click
    // could miss it.
    WaitUntil([&] { return window.BoundsOf("toggle").bottom() <= window.Window().height(); });
    window.Click("toggle");
    WaitUntil([&] { return TextOf(u"numericEdit:price"_s) == "-7"; });
    window.Click("done");
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"-7/user"_s}));
}

TEST_F(NumericEditPageTest, TabFromTheNumberReachesTheToolbarWhoseSignButtonWorksBeforeLeavingCommits) {
    Show();
    TypeInto(u"numericEdit:price"_s, u"7"_s);
    WaitUntil([&] { return window.BoundsOf("toggle").bottom() <= window.Window().height(); });
    QQuickItem* toolbar = window.Find(u"editToolbar"_s);
    // The first Tab is pressed unconditionally, so the item that has the focus at the start never
    // counts as reached. Up to eight more follow, and the last focused item is returned even if
    // the condition was never met, so the caller has to check it.
    const auto tabUntil = [&](const std::function<bool(QQuickItem*)>& reached) {
        window.PressKey(Qt::Key_Tab);
        for (int presses = 0; presses < 8 && !reached(window.Window().activeFocusItem()); ++presses)
            window.PressKey(Qt::Key_Tab);
        return window.Window().activeFocusItem();
    };
    ASSERT_EQ(tabUntil([](QQuickItem* item) { return item->objectName() == u"toggle"_s; })->objectName(), "toggle");
    window.PressKey(Qt::Key_Space);
    // Only the beginning is compared, so both a bare "-7" and a padded "-7.00" pass.
    WaitUntil([&] { return TextOf(u"numericEdit:price"_s).startsWith(u"-7"_s); });
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList()) << "the edit goes on while the keyboard is on its toolbar";
    EXPECT_EQ(window.Window().activeFocusItem(), Input(u"numericEdit:price"_s)) << "the sign hands the keys back";

    // The focus is back in the input, which is itself outside the toolbar. The unconditional first
    // Tab keeps the search from ending right there.
    EXPECT_FALSE(toolbar->isAncestorOf(tabUntil([&](QQuickItem* item) { return !toolbar->isAncestorOf(item); })));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"-7/user"_s}));
}

TEST_F(NumericEditPageTest, ClearEmptiesAnEditThatMayBeEmptyAndCancelBringsTheNumberBack) {
    Show();
    window.Click(Input(u"numericEdit:quantity"_s));
    WaitUntil([&] { return window.BoundsOf("clear").bottom() <= window.Window().height(); });
    window.Click("clear");
    WaitUntil([&] { return TextOf(u"numericEdit:quantity"_s).isEmpty(); });
    window.Click("cancel");
    WaitUntil([&] { return TextOf(u"numericEdit:quantity"_s) == "0.0 pcs"; });
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList());

    // Cancel ended the edit, so it is opened again and its toolbar awaited anew.
    window.Click(Input(u"numericEdit:quantity"_s));
    WaitUntil([&] { return window.BoundsOf("clear").bottom() <= window.Window().height(); });
    window.Click("clear");
    window.Click("done");
    WaitUntil([&] { return !Committed().isEmpty(); });
    // An emptied edit commits null, which differs from the 0 it held before.
    EXPECT_EQ(Committed(), QStringList({u"null/user"_s}));
    // No " pcs" is left standing alone when there is no number.
    EXPECT_EQ(TextOf(u"numericEdit:quantity"_s), "");
}

// A step moves no focus: the button that the keys pressed says the value that it reached, and neither says anything
// of what is typed.
TEST_F(NumericEditPageTest, AStepFromTheKeysIsAnnouncedWithTheValueThatItReached) {
    Show();
    QQuickItem* minus = Part(u"durationEdit:travel"_s, u"minus"_s);
    QQuickItem* plus = Part(u"durationEdit:travel"_s, u"plus"_s);
    plus->forceActiveFocus(Qt::TabFocusReason);
    window.PressKey(Qt::Key_Space);
    // One step adds five minutes: 90 + 5 = 95, shown as 01:35.
    WaitUntil([&] { return TextOf(u"durationEdit:travel"_s) == "01:35"; });
    EXPECT_EQ(plus->property("accessibleAnnouncement").toString(), u"01:35"_s);
    EXPECT_EQ(minus->property("accessibleAnnouncement").toString(), u""_s);
    window.PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(minus->hasActiveFocus());
    window.PressKey(Qt::Key_Space);
    WaitUntil([&] { return TextOf(u"durationEdit:travel"_s) == "01:30"; });
    EXPECT_EQ(minus->property("accessibleAnnouncement").toString(), u"01:30"_s);
    // The plus button said 01:35 before. Its text must be gone once the other button steps, or
    // both would hold an announcement.
    EXPECT_EQ(plus->property("accessibleAnnouncement").toString(), u""_s);

    TypeInto(u"durationEdit:travel"_s, u"0245"_s);
    EXPECT_EQ(minus->property("accessibleAnnouncement").toString(), u""_s);
}

// Typed digits fill the hours and minutes from the right: 0245 reads as 02:45 and commits 2 * 60 +
// 45 = 165, and 175 reads as 01:75.
TEST_F(NumericEditPageTest, ADurationTypedInHoursAndMinutesCommitsItsMinutes) {
    Show();
    EXPECT_EQ(TextOf(u"durationEdit:travel"_s), "01:30");
    TypeInto(u"durationEdit:travel"_s, u"0245"_s);
    EXPECT_EQ(TextOf(u"durationEdit:travel"_s), "02:45");
    window.Click(Input(u"numericEdit:quantity"_s));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"165/user"_s}));
    EXPECT_EQ(TextOf(u"durationEdit:travel"_s), "02:45");

    // 01:75 may still become a duration while typing; left so, it is none, and nothing is committed.
    TypeInto(u"durationEdit:travel"_s, u"175"_s);
    EXPECT_EQ(window.TextOf(Part(u"durationEdit:travel"_s, u"assistiveText"_s)).trimmed(), "");
    window.Click(Input(u"numericEdit:quantity"_s));
    WaitUntil([&] {
        return window.TextOf(Part(u"durationEdit:travel"_s, u"assistiveText"_s)) == "Please specify a valid duration";
    });
    EXPECT_EQ(TextOf(u"durationEdit:travel"_s), "01:75") << "as typed";
    SaveInBothThemes(u"duration_edit_not_a_duration"_s);
    EXPECT_FALSE(Part(u"durationEdit:travel"_s, u"plus"_s)->property("canExecute").toBool());
    // The list still holds the earlier commit alone, so the invalid entry added nothing.
    EXPECT_EQ(Committed(), QStringList({u"165/user"_s}));
}

/// Durations far beyond a day and beyond what a machine integer holds, and one beyond a decimal.
constexpr char LongDurations[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'durationEdit', id: 'years', props: { caption: 'Years', value: 3000000000, stepValue: 5,
          valueCommitted: record } },
        { type: 'durationEdit', id: 'huge', props: { caption: 'Huge', value: 1e19, stepValue: 5 } },
        { type: 'durationEdit', id: 'beyond', props: { caption: 'Beyond', value: 1e30, stepValue: 5 } },
    ]
})))";

// A day has 1440 minutes: 3000000000 is 2083333 days and 480 minutes, hence 08:00, and 1e19 leaves
// 640 minutes, hence 10:40. The first exceeds a signed 32-bit integer, the second a signed 64-bit
// one.
TEST_F(NumericEditPageTest, ADurationBeyondAnyIntegerShowsInDaysAndStaysEditable) {
    // The page is awaited by "huge" and not by the last edit, because "beyond" shows an error in
    // place of its value.
    ShowPage(LongDurations, {}, u"durationEdit:huge"_s);
    EXPECT_EQ(TextOf(u"durationEdit:years"_s), "2083333d 08:00");
    EXPECT_EQ(TextOf(u"durationEdit:huge"_s), "6944444444444444d 10:40");
    // Beyond the edit's bounds neither button steps, as for any value above a day.
    EXPECT_FALSE(Part(u"durationEdit:years"_s, u"minus"_s)->property("canExecute").toBool());
    EXPECT_FALSE(Part(u"durationEdit:years"_s, u"plus"_s)->property("canExecute").toBool());
    SaveInBothThemes(u"duration_edits_beyond_a_day"_s);

    TypeInto(u"durationEdit:years"_s, u"0130"_s);
    window.Click(Input(u"durationEdit:huge"_s));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"90/user"_s}));
    // At 90 minutes the value is within the bounds again, so stepping comes back.
    EXPECT_TRUE(Part(u"durationEdit:years"_s, u"minus"_s)->property("canExecute").toBool());

    // A number that no decimal holds is refused by name, on that edit's card alone.
    EXPECT_THAT(window.TextOf("errorMessage").toStdString(),
                testing::HasSubstr("The option 'value' of 'durationEdit' must be a number of minutes"));
}

class GermanNumericEditPageTest : public NumericEditPageTest {
protected:
    GermanNumericEditPageTest() : NumericEditPageTest(u"de-DE"_s) {}
};

TEST_F(GermanNumericEditPageTest, APointTypedInGermanShowsAsAComma) {
    Show();
    TypeInto(u"numericEdit:quantity"_s, u"1.5"_s);
    EXPECT_EQ(TextOf(u"numericEdit:quantity"_s), "1,5");
    window.Click(Input(u"numericEdit:price"_s));
    WaitUntil([&] { return !Committed().isEmpty(); });
    // The culture changes only what is shown: the committed number keeps its point.
    EXPECT_EQ(Committed(), QStringList({u"1.5/user"_s}));
    WaitUntil([&] { return TextOf(u"numericEdit:quantity"_s) == "1,5 pcs"; });
    EXPECT_EQ(TextOf(u"numericEdit:price"_s), "12,50");
}

class PhoneNumericEditPageTest : public NumericEditPageTest {
protected:
    PhoneNumericEditPageTest() : NumericEditPageTest(u"en-US"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

// From left to right the input, minus and plus must follow without overlap: the input ends before
// minus begins, and plus ends within the window's 390 units.
TEST_F(PhoneNumericEditPageTest, TheButtonsFitBesideTheNumberOnAPhone) {
    Show();
    const QRectF plus = window.BoundsOf(Part(u"numericEdit:price"_s, u"plus"_s));
    const QRectF input = window.BoundsOf(Input(u"numericEdit:price"_s));
    EXPECT_LE(plus.right(), window.Window().width());
    EXPECT_LE(input.right(), window.BoundsOf(Part(u"numericEdit:price"_s, u"minus"_s)).left());
    SaveInBothThemes(u"numeric_edits_phone"_s);
}

} // namespace
} // namespace Korvid
