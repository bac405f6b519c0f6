/*
 * Drives date and date-time edits with clicks and keys, and compares what the page shows with what
 * reaches the script. Each test shows a form built by one of the generator scripts, finds parts by
 * id inside the edit concerned, and reads the commits back as text. Typed text commits when the
 * edit is left or Return is pressed, a picked day at once. Commits arrive later, so tests wait for
 * an expected one and run the queued work before stating that there is none. The phone fixture
 * puts the same forms on a narrow screen.
 */
#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/date/DateEditViewModel.h"
#include "ui/edits/date/PickerEditScreens.h"
#include "ui/edits/page/EditPageTest.h"

namespace Korvid {

namespace {

/// A due date that may be empty, a signing date that cannot be changed, and a note to move on to.
constexpr char FormGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'dateEdit', id: 'due', props: { caption: 'Due date', isNullAllowed: true, valueCommitted: record,
          assistiveText: 'When the customer expects us' } },
        { type: 'dateEdit', id: 'signed', props: { caption: 'Signed on', value: moment('2024-02-20T09:00:00Z'),
          readOnly: true } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// A visit that may not have been planned yet, with times in steps of a quarter of an hour.
constexpr char VisitGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'timeEdit', id: 'visit', props: { isNullAllowed: true, stepValue: 15, valueCommitted: record,
          captions: { date: 'Visit on', time: 'At' }, assistiveText: 'When the technician arrives' } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// A due date, and a stamp whose value was written as Date.now(), a number.
constexpr char MistypedGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'dateEdit', id: 'due', props: { caption: 'Due date', value: '2024-03-12', valueCommitted: record } },
        { type: 'dateEdit', id: 'stamped', props: { caption: 'Stamped on', value: Date.now() } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// A due date that may be empty and a start that may not, both given.
constexpr char GivenDatesGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'dateEdit', id: 'due', props: { caption: 'Due date', isNullAllowed: true, value: '2024-03-12',
          valueCommitted: record } },
        { type: 'dateEdit', id: 'start', props: { caption: 'Start', value: '2024-03-01', valueCommitted: record } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// Date edits on a script page in the real window, in Berlin with German formats. Scripts record the ISO text of each
/// committed date in `committed`.
class DateEditPageTest : public EditPageTest {
protected:
    // The script expression turns a committed value into the text that Committed() returns. It
    // tests for null first because a cleared date commits null, which has no toISOString.
    explicit DateEditPageTest(const TestWindowOptions& options = {})
        : EditPageTest(options, u"(value ? value.toISOString() : 'null')"_s) {}

    // The generators here each contain a text edit, and its appearance is taken as the sign that
    // the form is built. A generator without one would leave this waiting in vain.
    void Show(const char* generator = FormGenerator) {
        ShowPage(generator, {}, u"dateEditor"_s);
        WaitUntil([&] { return window.IsShown(u"textEdit"_s); });
    }

    // Searches inside the due edit because other date edits on the page use the same part ids. It
    // needs a page with a date edit 'due'; the tests of the visit form search inside
    // 'timeEdit:visit' instead.
    QQuickItem* DuePart(const QString& id) { return window.Find(id, window.Find(u"dateEdit:due"_s)); }
    QQuickItem* Due() { return DuePart(u"dateEditor"_s); }
    QString DueText() { return Due()->property("text").toString(); }

    // Hides the base method of the same name, so pictures taken by these tests wait until the
    // captions have stopped moving and do not catch them halfway.
    void SaveInBothThemes(const QString& name) {
        WaitForCaptionsAtRest(window.Find(u"editBorder"_s));
        EditPageTest::SaveInBothThemes(name);
    }

    // Today is 2 March 2024, 10:05 in Berlin, which decides the month an empty date's calendar
    // opens at. Clock and culture are set after the base class is constructed but before a test
    // calls Show, so the forms are built under them.
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z", "Europe/Berlin")};
    ScopedCulture culture{u"de-DE"_s};
};

TEST_F(DateEditPageTest, TypedDigitsBecomeTheRegionsDateAndLeavingCommitsMidnightInUtc) {
    Show();
    EXPECT_EQ(DueText(), "");
    EXPECT_EQ(window.TextOf(window.Find(u"currentInput"_s, window.Find(u"dateEdit:signed"_s))), "20.02.2024");

    window.Click(Due());
    // Without the focus the digits below would go elsewhere, and the later checks would fail for a
    // misleading reason.
    ASSERT_TRUE(Due()->hasActiveFocus());
    EXPECT_EQ(Due()->property("placeholderText").toString(), "dd.MM.yyyy") << "the format, only while focused";
    // Only digits are typed; the edit puts in the dots of the German pattern itself.
    window.Type(u"12032024"_s);
    EXPECT_EQ(DueText(), "12.03.2024");
    EXPECT_EQ(Committed(), QStringList()) << "typing commits nothing";
    SaveInBothThemes(u"date_edit_typed"_s);

    window.TabAway();
    WaitUntil([&] { return Committed().size() == 1; });
    // 12 March begins in Berlin at 00:00+01:00, which is 23:00 UTC on the 11th.
    EXPECT_EQ(Committed(), QStringList({u"2024-03-11T23:00:00.000Z/user"_s}));
    EXPECT_EQ(DueText(), "12.03.2024");
    EXPECT_EQ(Due()->property("placeholderText").toString(), "");
}

TEST_F(DateEditPageTest, TextThatIsNoDateShowsTheFormatAndCommitsNothing) {
    Show();
    window.Click(Due());
    // Day and month without a year are not completed to a date.
    window.Type(u"1203"_s);
    // The format takes the place of the edit's own assistive text while the edit still has the
    // focus, so the user need not leave it to learn of the fault.
    WaitUntil([&] { return window.TextOf(DuePart(u"assistiveText"_s)) == "Eingabeformat dd.MM.yyyy"; });
    window.TabAway();
    // Gives a mistaken commit the chance to arrive; without it the empty list would prove nothing.
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList());
    EXPECT_EQ(window.TextOf(DuePart(u"assistiveText"_s)), "Eingabeformat dd.MM.yyyy") << "the fault stays on show";
    SaveInBothThemes(u"date_edit_invalid"_s);
}

// A number for a day once started the edit empty, so that a required date saved null: it is refused on that edit's
// card, in words that name the edit and the value.
TEST_F(DateEditPageTest, ClearEmptiesADateThatMayBeEmptyAndARequiredOneOffersNone) {
    Show(GivenDatesGenerator);
    EXPECT_EQ(DueText(), "12.03.2024");
    window.Click(Due());
    // Being shown is not enough: the button must also lie wholly inside the window, or the click
    // could land outside it.
    WaitUntil(
        [&] { return window.IsShown(u"clear"_s) && window.BoundsOf("clear").bottom() <= window.Window().height(); });
    window.Click(u"clear"_s);
    EXPECT_EQ(DueText(), "");
    EXPECT_EQ(Committed(), QStringList()) << "leaving commits";
    // Moving to the note takes the focus from the due date, and that commits the null.
    window.Click(window.Find(u"textEdit"_s));
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(Committed(), QStringList({u"null/user"_s}));

    window.Click(window.Find(u"dateEditor"_s, window.Find(u"dateEdit:start"_s)));
    // The 'done' button shows that the buttons for this edit have appeared. Before that, a missing
    // 'clear' would say nothing about a required date.
    WaitUntil([&] { return window.IsShown(u"done"_s); });
    EXPECT_FALSE(window.IsShown(u"clear"_s));
}

TEST_F(DateEditPageTest, AValueThatIsNoDateIsRefusedOnTheEditsCard) {
    Show(MistypedGenerator);
    // One refused edit does not take the form down: the due date beside it still shows its value,
    // which was given as ISO text.
    EXPECT_EQ(DueText(), "12.03.2024");
    // The number comes from Date.now(), so the pattern accepts any digits. MatchesRegex compares
    // the whole text, so words added before or after would fail too.
    EXPECT_THAT(window.TextOf("errorMessage").toStdString(),
                testing::MatchesRegex("The option 'value' of 'dateEdit' must be a Date or an ISO 8601 text; it is "
                                      "the number [0-9]+\\."));
    SaveInBothThemes(u"date_edit_refused_value"_s);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(DateEditPageTest, APickedDayIsCommittedAtOnceAndAReadOnlyDatesCalendarOpensNothing) {
    Show();
    window.Click(DuePart(u"openDatePicker"_s));
    WaitUntil([&] { return window.IsShown(u"calendarCells"_s); });
    WaitForPickerOpened(DuePart(u"datePicker"_s));
    EXPECT_EQ(window.TextOf(u"calendarTitle"_s), "März 2024") << "an empty date opens at today";
    SaveInBothThemes(u"date_edit_calendar"_s);
    // Calendar cells have the ISO text of their day as id. No Tab or Return follows, because
    // picking commits by itself: midnight of 14 March at +01:00 is 23:00 UTC on the 13th.
    window.Click(u"2024-03-14"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(Committed(), QStringList({u"2024-03-13T23:00:00.000Z/user"_s}));
    EXPECT_EQ(DueText(), "14.03.2024");

    // The calendar's earliest day stands for no choice.
    DuePart(u"datePicker"_s)->setProperty("minimumDate", u"2024-03-01"_s);
    window.Click(DuePart(u"openDatePicker"_s));
    WaitUntil([&] { return window.IsShown(u"calendarCells"_s); });
    window.Click(u"2024-03-01"_s);
    // The click still closes the calendar, so the unchanged count below comes from a day that was
    // taken as no choice and not from a click that missed.
    window.WaitUntilGone(u"calendarCells"_s);
    RunQueuedWork();
    EXPECT_EQ(Committed().size(), 1);
    EXPECT_EQ(DueText(), "14.03.2024");

    // The calendar opens at the chosen day, and Escape leaves it unchanged.
    window.Click(DuePart(u"openDatePicker"_s));
    WaitUntil([&] { return window.IsShown(u"calendarCells"_s); });
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone(u"calendarCells"_s);
    // Still the one commit of 14 March: closing the calendar does not commit the shown day again.
    EXPECT_EQ(Committed().size(), 1);

    // A read-only date keeps the icon of its kind, which neither a click nor Tab reaches.
    QQuickItem* signedOn = window.Find(u"dateEdit:signed"_s);
    // The icon must be there for the click below to mean anything.
    ASSERT_TRUE(window.IsShown(u"openDatePicker"_s, signedOn));
    QQuickItem* inert = window.Find(u"openDatePicker"_s, signedOn);
    window.Click(inert);
    RunQueuedWork();
    EXPECT_FALSE(window.IsShown(u"calendarCells"_s));
    // Keeps Tab from stopping at a button that does nothing.
    EXPECT_FALSE(inert->activeFocusOnTab());
    EXPECT_EQ(inert->property("fillColor"), inert->property("svgFillColor")) << "not greyed out as a busy button is";
}

TEST_F(DateEditPageTest, ADateTimeCommitsTheLocalDayAndTimeInUtcAlignedToItsStep) {
    Show(VisitGenerator);
    QQuickItem* visit = window.Find(u"timeEdit:visit"_s);
    QQuickItem* day = window.Find(u"dateEditor"_s, visit);
    QQuickItem* time = window.Find(u"timeEditor"_s, visit);
    window.Click(day);
    window.Type(u"31032024"_s);
    // The focus moves from the day to the time inside one edit, so this does not count as leaving
    // it, and no commit is due while the time is empty.
    window.Click(time);
    window.Type(u"1430"_s);
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList()) << "the date alone is no instant";
    SaveInBothThemes(u"date_time_edit"_s);
    // Return commits while the focus stays in the edit.
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return Committed().size() == 1; });
    // On 31 March the clocks in Berlin go from +01:00 to +02:00 at 02:00, so 14:30 is 12:30 UTC.
    // The offset of that day's midnight would give 13:30.
    EXPECT_EQ(Committed(), QStringList({u"2024-03-31T12:30:00.000Z/user"_s})) << "summer time began that night";

    window.Click(time);
    // Selects the old time so that the digits replace it.
    window.PressKey(Qt::Key_A, Qt::ControlModifier);
    window.Type(u"1007"_s);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return Committed().size() == 2; });
    // 10:07 is 7 minutes past 10:00 and 8 short of 10:15, yet it moves up to 10:15 and not to the
    // nearer step. At +02:00 that is 08:15 UTC.
    EXPECT_EQ(Committed().last(), "2024-03-31T08:15:00.000Z/user");
    EXPECT_EQ(time->property("text").toString(), "10:15");
    // The single message belongs to 10:07, since 14:30 already lay on a quarter of an hour.
    EXPECT_EQ(views->Snackbars, QStringList({u"Die Uhrzeit wurde an die Schrittweite angepasst (15 Min.)"_s}));
    // An adjusted time is no fault, so the edit keeps its own assistive text and tells of the
    // change only in the snackbar.
    EXPECT_EQ(window.TextOf(window.Find(u"assistiveText"_s, visit)), "When the technician arrives");
}

TEST_F(DateEditPageTest, AVisitWithADayButNoTimeSaysWhatIsMissingAndMayBeEmptiedAgain) {
    Show(VisitGenerator);
    QQuickItem* visit = window.Find(u"timeEdit:visit"_s);
    QQuickItem* day = window.Find(u"dateEditor"_s, visit);
    window.Click(day);
    window.Type(u"31032024"_s);
    // The day is complete, so the message names the format of the half that is still missing. It
    // appears without the edit being left.
    WaitUntil([&] { return window.TextOf(window.Find(u"assistiveText"_s, visit)) == "Eingabeformat HH:mm"; });
    SaveInBothThemes(u"date_time_edit_half"_s);

    // Both halves empty is what a visit that may be unplanned allows.
    window.PressKey(Qt::Key_A, Qt::ControlModifier);
    window.PressKey(Qt::Key_Backspace);
    // With the day gone too, the edit is back to an allowed null, and its own text replaces the
    // message.
    WaitUntil([&] { return window.TextOf(window.Find(u"assistiveText"_s, visit)) == "When the technician arrives"; });
    // Return would commit a change, but null was the value before and is the value now.
    window.PressKey(Qt::Key_Return);
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList()) << "nothing was saved, so nothing has changed";
}

// Runs with a window 390 wide and the phone form factor; the clock, the culture and the helpers
// are those of the base fixture.
class DateEditPageOnAPhoneTest : public DateEditPageTest {
protected:
    DateEditPageOnAPhoneTest() : DateEditPageTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(DateEditPageOnAPhoneTest, FitsTheNarrowScreen) {
    Show();
    window.Click(Due());
    window.Type(u"01012025"_s);
    EXPECT_EQ(DueText(), "01.01.2025");
    const QRectF frame = window.BoundsOf(u"dateEdit:due"_s);
    // 390 is the width given to the window, so the edit must end inside it, and the calendar
    // button in turn inside the edit.
    EXPECT_LE(frame.right(), 390);
    EXPECT_LE(window.BoundsOf(DuePart(u"openDatePicker"_s)).right(), frame.right());
    SaveInBothThemes(u"date_edit_phone"_s);
}

TEST_F(DateEditPageOnAPhoneTest, ADateTimeSharesTheNarrowScreen) {
    Show(VisitGenerator);
    QQuickItem* visit = window.Find(u"timeEdit:visit"_s);
    window.Click(window.Find(u"timeEditor"_s, visit));
    // Filling in the time alone is enough here: the test measures the layout and looks at no
    // commit.
    window.Type(u"0930"_s);
    EXPECT_LE(window.BoundsOf(window.Find(u"openTimePicker"_s, visit)).right(), window.BoundsOf(visit).right());
    // The day's button ends before the time field begins, so the two halves stand side by side
    // without overlapping.
    EXPECT_LT(window.BoundsOf(window.Find(u"openDatePicker"_s, visit)).right(),
              window.BoundsOf(window.Find(u"timeEditor"_s, visit)).left());
    SaveInBothThemes(u"date_time_edit_phone"_s);
}

} // namespace
} // namespace Korvid

#include "DateEditPageTest.moc"
