/*
 * Checks how a date edit turns instants, texts and nulls into a calendar day, and when it hands
 * that day to the script. An incoming value is reduced to local midnight in the zone of the
 * registered date-time service, kept as a UTC instant, and shown to the view as the local day.
 * User picks and script pushes both end in the valueCommitted callback, which appends to a script
 * array that the fixture reads back. Commits arrive through queued work, so a test has to run or
 * wait for that work before it compares.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/date/DateEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

/// Date edits in Berlin, with English texts and US formats unless a test sets others. Scripts record the ISO text of
/// each committed date in `dates`.
class DateEditModelTest : public EditsTest {
protected:
    DateEditModelTest() {
        // The source is recorded beside the date, so a test can tell a user's commit from a
        // script's push. An emptied date would be recorded as 'null/' and its source, since
        // calling toISOString on null would throw.
        js.Load(uR"(
            var dates = [];
            function recordDate(value, source) { dates.push((value ? value.toISOString() : 'null') + '/' + source); })"_s);
    }

    // A definition that is refused throws out of here, so a test that wants to look at the edit
    // afterwards has to create it and call Update itself.
    std::shared_ptr<DateEditModel> DateOf(const QString& props) {
        auto edit = Make<DateEditModel>();
        Update(*edit, props);
        return edit;
    }

    QStringList Dates() {
        // Commits still waiting in the queue would otherwise be missing from the list, and a check
        // for an empty list would pass too early.
        RunQueuedWork();
        QStringList texts;
        for (const Value& text : js.Eval(u"dates"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    // Members are constructed in this order, so the clock and the culture are in place before the
    // edit service is made.
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
    // Optional so that a test can exchange the culture for another one in its body.
    std::optional<ScopedCulture> culture{std::in_place, u"en-US"_s};
    ScopedService editService{Service::EditService, Make<EditService>()};
};

// Uses no fixture because the zone differs from case to case, so each case registers its own
// clock.
TEST(DateEditPureDateTest, ReducesAnInstantToLocalMidnightOfItsDayInTheZone) {
    struct Case {
        QByteArray Zone;
        QString Instant;
        QString Expected;
    };
    // The day is that of the zone, not of the text: 21:59Z is 23:59 in Berlin and still 10 May,
    // while 00:30Z is 19:30 of the day before in Bogota. Berlin's clocks change after midnight, so
    // 31 March begins at +01:00 although its noon is at +02:00, and 27 October the other way
    // round.
    const Case cases[] = {
        {"Europe/Berlin", u"2024-05-10T23:30:00+02:00"_s, u"2024-05-10T00:00:00+02:00"_s},
        {"Europe/Berlin", u"2024-05-10T21:59:00Z"_s, u"2024-05-10T00:00:00+02:00"_s},
        {"America/Bogota", u"2024-05-10T00:30:00Z"_s, u"2024-05-09T00:00:00-05:00"_s},
        // On the days of a change, the offset of that day's midnight.
        {"Europe/Berlin", u"2024-03-31T12:00:00Z"_s, u"2024-03-31T00:00:00+01:00"_s},
        {"Europe/Berlin", u"2024-10-27T12:00:00Z"_s, u"2024-10-27T00:00:00+02:00"_s},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the next case starts with its own zone.
        ScopedService zone{Service::DateTimeService, std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", c.Zone)};
        const std::optional<DateTime> date = DateEditModel::GetPureDate(Value(DateTime::Parse(c.Instant)));
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(date) << c.Instant.toStdString();
        EXPECT_EQ(date->ToIsoString(), c.Expected) << c.Zone.toStdString() << " " << c.Instant.toStdString();
    }
    // The zones of the loop went out of scope with it, and the text below needs Berlin to become
    // 10 May.
    ScopedService berlin{Service::DateTimeService,
                         std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
    // A script's Date reaches the edit in its JSON form.
    EXPECT_EQ(DateEditModel::GetPureDate(Value(u"2024-05-10T21:59:00.000Z"_s))->ToIsoString(),
              "2024-05-10T00:00:00+02:00");
    // An unset date-time, like null, gives no day instead of some default date.
    EXPECT_FALSE(DateEditModel::GetPureDate(Value(DateTime())));
    EXPECT_FALSE(DateEditModel::GetPureDate(Value(u"next Friday"_s))) << "no other text is taken for a date";
    EXPECT_FALSE(DateEditModel::GetPureDate(Value::Null()));
}

TEST_F(DateEditModelTest, TheScriptSeesTheDayAsAnInstantInUtc) {
    const auto edit = DateOf(u"({ value: moment('2024-05-10T15:45:00+02:00'), valueCommitted: recordDate })"_s);
    // 15:45 is dropped: 10 May begins in Berlin at 00:00+02:00, which is 22:00 UTC on 9 May.
    EXPECT_EQ(edit->CurrentValue().AsDateTime().ToIsoString(), "2024-05-09T22:00:00+00:00");

    DateEditViewModel viewModel(Make<VirtualCustomElementModel>(u"day"_s), edit);
    EXPECT_EQ(viewModel.Value(), "2024-05-10") << "the view shows the local day";
    viewModel.pickDate(u"2024-03-31"_s);
    WaitUntil([&] { return Dates().size() == 1; });
    // Midnight of 31 March is still winter time, +01:00, hence 23:00 UTC on the 30th. An offset
    // taken from later that day would give 22:00.
    EXPECT_EQ(Dates(), QStringList({u"2024-03-30T23:00:00.000Z/user"_s}));

    // A pushed date-time keeps only its day, and commits as the script's.
    Await(edit->UpdateValueAsync(js.Eval(u"moment('2024-06-01T23:30:00Z')"_s)));
    // A push from the script calls valueCommitted as well, but with 'updateData' as its source.
    WaitUntil([&] { return Dates().size() == 2; });
    EXPECT_EQ(Dates().last(), "2024-06-01T22:00:00.000Z/updateData") << "00:30 of 2 June in Berlin";
}

TEST_F(DateEditModelTest, NullIsRefusedUnlessAllowed) {
    const QString refusal = u"You can not use null as value when isNullAllowed=false"_s;
    // Leaving the value out and giving null are refused alike, with the same message.
    for (const QString& props : {u"({ caption: 'Due' })"_s, u"({ caption: 'Due', value: null })"_s}) {
        auto edit = Make<DateEditModel>();
        try {
            Update(*edit, props);
            // Reached only if Update did not throw; the failure is noted and the loop goes on to
            // the next definition.
            ADD_FAILURE() << "accepted " << props.toStdString();
        } catch (const JsApiInvalidUsageException& error) {
            EXPECT_EQ(error.Message(), refusal);
        }
        // The caption comes first in both definitions, so it stays empty only if null is refused
        // before anything is assigned.
        EXPECT_EQ(edit->Caption(), "") << "nothing of a refused definition is applied";
    }

    const auto empty = DateOf(u"({ isNullAllowed: true })"_s);
    EXPECT_TRUE(empty->CurrentValue().IsNull());
    EXPECT_TRUE(empty->GetIsClearButtonVisible());

    const auto required = DateOf(u"({ value: moment('2024-05-10T10:00:00Z') })"_s);
    EXPECT_FALSE(required->GetIsClearButtonVisible());
    // A later push obeys the same rule as the definition, and the refusal must leave the old day
    // in place.
    EXPECT_THROW(Await(required->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException);
    EXPECT_EQ(required->CurrentValue().AsDateTime().ToIsoString(), "2024-05-09T22:00:00+00:00") << "kept";

    // Later definitions leave the value to the user and the script.
    Update(*required, u"({ value: moment('2030-01-01T10:00:00Z'), caption: 'Later' })"_s);
    // The caption shows that the second definition was applied, so the unchanged value below is
    // not the result of a skipped update.
    EXPECT_EQ(required->Caption(), "Later");
    EXPECT_EQ(required->CurrentValue().AsDateTime().ToIsoString(), "2024-05-09T22:00:00+00:00");
}

TEST_F(DateEditModelTest, TextThatIsNoDateIsInvalidWithTheInputFormatUntilCleared) {
    const auto edit = DateOf(u"({ isNullAllowed: true, valueCommitted: recordDate })"_s);
    Await(edit->OnFocusedAsync());
    edit->SetText(u"ab"_s);
    Await(edit->EnforceValidationAsync());
    EXPECT_TRUE(edit->HasNonEmptyInvalidInput());
    EXPECT_FALSE(edit->IsValid());
    // The edit began with null and 'ab' yields no date either, so a comparison of values alone
    // would find no change and the typed text could be lost unnoticed.
    EXPECT_FALSE(edit->IsCurrentValueEqualsInitialValue()) << "a page never takes it for unchanged";
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Input format M/d/yyyy");
    EXPECT_EQ(edit->LastValidationResult()->LeaveEditText, "Input format M/d/yyyy");

    edit->SetText(u""_s);
    Await(edit->EnforceValidationAsync());
    // Empty text stands for null, which this edit allows, so the fault goes away with the text.
    EXPECT_TRUE(edit->IsValid());
    edit->OnUnfocused(true, false);
    EXPECT_EQ(Dates(), QStringList()) << "empty it was, empty it stays";
}

TEST_F(DateEditModelTest, AnEmptyRequiredDateIsInvalidInTheRegionsPattern) {
    culture.reset();
    culture.emplace(u"de-DE"_s);
    const auto edit = DateOf(u"({ value: moment('2024-05-10T10:00:00Z') })"_s);
    // Emptying a required date by this route leaves the edit invalid with a message, whereas
    // UpdateValueAsync with null throws.
    Await(edit->AssignNewValueAsync(std::nullopt, true, true, false, true));
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Eingabeformat dd.MM.yyyy");
}

} // namespace
} // namespace Korvid
