/*
 * Shows the span edit on a form page made by a script, and checks what the user sees while typing,
 * leaving, saving and cancelling. Each test picks one of two page generators, whose props select
 * the variant, then types into the boxes by row and reads back their text, the snackbars and the
 * spans that the script's callback recorded. Typing already updates the other parts on the screen,
 * but a span is saved only once the input is left or confirmed, so the two are checked apart. The
 * boxes show Berlin time, the saved spans UTC.
 */
#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/date/PickerEditScreens.h"
#include "ui/edits/page/EditPageTest.h"
#include "ui/edits/timespan/TimeDurationEditViewModel.h"

namespace Korvid {
namespace {

/// The work on site, in quarters of an hour, with a note to move on to. The page's props may make it read-only, or
/// make it end before it starts.
constexpr char WorkGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'timeDurationEdit', id: 'work', props: { stepValue: 15, valueCommitted: recordSpan,
          assistiveText: 'Time on site', captions: { startTime: 'From', endTime: 'To' },
          value: { startTime: moment('2024-05-10T20:00:00Z'),
                   endTime: moment(props.backwards ? '2024-05-10T19:30:00Z' : '2024-05-10T21:00:00Z') },
          readOnly: props.readOnly } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// The same work as a script may give it: the start as ISO text, the end as a Date, both with seconds; or both the
/// same instant.
constexpr char PlainValuesGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'timeDurationEdit', id: 'work', props: { stepValue: 15, valueCommitted: recordSpan,
          value: { startTime: '2024-05-10T20:07:23.456Z',
                   endTime: props.equal ? '2024-05-10T20:07:23.456Z' : new Date('2024-05-10T21:37:23.456Z') } } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: '' } },
    ]
})))";

/// The time-span edit on a script page in the real window, in Berlin with German formats. Scripts record each committed
/// span in `committed` as "start..end minutes/source", the instants in UTC.
class TimeDurationEditPageTest : public EditPageTest {
protected:
    // The callback is loaded before a page is shown, as the generators name it in their props. The
    // options are passed on so that a derived fixture can choose another window.
    explicit TimeDurationEditPageTest(const TestWindowOptions& options = {}) : EditPageTest(options) {
        data.Js.Load(uR"(
            function recordSpan(value, source) {
                committed.push(value.startTime.toISOString() + '..' + value.endTime.toISOString() + ' '
                               + value.duration + '/' + source);
            })"_s);
    }

    // The note is the last element of the form; the span is then waited for by its own id, so that
    // a test can look for its parts at once.
    void Show(ValueMap props = {}) {
        ShowPage(WorkGenerator, std::move(props), u"textEdit"_s);
        WaitUntil([&] { return window.IsShown(u"timeDurationEdit:work"_s); });
    }

    /// An input of the span: "timeEditor" or "dateEditor" of "start" or "end", or "durationEdit" of "duration".
    QQuickItem* Part(const QString& row, const QString& id) {
        // Searches the row first and the input within it, because the start and the end have
        // inputs with the same names.
        return window.Find(id, window.Find(row, window.Find(u"timeDurationEdit:work"_s)));
    }
    QString TextOf(const QString& row, const QString& id) { return Part(row, id)->property("text").toString(); }
    /// The picker buttons shown within, in the order of the view, each marked when a read-only box leaves it inert.
    QString Pickers(QQuickItem* within) {
        // Time buttons come before date buttons whatever their place on the screen, which is why
        // AllInert lists two of each in that order.
        QStringList pickers;
        for (QQuickItem* item :
             window.FindAll(u"openTimePicker"_s, within) + window.FindAll(u"openDatePicker"_s, within))
            pickers << item->objectName() + (item->isEnabled() ? u""_s : u":inert"_s);
        return pickers.join(u' ');
    }
    static inline const QString AllInert =
        u"openTimePicker:inert openTimePicker:inert openDatePicker:inert openDatePicker:inert"_s;

    /// Replaces what the input shows by `text`, as a user would.
    void TypeInto(const QString& row, const QString& id, const QString& text) {
        // Selecting all first makes the typed text replace the old one. The input keeps the focus
        // and nothing is saved yet; a test goes on with Return or TabAway for that. Times are
        // typed as digits alone: "0700" gives 07:00.
        window.Click(Part(row, id));
        window.PressKey(Qt::Key_A, Qt::ControlModifier);
        window.Type(text);
    }

    /// Once the captions are in place and the note's card has glided to its place under the span.
    void SaveSpan(const QString& name) {
        WaitForCaptionsAtRest(window.Find(u"editBorder"_s));
        WaitUntil([&] {
            return window.BoundsOf(u"container_textEdit:note"_s).top() >
                   window.BoundsOf(u"container_timeDurationEdit:work"_s).bottom();
        });
        SaveInBothThemes(name);
    }

    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T06:00:00Z", "Europe/Berlin")};
    ScopedCulture culture{u"de-DE"_s};
};

TEST_F(TimeDurationEditPageTest, ASpanFromTenAtNightToSevenEndsNextDayAndLasts540Minutes) {
    Show();
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:00");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:00");
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "01:00");
    QQuickItem* work = window.Find(u"timeDurationEdit:work"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"assistiveText"_s, work)), "Time on site");
    // The assistive line is a fourth row, spaced as the other three are.
    const auto gapAbove = [&](const QString& row, const QString& above) {
        return window.BoundsOf(window.Find(row, work)).top() - window.BoundsOf(window.Find(above, work)).bottom();
    };
    EXPECT_EQ(gapAbove(u"end"_s, u"start"_s), 10);
    EXPECT_EQ(gapAbove(u"duration"_s, u"end"_s), 10);
    EXPECT_EQ(gapAbove(u"assistiveText"_s, u"duration"_s), 10);
    SaveSpan(u"time_span_edit"_s);

    TypeInto(u"end"_s, u"timeEditor"_s, u"0700"_s);
    // The duration follows while the input still has the focus: from 22:00 to 07:00 are nine
    // hours, and the end's date moves on a day with it.
    WaitUntil([&] { return TextOf(u"duration"_s, u"durationEdit"_s) == "09:00"; });
    EXPECT_EQ(TextOf(u"end"_s, u"dateEditor"_s), "11.05.2024");
    EXPECT_EQ(Committed(), QStringList()) << "typing commits nothing";
    // The form's cancel button has to be wholly inside the window before the picture is taken, or
    // the picture would depend on the moment.
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    SaveSpan(u"time_span_edit_next_day"_s);

    window.TabAway();
    WaitUntil([&] { return !Committed().isEmpty(); });
    // Moving on to the note must not save the same span a second time, so the list still has one
    // entry after this.
    window.Click(window.Find(u"textEdit"_s));
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList({u"2024-05-10T20:00:00.000Z..2024-05-11T05:00:00.000Z 540/user"_s}));
    EXPECT_EQ(Pickers(window.Find(u"end"_s)), u"openTimePicker openDatePicker:inert"_s)
        << "the end's date is a read-only box";
}

// 21:07 goes up to 21:15, and the end follows an hour later at 22:15, as the duration of 60
// minutes is kept.
TEST_F(TimeDurationEditPageTest, ANewStartIsAlignedToTheStepAndTakesTheEndAlong) {
    Show();
    TypeInto(u"start"_s, u"timeEditor"_s, u"2107"_s);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "21:15");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "22:15");
    EXPECT_EQ(views->Snackbars, QStringList({u"Die Uhrzeit wurde an die Schrittweite angepasst (15 Min.)"_s}));
    EXPECT_EQ(Committed(), QStringList({u"2024-05-10T19:15:00.000Z..2024-05-10T20:15:00.000Z 60/user"_s}));

    // A longer duration moves the end.
    TypeInto(u"duration"_s, u"durationEdit"_s, u"0230"_s);
    window.PressKey(Qt::Key_Return);
    // The list keeps the first span, so the second save shows as a size of two. 21:15 and 150
    // minutes make 23:45, which is 21:45 UTC.
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:45");
    EXPECT_EQ(Committed().last(), "2024-05-10T19:15:00.000Z..2024-05-10T21:45:00.000Z 150/user");
}

// The duration and the end's date changed only as a result of the typed time, yet they must go
// back with it. Nothing was saved before, and cancelling saves nothing either.
TEST_F(TimeDurationEditPageTest, CancelPutsTheWholeSpanBack) {
    Show();
    TypeInto(u"end"_s, u"timeEditor"_s, u"0700"_s);
    WaitUntil([&] { return TextOf(u"duration"_s, u"durationEdit"_s) == "09:00"; });
    // A click needs the button where the window can take it, so it is awaited inside the window.
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    window.Click("cancel");
    WaitUntil([&] { return TextOf(u"end"_s, u"timeEditor"_s) == "23:00"; });
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "01:00");
    EXPECT_EQ(TextOf(u"end"_s, u"dateEditor"_s), "10.05.2024");
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(TimeDurationEditPageTest, ASpanThatEndsBeforeItStartsShowsNoDurationAndCannotBeChanged) {
    // The span runs from 22:00 back to 21:30. The duration is read from the box that stands in a
    // read-only part, and it is empty rather than 00:00.
    Show({{u"backwards"_s, true}});
    QQuickItem* work = window.Find(u"timeDurationEdit:work"_s);
    EXPECT_EQ(Pickers(work), AllInert) << "nothing to change";
    EXPECT_EQ(window.TextOf(window.Find(u"currentInput"_s, window.Find(u"duration"_s, work))), "");
    SaveSpan(u"time_span_edit_backwards"_s);
}

TEST_F(TimeDurationEditPageTest, AReadOnlySpanShowsItsPartsInBoxes) {
    Show({{u"readOnly"_s, true}});
    QQuickItem* work = window.Find(u"timeDurationEdit:work"_s);
    EXPECT_EQ(Pickers(work), AllInert);
    // Unlike a backwards span, one locked by its props still has a duration to show.
    EXPECT_EQ(window.TextOf(window.Find(u"currentInput"_s, window.Find(u"duration"_s, work))), "01:00");
    SaveSpan(u"time_span_edit_read_only"_s);
}

// The values lie off the step and carry seconds, and merely showing them must neither align nor
// save them. 20:07:23 UTC is shown as 22:07, and the 90 minutes to 23:37 as 01:30.
TEST_F(TimeDurationEditPageTest, ShowsTheScriptsTextAndDateAsTheyAreUntilTheUserChangesThem) {
    ShowPage(PlainValuesGenerator, {}, u"textEdit"_s);
    WaitUntil([&] { return window.IsShown(u"timeDurationEdit:work"_s); });
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:07");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:37");
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "01:30");
    RunQueuedWork();
    EXPECT_EQ(views->Snackbars, QStringList()) << "nothing was aligned";
    EXPECT_EQ(Committed(), QStringList());
    SaveSpan(u"time_span_edit_script_values"_s);

    // What the user changes is aligned, and so is the other time, once.
    TypeInto(u"end"_s, u"timeEditor"_s, u"2350"_s);
    window.TabAway();
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:15");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:45");
    EXPECT_EQ(Committed(), QStringList({u"2024-05-10T20:15:00.000Z..2024-05-10T21:45:00.000Z 90/user"_s}));
}

// An end equal to the start stays on the same day and gives 00:00, not a whole day and not the
// empty duration of a backwards span.
TEST_F(TimeDurationEditPageTest, AScriptSpanThatEndsAsItStartsLastsNoTime) {
    ShowPage(PlainValuesGenerator, {{u"equal"_s, true}}, u"textEdit"_s);
    WaitUntil([&] { return window.IsShown(u"timeDurationEdit:work"_s); });
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "22:07");
    EXPECT_EQ(TextOf(u"end"_s, u"dateEditor"_s), "10.05.2024");
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "00:00");
    RunQueuedWork();
    EXPECT_EQ(views->Snackbars, QStringList());
}

// Makes the window a narrow phone from the start. Deriving from the page fixture takes over its
// helpers, clock and culture, but does not run its tests again.
class TimeDurationEditPageOnAPhoneTest : public TimeDurationEditPageTest {
protected:
    TimeDurationEditPageOnAPhoneTest() : TimeDurationEditPageTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(TimeDurationEditPageOnAPhoneTest, FitsTheNarrowScreen) {
    Show();
    TypeInto(u"start"_s, u"timeEditor"_s, u"0930"_s);
    QQuickItem* work = window.Find(u"timeDurationEdit:work"_s);
    // No row may reach beyond the right edge of the edit, which a row too wide for 390 would do.
    for (const QString& row : {u"start"_s, u"end"_s, u"duration"_s})
        EXPECT_LE(window.BoundsOf(window.Find(row, work)).right(), window.BoundsOf(work).right()) << row.toStdString();
    // On the phone the start's date button stands wholly to the left of its time input, with room
    // between them.
    EXPECT_LT(window.BoundsOf(Part(u"start"_s, u"openDatePicker"_s)).right(),
              window.BoundsOf(Part(u"start"_s, u"timeEditor"_s)).left());
    // The typed start has changed the form, so its cancel button is awaited before the picture, as
    // on the wide window.
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    SaveSpan(u"time_span_edit_phone"_s);
}

TEST_F(TimeDurationEditPageOnAPhoneTest, ShowsAndSavesTheScriptsTextAndDate) {
    ShowPage(PlainValuesGenerator, {}, u"textEdit"_s);
    WaitUntil([&] { return window.IsShown(u"timeDurationEdit:work"_s); });
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:07");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:37");
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "01:30");
    SaveSpan(u"time_span_edit_script_values_phone"_s);

    // The two hours are counted from the aligned start: 22:15 leads to 00:15 on the next day in
    // Berlin, which is still 22:15 on 10 May in UTC.
    TypeInto(u"duration"_s, u"durationEdit"_s, u"0200"_s);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:15") << "the first change aligns the start";
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "00:15");
    EXPECT_EQ(Committed(), QStringList({u"2024-05-10T20:15:00.000Z..2024-05-10T22:15:00.000Z 120/user"_s}));
}

} // namespace
} // namespace Korvid
