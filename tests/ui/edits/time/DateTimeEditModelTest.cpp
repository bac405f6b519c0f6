/*
 * Tests the edit that joins a date half and a time half into one instant, mostly on the model and
 * without a window. A test builds the edit from script props, picks a day or a time as a user
 * would, and compares the combined value, the verdicts on the halves and the instants that the
 * script was told of. Values are kept as UTC instants while the halves speak Berlin time, so
 * expected times differ by one or two hours. Commits and validations may be queued, so the helpers
 * run the queue before a result is read.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/time/ManualClock.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/time/DateTimeEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

// A time of day as the span since midnight, the form in which the time half holds its value.
TimeSpan At(int hour, int minute) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute);
}

/// Date-time edits in Berlin. Scripts record the ISO text of each committed instant in `instants`.
class DateTimeEditModelTest : public EditsTest {
protected:
    // toISOString writes UTC with milliseconds, so an entry reads like
    // "2024-05-10T12:30:00.000Z/user", or "null/user" for an emptied edit.
    DateTimeEditModelTest() {
        js.Load(uR"(
            var instants = [];
            function recordInstant(value, source) {
                instants.push((value ? value.toISOString() : 'null') + '/' + source);
            })"_s);
    }

    // The props are an object literal in parentheses, because script would read bare braces as a
    // block.
    std::shared_ptr<DateTimeEditModel> EditOf(const QString& props) {
        auto edit = Make<DateTimeEditModel>();
        Update(*edit, props);
        return edit;
    }

    // The list is never cleared, so it holds the commits of all edits that a test has made, in
    // order.
    QStringList Instants() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : js.Eval(u"instants"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    /// As the user picks them: each half commits at once.
    void PickDate(DateTimeEditModel& edit, QDate day) {
        // An invalid QDate stands for an emptied field. A valid day becomes the instant at which
        // it starts in the clock's zone.
        const std::optional<DateTime> value =
            day.isValid() ? std::optional(Service::DateTimeService->FromLocal(day)) : std::nullopt;
        Await(edit.DateEdit()->AssignNewValueAsync(value, true, true, true, true));
        RunQueuedWork();
    }
    void PickTime(DateTimeEditModel& edit, std::optional<TimeSpan> time) {
        Await(edit.TimeEdit()->AssignNewValueAsync(time, true, true, true, true));
        RunQueuedWork();
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    // Berlin is at +02:00 in May, so the clock stands at ten in the morning local time.
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
    ScopedCulture culture{u"en-US"_s};
    ScopedService editService{Service::EditService, Make<EditService>()};
};

TEST_F(DateTimeEditModelTest, TheLocalDayAndTimeAreResolvedTogetherInTheZone) {
    struct Case {
        QDate Day;
        TimeSpan Time;
        QString Expected;
    };
    // Adding the time to the instant of local midnight would be an hour out on the days the clocks
    // change. On 31 March midnight is 23:00Z of the day before, and 14:30 later is 13:30Z instead
    // of 12:30Z. On 27 October midnight is 22:00Z of the day before, which gives 12:30Z instead of
    // 13:30Z.
    const Case cases[] = {
        {QDate(2024, 5, 10), At(14, 30), u"2024-05-10T12:30:00+00:00"_s},
        // Midnight is still at +01:00; half past two in the afternoon is at +02:00.
        {QDate(2024, 3, 31), At(14, 30), u"2024-03-31T12:30:00+00:00"_s},
        {QDate(2024, 10, 27), At(14, 30), u"2024-10-27T13:30:00+00:00"_s},
    };
    for (const Case& c : cases) {
        const auto edit = EditOf(u"({ isNullAllowed: true, stepValue: 1, valueCommitted: recordInstant })"_s);
        PickDate(*edit, c.Day);
        EXPECT_TRUE(edit->CurrentValue().IsNull()) << "no time yet";
        PickTime(*edit, c.Time);
        EXPECT_EQ(edit->CurrentValue().AsDateTime().ToIsoString(), c.Expected) << c.Day.toString().toStdString();
    }
    // Three edits give three entries: picking the date alone committed nothing.
    EXPECT_EQ(Instants(), QStringList({u"2024-05-10T12:30:00.000Z/user"_s, u"2024-03-31T12:30:00.000Z/user"_s,
                                       u"2024-10-27T13:30:00.000Z/user"_s}));
}

TEST_F(DateTimeEditModelTest, TypingTheEarlierTimeAfterAPushIsSavedAgain) {
    const auto edit =
        EditOf(u"({ value: moment('2024-05-10T07:00:00Z'), stepValue: 15, valueCommitted: recordInstant })"_s);
    // 07:00Z is nine o'clock in Berlin; the push below to 09:00Z is eleven.
    EXPECT_EQ(edit->TimeEdit()->Value(), At(9, 0));
    PickTime(*edit, At(10, 0));
    Await(edit->UpdateValueAsync(js.Eval(u"moment('2024-05-10T09:00:00Z')"_s)));
    EXPECT_EQ(edit->TimeEdit()->Value(), At(11, 0));
    // Ten o'clock equals the user's own last commit but not the pushed eleven. If the edit
    // compared with the last commit by the user, this one would be dropped and the third entry
    // missing.
    PickTime(*edit, At(10, 0));
    EXPECT_EQ(Instants(), QStringList({u"2024-05-10T08:00:00.000Z/user"_s, u"2024-05-10T09:00:00.000Z/updateData"_s,
                                       u"2024-05-10T08:00:00.000Z/user"_s}));
}

TEST_F(DateTimeEditModelTest, TheFirstDateChangeAlignsTheTimeOnce) {
    const auto edit = EditOf(u"({ value: moment('2024-05-10T08:07:00Z'), stepValue: 15 })"_s);
    PickDate(*edit, QDate(2024, 5, 11));
    // 08:07Z is 10:07 local time. It goes up to 10:15 although 10:00 is a minute nearer.
    EXPECT_EQ(edit->TimeEdit()->Value(), At(10, 15));
    EXPECT_EQ(views->Snackbars, QStringList({u"The time was aligned to the step size (15 min)"_s}));
    EXPECT_EQ(edit->CurrentValue().AsDateTime().ToIsoString(), "2024-05-11T08:15:00+00:00");
    // Puts a time off the step back in place, so that the next date change would have something to
    // align if it still did so.
    Await(edit->TimeEdit()->AssignNewValueAsync(At(10, 7), false, true, false, true));
    PickDate(*edit, QDate(2024, 5, 12));
    EXPECT_EQ(edit->TimeEdit()->Value(), At(10, 7)) << "later date changes leave the time to its own commit";
}

TEST_F(DateTimeEditModelTest, AVerdictOnTheWholeShowsOnTheHalvesAsTheWholeIsExcusedOrNot) {
    const auto edit = EditOf(uR"(({ value: moment('2024-05-10T07:00:00Z'), stepValue: 1,
        validateInput: value => ({ result: 'invalid', message: 'Too late' }) }))"_s);
    // Everything passed to the helper is fixed except the half's own verdict, so a difference
    // between two frames can only come from that verdict.
    const auto framesOfHalves = [&] {
        QStringList frames;
        // The halves are of different types, and a braced list in a range-for needs one common
        // type, hence the casts to the base.
        for (const EditModelBase* half : {static_cast<EditModelBase*>(edit->DateEdit().get()),
                                          static_cast<EditModelBase*>(edit->TimeEdit().get())}) {
            const auto [text, state] = EditUtils::VisualStateValidationBasedOnValues(
                true, u"Initial"_s, false, false, std::nullopt, half->LastValidationResult());
            frames.append(u"%1 %2"_s.arg(text).arg(int(state)));
        }
        return frames;
    };
    const QString unmarked = u"Initial %1"_s.arg(int(VisualState::ValidUnfocused));
    const QString marked = u"Too late %1"_s.arg(int(VisualState::Invalid));

    // The script refuses the value the edit started with: nothing the user did is at fault yet.
    Await(edit->DateEdit()->OnFocusedAsync());
    RunQueuedWork();
    // The script has said invalid, but the edit still counts as valid and the halves stay
    // unmarked, because the refused value is the initial one.
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(framesOfHalves(), QStringList({unmarked, unmarked}));

    // The script's answer is the same as before. What has changed is that the user picked a date,
    // so the excuse ends, and the untouched time is marked along with it.
    PickDate(*edit, QDate(2024, 5, 11));
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(framesOfHalves(), QStringList({marked, marked})) << "the changed date and the time it goes with";
}

TEST_F(DateTimeEditModelTest, ARefusedPushLeavesBothHalvesAsTheyWere) {
    const auto edit = EditOf(u"({ value: moment('2024-05-10T08:00:00Z'), stepValue: 1 })"_s);
    EXPECT_THROW(Await(edit->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException);
    // Null is refused because the edit does not allow it, and the text because it is no date; the
    // two raise different exceptions.
    EXPECT_THROW(Await(edit->UpdateValueAsync(Value(u"tomorrow"_s))), ScriptOptionException);
    // Both refusals must come before either half is written, otherwise the date and time would no
    // longer belong to the same instant.
    EXPECT_EQ(edit->TimeEdit()->Value(), At(10, 0));
    EXPECT_TRUE(edit->DateEdit()->Value());
    EXPECT_EQ(edit->CurrentValue().AsDateTime().ToIsoString(), "2024-05-10T08:00:00+00:00");

    const auto nullable = EditOf(u"({ value: moment('2024-05-10T08:00:00Z'), isNullAllowed: true, stepValue: 1 })"_s);
    Await(nullable->UpdateValueAsync(Value::Null()));
    EXPECT_FALSE(nullable->DateEdit()->Value());
    // An empty time differs from midnight: a zero here would show 00:00 as if somebody had chosen
    // it.
    EXPECT_FALSE(nullable->TimeEdit()->Value()) << "no made-up time of day";
    EXPECT_TRUE(nullable->CurrentValue().IsNull());
}

TEST_F(DateTimeEditModelTest, ANullableEditNamesTheMissingHalfAndMayBeEmptiedAgain) {
    const auto edit = EditOf(u"({ isNullAllowed: true, stepValue: 1, valueCommitted: recordInstant })"_s);
    EXPECT_TRUE(edit->AllChildEditsAreValid()) << "both halves empty is no fault";
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue()) << "an untouched empty edit is no unsaved change";
    PickDate(*edit, QDate(2024, 5, 10));
    EXPECT_FALSE(edit->IsCurrentValueEqualsInitialValue()) << "a half-filled one is";
    const QString missingTime = u"Input format HH:mm"_s;
    // Picking the date also validates the time, which the user has not touched. The check is an
    // ASSERT because the next line dereferences the result.
    ASSERT_TRUE(edit->TimeEdit()->LastValidationResult());
    EXPECT_EQ(edit->TimeEdit()->LastValidationResult()->Status, ValidationResultOption::Invalid);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, missingTime) << "the composite says what is missing";

    PickTime(*edit, At(14, 30));
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(edit->TimeEdit()->LastValidationResult()->Status, ValidationResultOption::Valid);

    // The user empties the time, then the date: the half-filled edit is at fault until both are empty.
    PickTime(*edit, std::nullopt);
    EXPECT_FALSE(edit->IsValid());
    PickDate(*edit, QDate());
    // Emptying the date settles the time's verdict too, since an empty time is only wrong beside a
    // filled date.
    EXPECT_TRUE(edit->IsValid());
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());
    EXPECT_EQ(edit->TimeEdit()->LastValidationResult()->Status, ValidationResultOption::Valid) << "no longer red";
    // Of four picks only two commit: the one that completes the pair and the one that empties it.
    // The half-filled states between them are not reported.
    EXPECT_EQ(Instants(), QStringList({u"2024-05-10T12:30:00.000Z/user"_s, u"null/user"_s}));
}

TEST_F(DateTimeEditModelTest, AHalfsOwnVerdictIsToldOnceTheWholeHasTakenIt) {
    const auto edit = EditOf(u"({ value: moment('2024-05-10T08:00:00Z'), stepValue: 1 })"_s);
    QStringList told;
    const Subscription heard =
        edit->OnPrevalidationResultReceived.Subscribe([&](EditModelBase* sender, const PrevalidationResultArgs& args) {
            // The verdicts are read while the event is being raised, so each entry records how far
            // the whole and the time had got at that moment. A -1 would mean that there was no
            // verdict yet.
            const auto whole = edit->LastValidationResult();
            const auto time = edit->TimeEdit()->LastValidationResult();
            told.append(u"%1 %2 whole:%3 time:%4"_s.arg(sender == edit.get() ? u"whole"_s : u"other"_s)
                            .arg(int(args.ValidationResult.Status))
                            .arg(whole ? int(whole->Status) : -1)
                            .arg(time ? int(time->Status) : -1));
        });
    // This edit does not allow null, so emptying the date makes the date half invalid while the
    // time stays valid.
    PickDate(*edit, QDate());
    const int invalid = int(ValidationResultOption::Invalid), valid = int(ValidationResultOption::Valid);
    // Both places of %1 take the first argument, so sender status and whole must be equally
    // invalid. The list also proves that the event came once, and not a second time from a half.
    EXPECT_EQ(told, QStringList({u"whole %1 whole:%1 time:%2"_s.arg(invalid).arg(valid)}))
        << "told by the whole, after it took the date's verdict and prevalidated the time";
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, edit->DateEdit()->LastValidationResult()->AssistiveText);

    told.clear();
    edit->ExecutePrevalidation();
    RunQueuedWork();
    EXPECT_EQ(told, QStringList()) << "a verdict that the whole imposed goes no further";
}

TEST_F(DateTimeEditModelTest, ReadOnlyReachesTheChildrenAndADateOnlyFlagOutlastsTheHandDown) {
    const auto edit = EditOf(u"({ value: moment('2024-05-10T08:00:00Z'), stepValue: 1, readOnly: true })"_s);
    EXPECT_TRUE(edit->DateEdit()->ReadOnly());
    EXPECT_TRUE(edit->TimeEdit()->ReadOnly());
    // The object form names only the date. The whole stops being read-only, which frees the time
    // but must not wipe the flag that the date has of its own.
    Update(*edit, u"({ value: moment(0), stepValue: 1, readOnly: { date: true } })"_s);
    EXPECT_TRUE(edit->DateEdit()->ReadOnly()) << "the date stays read-only when the whole edit stops being so";
    EXPECT_FALSE(edit->TimeEdit()->ReadOnly());
    // A plain false does clear the date's own flag.
    Update(*edit, u"({ value: moment(0), stepValue: 1, readOnly: false })"_s);
    EXPECT_FALSE(edit->DateEdit()->ReadOnly());
    EXPECT_EQ(edit->DateEdit()->Caption(), "Date");
    EXPECT_EQ(edit->TimeEdit()->Caption(), "Time");
    Update(*edit, u"({ value: moment(0), stepValue: 1, captions: { date: 'Arrival', time: 'At' } })"_s);
    EXPECT_EQ(edit->DateEdit()->Caption(), "Arrival");
    EXPECT_EQ(edit->TimeEdit()->Caption(), "At");
}

TEST_F(DateTimeEditModelTest, ReadOnlyOfAnotherKindCountsAsNotReadOnly) {
    // A text and a number that script treats as true are among these, so a mere truth test would
    // lock the edit. The array and the function are objects to the script, but neither has a date
    // flag.
    for (const char* readOnly : {"'yes'", "1", "[true]", "() => true", "null"}) {
        const auto edit = EditOf(u"({ value: moment(0), stepValue: 1, readOnly: %1 })"_s.arg(QLatin1String(readOnly)));
        EXPECT_FALSE(edit->DateEdit()->ReadOnly()) << readOnly;
        EXPECT_FALSE(edit->TimeEdit()->ReadOnly()) << readOnly;
    }
}

TEST_F(DateTimeEditModelTest, TakesItsInitialValueAsADateOrAMoment) {
    // The engine's own zone may differ from the clock's, so the Date is made in UTC.
    for (const char* value : {"new Date(Date.UTC(2026, 11, 29, 7, 0))", "moment('2026-12-29T07:00:00Z')",
                              "'2026-12-29T08:00'", "'2026-12-29T07:00:00.000Z'"}) {
        // All four texts name the same instant. Months count from zero in Date.UTC, so 11 is
        // December, and the text without a zone is read as Berlin time, where 08:00 in winter is
        // 07:00Z.
        const auto edit = EditOf(u"({ value: %1, stepValue: 5 })"_s.arg(QLatin1String(value)));
        EXPECT_EQ(edit->CurrentValue().AsDateTime().ToUtc().ToIsoString(), "2026-12-29T07:00:00+00:00") << value;
        ASSERT_TRUE(edit->DateEdit()->Value()) << value;
        // The date half holds an instant, so it is turned into local time before its day is
        // compared.
        EXPECT_EQ(Service::DateTimeService->ToLocal(*edit->DateEdit()->Value()).Date(), QDate(2026, 12, 29)) << value;
        EXPECT_EQ(edit->TimeEdit()->Value(), At(8, 0)) << value;
    }
}

TEST_F(DateTimeEditModelTest, RefusesAStepThatDoesNotDivideTheHourEvenly) {
    const auto edit = Make<DateTimeEditModel>();
    // 7 does not divide 60. 60 does, but is not in the list of steps, and it is refused by a check
    // with a message of its own.
    const std::pair<QString, QString> cases[] = {
        {u"({ isNullAllowed: true })"_s, u"Step value must be defined."_s},
        {u"({ isNullAllowed: true, stepValue: 7 })"_s, u"StepValue must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30."_s},
        {u"({ isNullAllowed: true, stepValue: 60 })"_s,
         u"StepValue of a duration edit must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30"_s},
    };
    for (const auto& [props, message] : cases) {
        try {
            Update(*edit, props);
            // Reached only if the props were accepted, which fails the test without ending the
            // loop.
            ADD_FAILURE() << props.toStdString();
        } catch (const JsApiInvalidUsageException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
    // The same edit takes a valid step after three refusals, so a refused update does not leave it
    // unusable.
    Update(*edit, u"({ isNullAllowed: true, stepValue: 15 })"_s);
    EXPECT_EQ(edit->TimeEdit()->Interval(), 15);
}

TEST_F(DateTimeEditModelTest, APageClosedWhileTheTimeIsAlignedStillSavesIt) {
    // Answers the validations that wait in the queue, oldest first, until none is left.
    js.Load(u"function answerAll() { while (answers.length) answers.shift().resolve({ result: 'valid' }); }"_s);
    auto edit = EditOf(u"({ value: moment('2024-05-10T08:00:00Z'), stepValue: 15, valueCommitted: recordInstant, "
                       u"validateInput: answerLater })"_s);
    // Started without waiting, because the validation cannot finish until the script answers on
    // the next line.
    Detach(edit->TimeEdit()->AssignNewValueAsync(At(10, 7), true, true, false, true));
    js.Run(u"answerAll()"_s);
    RunQueuedWork();

    // Leaving aligns the time, which the script validates again; the page lets go of the edit meanwhile.
    edit->TimeEdit()->CommitValidValue(ValueChangedSource::User);
    // Only a weak pointer remains in the test, so from here on the edit lives just as long as the
    // pending work holds it.
    const std::weak_ptr<DateTimeEditModel> gone = edit;
    edit.reset();
    js.Run(u"answerAll()"_s);
    WaitUntil([&] { return !Instants().isEmpty(); });
    // 10:07 was aligned to 10:15, which is 08:15Z; the time as typed was never committed.
    EXPECT_EQ(Instants(), QStringList({u"2024-05-10T08:15:00.000Z/user"_s}));
    // The queue runs on each round, since the last work to hold the edit may itself be queued. If
    // anything kept the edit for good, this wait would fail.
    WaitUntil([&] {
        RunQueuedWork();
        return gone.expired();
    });
}

TEST_F(DateTimeEditModelTest, ItsViewModelFindsItsHalvesByTheirIds) {
    const ScopedService factory{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    const auto edit = EditOf(u"({ isNullAllowed: true, stepValue: 1 })"_s);
    const auto viewModel = Make<DateTimeEditViewModel>(Make<VirtualCustomElementModel>(u"visit"_s), edit);
    // An empty id means the whole edit, so the view-model returns itself.
    EXPECT_EQ(viewModel->GetEditById(QString()), viewModel.get());
    EXPECT_EQ(viewModel->GetEditById(u"date"_s), viewModel->DateEdit().get());
    EXPECT_EQ(viewModel->GetEditById(u"time"_s), viewModel->TimeEdit().get());
    // The view-model of the half works on the very model that the edit owns, not on one of its
    // own.
    EXPECT_EQ(viewModel->DateEdit()->TypedModel(), edit->DateEdit());
    EXPECT_TRUE(viewModel->TimeEdit()->IsEditAChildEdit());
    // The whole edit is focused while one of its halves is, and its view-model hears of it.
    EXPECT_FALSE(viewModel->IsFocused());
    // The focus is set on the model of the time half alone; that the whole follows shows the
    // change travelling up to the composite's view-model.
    Await(edit->TimeEdit()->OnFocusedAsync());
    EXPECT_TRUE(viewModel->IsFocused());
    edit->TimeEdit()->OnUnfocused(false, false);
    EXPECT_FALSE(viewModel->IsFocused());
    try {
        viewModel->GetEditById(u"Date"_s);
        ADD_FAILURE() << "ids are case-sensitive";
    } catch (const Exception& error) {
        // Caught rather than checked with EXPECT_THROW, because the message has to repeat the id
        // that was asked for.
        EXPECT_EQ(error.Message(),
                  "Id 'Date' does not match the Id's of the Edits, Refer to the documentation for assistance.");
    }
}

} // namespace
} // namespace Korvid
