/*
 * Checks how a span keeps its three parts, start, end and duration, in agreement when the user, a
 * script or the span's own setters change one of them. Edits are built from script props, changed
 * through their part edits or through a script value, and then read back as local times and
 * minutes. What they save passes through the script callback in the props into one list that grows
 * throughout a test, so each expected list holds the earlier commits too. Most expectations mix
 * Berlin time for the parts with UTC for the saved spans, two hours apart in May.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/time/ManualClock.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/timespan/TimeDurationEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

using namespace std::chrono_literals;

// A time of day as the span since midnight, which is the form a time edit takes its value in:
// At(22, 0) is 22 hours.
TimeSpan At(int hour, int minute) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute);
}

/// A span of a script, from two local times of 10 May 2024 in Berlin (two hours ahead of UTC).
QString SpanProps(const QString& start, const QString& end, const QString& more = {}) {
    // All three texts go in with one call, so a percent sign in one of them is not taken for a
    // place to fill. Further options get their own leading comma, and without them %3 leaves
    // nothing behind. The props name recordSpan, which must be loaded before they are evaluated.
    return u"({ value: { startTime: moment('2024-05-10T%1:00+02:00'), endTime: moment('2024-05-10T%2:00+02:00') }, "
           "stepValue: 15, valueCommitted: recordSpan %3})"_s.arg(start, end,
                                                                  more.isEmpty() ? QString() : u", "_s + more);
}

/// Time-span edits in Berlin. Scripts record each committed span in `spans`, as "start..end minutes/source" with the
/// instants in UTC.
class TimeDurationEditModelTest : public EditsTest {
protected:
    // Loads the callback before a test evaluates props that name it. toISOString writes UTC with
    // milliseconds, so 22:00 in Berlin is recorded as 20:00:00.000Z.
    TimeDurationEditModelTest() {
        js.Load(uR"(
            var spans = [];
            function recordSpan(value, source) {
                spans.push(value.startTime.toISOString() + '..' + value.endTime.toISOString() + ' ' + value.duration
                           + '/' + source);
            })"_s);
    }

    // The first update carries the initial value, so props that are refused throw from here and no
    // edit is returned.
    std::shared_ptr<TimeDurationEditModel> EditOf(const QString& props) {
        auto edit = Make<TimeDurationEditModel>();
        Update(*edit, props);
        return edit;
    }

    // Runs the queued work first, as a commit may still be waiting there. The list is not emptied
    // by reading it.
    QStringList Spans() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : js.Eval(u"spans"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    /// As the clock and the duration's buttons hand them over: validated and committed at once.
    static void Pick(SingleTimeEditModel& time, std::optional<TimeSpan> value) {
        // Awaiting ends the assignment itself; the queued work is run after it so that the commit
        // and the changes to the other parts are done when the caller looks. No value clears the
        // time.
        Await(time.AssignNewValueAsync(value, true, true, true, true));
        RunQueuedWork();
    }
    static void Pick(DurationEditModel& duration, int minutes) {
        // A duration's value is its number of minutes, so 90 stands for an hour and a half.
        Await(duration.AssignNewValueAsync(Decimal(minutes), true, true, true, true));
        RunQueuedWork();
    }

    /// "2024-05-11T07:00" for a local clock time, empty for none.
    static QString Local(const std::optional<DateTime>& value) {
        // The first 16 characters end with the minutes, so seconds and whatever follows them play
        // no part in a comparison.
        return value ? Service::DateTimeService->ToLocal(*value).ToIsoString().left(16) : QString();
    }
    // A missing duration reads "none", to tell it from "0", which is a proper span that lasts no
    // time.
    static QString Minutes(const TimeDurationEditModel& edit) {
        const std::optional<Decimal> minutes = edit.DurationEdit()->Value();
        return minutes ? minutes->ToString() : u"none"_s;
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    // 06:00 UTC is 08:00 in Berlin. This is the "now" that stands in for a part the script leaves
    // out.
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T06:00:00Z", "Europe/Berlin")};
    ScopedCulture culture{u"en-US"_s};
    ScopedService editService{Service::EditService, Make<EditService>()};
};

// The end's day follows from comparing its time of day with the start's. 07:00 is earlier than
// 22:00, so the end falls on 11 May and the span lasts 2 + 7 hours, 540 minutes.
TEST_F(TimeDurationEditModelTest, AnEndTimeBeforeTheStartsEndsOnTheNextDay) {
    const auto edit = EditOf(SpanProps(u"22:00"_s, u"23:00"_s));
    EXPECT_EQ(Minutes(*edit), "60");
    EXPECT_TRUE(edit->EndDateTimeEdit()->DateEdit()->ReadOnly()) << "the end's date is never typed";

    Pick(*edit->EndDateTimeEdit()->TimeEdit(), At(7, 0));
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-11T07:00");
    EXPECT_EQ(Minutes(*edit), "540");
    EXPECT_EQ(Spans(), QStringList({u"2024-05-10T20:00:00.000Z..2024-05-11T05:00:00.000Z 540/user"_s}));

    // The start's own time of day is no earlier, so it stays on the start's day.
    Pick(*edit->EndDateTimeEdit()->TimeEdit(), At(22, 0));
    // Only a strictly earlier time moves to the next day. An equal one gives a span of 0 minutes,
    // not of 1440.
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-10T22:00");
    EXPECT_EQ(Minutes(*edit), "0");
}

// A new start rounds the old duration to whole steps and counts the end from there. 52 minutes
// become 3 steps, so 11:00 leads to 11:45; 53 minutes become 4 steps and lead to 12:00.
TEST_F(TimeDurationEditModelTest, ANewStartKeepsTheDurationOnTheStepAndMovesTheEnd) {
    struct Case {
        QString Start, End, Minutes, NewEnd;
    };
    const Case cases[] = {
        {u"08:08"_s, u"09:00"_s, u"45"_s, u"2024-05-10T11:45"_s}, // 52 minutes: 3.47 steps
        {u"08:07"_s, u"09:00"_s, u"60"_s, u"2024-05-10T12:00"_s}, // 53 minutes: 3.53 steps
    };
    for (const Case& c : cases) {
        const auto edit = EditOf(SpanProps(c.Start, c.End));
        Pick(*edit->StartDateTimeEdit()->TimeEdit(), At(11, 0));
        EXPECT_EQ(Minutes(*edit), c.Minutes) << c.Start.toStdString();
        EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), c.NewEnd);
    }
}

TEST_F(TimeDurationEditModelTest, ANewDurationMovesTheEndUnlessItsInputIsAtFault) {
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    Pick(*edit->DurationEdit(), 120);
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-10T10:00");
    EXPECT_EQ(Spans(), QStringList({u"2024-05-10T06:00:00.000Z..2024-05-10T08:00:00.000Z 120/user"_s}));

    // 30 minutes would put the end at 08:30. With the duration marked invalid first, the end keeps
    // the 10:00 that the last valid duration gave it.
    edit->DurationEdit()->SetValidationResult(ValidationResultOption::Invalid);
    Await(edit->DurationEdit()->AssignNewValueAsync(Decimal(30), true, true, false, true));
    RunQueuedWork();
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-10T10:00");
    EXPECT_TRUE(edit->CurrentValue().IsNull()) << "no span while a part is at fault";
}

// The duration of 30 is on the step, but the start of 08:07 is not. The start goes to 08:15 before
// the end is counted, which gives 08:45 and not 08:37, and the user is told once.
TEST_F(TimeDurationEditModelTest, TheFirstChangeAlignsTheOtherTimeOnce) {
    const auto edit = EditOf(SpanProps(u"08:07"_s, u"09:07"_s));
    Pick(*edit->DurationEdit(), 30);
    EXPECT_EQ(Local(edit->StartDateTimeEdit()->Value()), "2024-05-10T08:15");
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-10T08:45") << "the aligned start plus the duration";
    EXPECT_EQ(views->Snackbars, QStringList({u"The time was aligned to the step size (15 min)"_s}));

    // A new span from the script does not bring the alignment back: the next change leaves its
    // start at 09:07, off the step as it is.
    Await(edit->UpdateValueAsync(js.Eval(
        u"({ startTime: moment('2024-05-10T09:07:00+02:00'), endTime: moment('2024-05-10T09:37:00+02:00') })"_s)));
    Pick(*edit->DurationEdit(), 45);
    EXPECT_EQ(Local(edit->StartDateTimeEdit()->Value()), "2024-05-10T09:07") << "only the first change aligns";
    EXPECT_EQ(views->Snackbars.size(), 1);
}

// A part's input has to be compared with what the part holds now, not with what the user last
// entered there. Otherwise the second 10:00, the second 90 minutes and the second 12:00 would each
// pass for unchanged, and the span would not be saved.
TEST_F(TimeDurationEditModelTest, AnEarlierTimeOrDurationEnteredAgainAfterTheSpanChangedItIsSaved) {
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    auto& startTime = *edit->StartDateTimeEdit()->TimeEdit();
    Pick(startTime, At(10, 0));
    // The script moves the start from 10:00 to 11:00 in between. This too is reported to the
    // callback, with the source updateData.
    Await(edit->UpdateValueAsync(js.Eval(
        u"({ startTime: moment('2024-05-10T11:00:00+02:00'), endTime: moment('2024-05-10T12:00:00+02:00') })"_s)));
    Pick(startTime, At(10, 0));

    // The end's change recomputes the duration, which the user then sets back.
    Pick(*edit->DurationEdit(), 90);
    Pick(*edit->EndDateTimeEdit()->TimeEdit(), At(12, 0));
    Pick(*edit->DurationEdit(), 90);

    // The start's change moves the end, whose earlier time the user then enters again.
    Pick(startTime, At(11, 0));
    // The start at 11:00 kept the 90 minutes and moved the end to 12:30, so 12:00 is a change
    // again and leaves 60 minutes.
    Pick(*edit->EndDateTimeEdit()->TimeEdit(), At(12, 0));
    EXPECT_EQ(Spans(), QStringList({
                           u"2024-05-10T08:00:00.000Z..2024-05-10T09:00:00.000Z 60/user"_s,
                           u"2024-05-10T09:00:00.000Z..2024-05-10T10:00:00.000Z 60/updateData"_s,
                           u"2024-05-10T08:00:00.000Z..2024-05-10T09:00:00.000Z 60/user"_s,
                           u"2024-05-10T08:00:00.000Z..2024-05-10T09:30:00.000Z 90/user"_s,
                           u"2024-05-10T08:00:00.000Z..2024-05-10T10:00:00.000Z 120/user"_s,
                           u"2024-05-10T08:00:00.000Z..2024-05-10T09:30:00.000Z 90/user"_s,
                           u"2024-05-10T09:00:00.000Z..2024-05-10T10:30:00.000Z 90/user"_s,
                           u"2024-05-10T09:00:00.000Z..2024-05-10T10:00:00.000Z 60/user"_s,
                       }));
}

// One step adds 15 minutes to the 60, but its commit waits for a timer. The test drops its own
// reference before that timer fires, so the pending commit must keep alive what it needs to save
// the span, and let go of it afterwards.
TEST_F(TimeDurationEditModelTest, APageClosedRightAfterAStepOfTheDurationStillSavesTheSpan) {
    // Taken over before the edit is made, so that the delay of the step passes when the test says
    // so and not by the real clock.
    ManualTimers timers;
    auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    edit->DurationEdit()->PlusButtonClicked();
    // A weak reference watches the edit without keeping it alive.
    const std::weak_ptr<TimeDurationEditModel> released = edit;
    edit.reset();
    timers.Advance(200ms);
    WaitUntil([&] { return !Spans().isEmpty(); });
    EXPECT_EQ(Spans(), QStringList({u"2024-05-10T06:00:00.000Z..2024-05-10T07:15:00.000Z 75/user"_s}));
    // Queued work may still hold the edit after the commit, so it is run again until the last
    // reference is gone.
    WaitUntil([&] {
        RunQueuedWork();
        return released.expired();
    });
}

TEST_F(TimeDurationEditModelTest, WhenReadOnlyEndsTheDatesThatMustStayReadOnlyDo) {
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s, u"readOnly: true"_s));
    // Reads the five parts anew at each call, in the order start date, start time, end date, end
    // time, duration. The third stays true throughout, as the end's date follows from the times.
    const auto readOnly = [&] {
        const auto& start = *edit->StartDateTimeEdit();
        const auto& end = *edit->EndDateTimeEdit();
        return QList<bool>{start.DateEdit()->ReadOnly(), start.TimeEdit()->ReadOnly(), end.DateEdit()->ReadOnly(),
                           end.TimeEdit()->ReadOnly(), edit->DurationEdit()->ReadOnly()};
    };
    EXPECT_EQ(readOnly(), QList<bool>({true, true, true, true, true}));
    // Read-only by date alone locks the start's date too, and leaves both times and the duration
    // open.
    Update(*edit, SpanProps(u"08:00"_s, u"09:00"_s, u"readOnly: { date: true }"_s));
    EXPECT_EQ(readOnly(), QList<bool>({true, false, true, false, false}));
    Update(*edit, SpanProps(u"08:00"_s, u"09:00"_s));
    EXPECT_EQ(readOnly(), QList<bool>({false, false, true, false, false}));

    // A script span that ends before it starts locks the edit until a proper one comes.
    Await(edit->UpdateValueAsync(js.Eval(
        u"({ startTime: moment('2024-05-10T09:00:00+02:00'), endTime: moment('2024-05-10T08:30:00+02:00') })"_s)));
    EXPECT_TRUE(edit->HasInvalidDuration());
    EXPECT_EQ(Minutes(*edit), "none");
    // The lock comes from the value and not from the props, so the next span that runs forwards
    // lifts it and leaves just the end's date locked.
    EXPECT_EQ(readOnly(), QList<bool>({true, true, true, true, true}));
    Await(edit->UpdateValueAsync(js.Eval(
        u"({ startTime: moment('2024-05-10T09:00:00+02:00'), endTime: moment('2024-05-10T09:30:00+02:00') })"_s)));
    EXPECT_EQ(readOnly(), QList<bool>({false, false, true, false, false}));
}

// A span may last from 0 to 1440 minutes, both included. One minute more, or an end before the
// start, leaves no duration and makes the edit read-only.
TEST_F(TimeDurationEditModelTest, TakesTheScriptsSpanUpToADay) {
    struct Case {
        QString Value, Minutes;
        bool Invalid;
    };
    // Durations are counted between instants. On 31 March, 01:00+01:00 is 00:00 UTC and
    // 04:00+02:00 is 02:00 UTC: 120 minutes, though the clocks show three hours. With now at 06:00
    // UTC, a start at 05:00 without an end gives 60.
    const Case cases[] = {
        {u"{ startTime: moment('2024-05-10T08:00:00Z'), endTime: moment('2024-05-10T09:30:00Z') }"_s, u"90"_s, false},
        {u"{ startTime: moment('2024-05-10T08:00:00Z'), endTime: moment('2024-05-11T08:00:00Z') }"_s, u"1440"_s, false},
        {u"{ startTime: moment('2024-05-10T08:00:00Z'), endTime: moment('2024-05-11T08:01:00Z') }"_s, u"none"_s, true},
        {u"{ startTime: moment('2024-05-10T08:00:00Z'), endTime: moment('2024-05-10T07:30:00Z') }"_s, u"none"_s, true},
        // Across the change to summer time: the minutes between the instants.
        {u"{ startTime: moment('2024-03-31T01:00:00+01:00'), endTime: moment('2024-03-31T04:00:00+02:00') }"_s,
         u"120"_s, false},
        // A missing part is now.
        {u"{ startTime: moment('2024-05-10T05:00:00Z') }"_s, u"60"_s, false},
        {u"{ startTime: moment('2024-05-10T05:00:00Z'), endTime: null }"_s, u"60"_s, false},
        // ISO text and a Date, as well as a moment; the same instant twice lasts no time.
        {u"{ startTime: '2024-05-10T08:00:00.000Z', endTime: new Date('2024-05-10T09:30:00Z') }"_s, u"90"_s, false},
        {u"{ startTime: '2024-05-10T10:00:00+02:00', endTime: new Date('2024-05-10T08:00:00Z') }"_s, u"0"_s, false},
        // A time without an offset is Berlin's, as the script's own Date reads it.
        {u"{ startTime: '2024-05-10T08:00', endTime: '2024-05-10T09:30:00+02:00' }"_s, u"90"_s, false},
    };
    for (const Case& c : cases) {
        const auto edit = EditOf(u"({ value: %1, stepValue: 5 })"_s.arg(c.Value));
        EXPECT_EQ(Minutes(*edit), c.Minutes) << c.Value.toStdString();
        EXPECT_EQ(edit->HasInvalidDuration(), c.Invalid);
        EXPECT_EQ(edit->ReadOnly(), c.Invalid);
    }
    // A text that is no date-time is no missing part.
    EXPECT_THROWS(
        EditOf(u"({ value: { startTime: moment('2024-05-10T05:00:00Z'), endTime: 'soon' }, stepValue: 5 })"_s),
        ScriptOptionException, "The option 'value.endTime' must be a Date or an ISO 8601 text; it is the text 'soon'.");

    // The end becomes now, 06:00 UTC, two hours before this start. Even such a backwards span has
    // a value with all three keys, whereas a part at fault leaves none.
    const auto edit = EditOf(u"({ value: { startTime: moment('2024-05-10T08:00:00Z') }, stepValue: 5 })"_s);
    const Value value = edit->CurrentValue();
    EXPECT_EQ(value.AsMap().Keys(), QStringList({u"startTime"_s, u"endTime"_s, u"duration"_s}));
    EXPECT_EQ(value[u"endTime"].AsDateTime(), DateTime::Parse(u"2024-05-10T06:00:00Z")) << "now";
    EXPECT_EQ(edit->StartDateTimeEdit()->DateEdit()->Caption(), "Start date");
    EXPECT_EQ(edit->EndDateTimeEdit()->TimeEdit()->Caption(), "End time");
    EXPECT_EQ(edit->DurationEdit()->Caption(), "Duration");
    // A caption that is given replaces the default, but an empty one does not, so the end's date
    // keeps "End date". The empty span in these props does not replace the value either, as the
    // comparison further down shows.
    Update(*edit, u"({ value: {}, stepValue: 5, captions: { startTime: 'From', endTime: 'To', startDate: 'On', "
                  "endDate: '', duration: 'Length' } })"_s);
    EXPECT_EQ(
        QStringList({edit->StartDateTimeEdit()->TimeEdit()->Caption(), edit->EndDateTimeEdit()->TimeEdit()->Caption(),
                     edit->StartDateTimeEdit()->DateEdit()->Caption(), edit->EndDateTimeEdit()->DateEdit()->Caption(),
                     edit->DurationEdit()->Caption()}),
        QStringList({u"From"_s, u"To"_s, u"On"_s, u"End date"_s, u"Length"_s}));

    // Null and a plain text are refused with different exceptions, and neither touches the span
    // held so far.
    EXPECT_THROW(Await(edit->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException);
    EXPECT_THROW(Await(edit->UpdateValueAsync(Value(u"tomorrow"_s))), ScriptOptionException);
    EXPECT_EQ(edit->CurrentValue(), value) << "anything but an object is refused";
    // Caught by hand to compare the message. Without ADD_FAILURE the test would pass if nothing
    // were thrown.
    try {
        EditOf(u"({ stepValue: 5 })"_s);
        ADD_FAILURE();
    } catch (const JsApiInvalidUsageException& error) {
        EXPECT_EQ(error.Message(), "Initial value of a time-duration edit must be defined.");
    }
}

// Without a start there is nothing to count from, so the duration is locked and no span is saved.
// Its 60 minutes outlast the gap: once the start is 08:30, the end follows at 09:30.
TEST_F(TimeDurationEditModelTest, AStartWithoutATimeLocksTheDurationAndSaysWhatIsMissing) {
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    Pick(*edit->StartDateTimeEdit()->TimeEdit(), std::nullopt);
    EXPECT_TRUE(edit->DurationEdit()->ReadOnly());
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Input format HH:mm");
    EXPECT_EQ(Spans(), QStringList());

    Pick(*edit->StartDateTimeEdit()->TimeEdit(), At(8, 30));
    EXPECT_FALSE(edit->DurationEdit()->ReadOnly());
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(Spans(), QStringList({u"2024-05-10T06:30:00.000Z..2024-05-10T07:30:00.000Z 60/user"_s}));
}

// These setters write the parts without the rules for user input. After SetEndTime the instants
// lie 150 minutes apart while the duration still reads 60, so whoever calls them answers for the
// parts agreeing.
TEST_F(TimeDurationEditModelTest, ThePartsThatTheSpanSetsItselfChangeNothingElse) {
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    edit->SetEndTime(DateTime::Parse(u"2024-05-10T08:30:00Z"));
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-10T10:30");
    EXPECT_EQ(edit->EndDateTimeEdit()->TimeEdit()->Value(), At(10, 30));
    edit->SetStartAndEndTime(DateTime::Parse(u"2024-05-11T05:00:00Z"), DateTime::Parse(u"2024-05-11T06:00:00Z"));
    EXPECT_EQ(Local(edit->StartDateTimeEdit()->Value()), "2024-05-11T07:00");
    // A date edit holds its day as local midnight, here 00:00 in Berlin on 11 May, which is 22:00
    // UTC on the day before.
    EXPECT_EQ(edit->StartDateTimeEdit()->DateEdit()->Value(), DateTime::Parse(u"2024-05-11T00:00:00+02:00"));
    EXPECT_EQ(Local(edit->EndDateTimeEdit()->Value()), "2024-05-11T08:00");
    EXPECT_EQ(Minutes(*edit), "60") << "the duration stays";
    EXPECT_EQ(Spans(), QStringList()) << "nothing is committed";
    EXPECT_TRUE(edit->DateTimeEditsAreValid());

    Pick(*edit->StartDateTimeEdit()->TimeEdit(), std::nullopt);
    EXPECT_FALSE(edit->DateTimeEditsAreValid());
}

TEST_F(TimeDurationEditModelTest, ItsViewModelFindsEachPartByItsId) {
    // Registered before the view model is made and kept until the test ends.
    const ScopedService factory{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    const auto edit = EditOf(SpanProps(u"08:00"_s, u"09:00"_s));
    const auto viewModel = Make<TimeDurationEditViewModel>(Make<VirtualCustomElementModel>(u"visit"_s), edit);
    const auto start = viewModel->StartDateTimeEdit();
    const auto end = viewModel->EndDateTimeEdit();
    ASSERT_TRUE(start && end && viewModel->DurationEdit());
    // An empty id means the composite itself.
    EXPECT_EQ(viewModel->GetEditById(QString()), viewModel.get());
    EXPECT_EQ(viewModel->GetEditById(u"startTime.date"_s), start->DateEdit().get());
    EXPECT_EQ(viewModel->GetEditById(u"startTime.time"_s), start->TimeEdit().get());
    EXPECT_EQ(viewModel->GetEditById(u"endTime.date"_s), end->DateEdit().get());
    EXPECT_EQ(viewModel->GetEditById(u"endTime.time"_s), end->TimeEdit().get());
    EXPECT_EQ(viewModel->GetEditById(u"duration"_s), viewModel->DurationEdit().get());
    // The view model wraps the very time edit that the span's model owns, not a second one, so
    // input in the view reaches the span.
    EXPECT_EQ(end->TimeEdit()->TypedModel(), edit->EndDateTimeEdit()->TimeEdit());
    // Each part's view answers to the id that the composite gives it.
    EXPECT_EQ(start->BaseId(), "startTime");
    EXPECT_EQ(end->BaseId(), "endTime");
    EXPECT_EQ(viewModel->DurationEdit()->BaseId(), "duration");
    EXPECT_EQ(start->DateEdit()->BaseId(), "date");
    EXPECT_EQ(start->TimeEdit()->BaseId(), "time");
    EXPECT_TRUE(start->IsEditAChildEdit());
    // An id has to lead to a single input. "startTime" names a pair and is refused, and a
    // different case or an unknown last part does not match either.
    for (const QString& id : {u"startTime"_s, u"endTime"_s, u"startTime.Date"_s, u"startTime.datetime"_s}) {
        try {
            viewModel->GetEditById(id);
            ADD_FAILURE() << id.toStdString();
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), u"Id '%1' does not match the Id's of the Edits, Refer to the documentation for "
                                       "assistance."_s.arg(id));
        }
    }
}

} // namespace
} // namespace Korvid
