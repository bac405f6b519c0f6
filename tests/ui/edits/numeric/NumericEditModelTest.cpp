/*
 * Drives numeric and duration edits from a script definition through clicks, pushes and typed
 * input to the commit that the script hears. EditOf applies the props with Update, which rounds,
 * clamps or refuses them; later values arrive through AssignNewValueAsync, UpdateValueAsync, the
 * buttons or a view model. Validation marks a value beyond a bound as invalid and names the bound
 * in the region's notation or in the script's own format. Button clicks commit after a delay, so
 * those tests step a manual clock, and work that the engine or the queue finishes later has to be
 * run or awaited before it is checked.
 */
#include "ui/edits/numeric/NumericEditModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/numeric/DurationEditModel.h"
#include "ui/edits/numeric/NumericEditViewModels.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

using namespace std::chrono_literals;

// Members are built in the order below and destroyed in reverse, so the culture is in place before
// the services and outlasts them.
class NumericEditModelTest : public EditsTest {
protected:
    // A template, so that a DurationEditModel is built the same way. What Update throws leaves
    // this helper, which lets the tests wrap the whole call in EXPECT_THROWS.
    template <class Model = NumericEditModel>
    std::shared_ptr<Model> EditOf(const QString& props) {
        auto edit = Make<Model>();
        Update(*edit, props);
        return edit;
    }

    // Expected values are parsed from text and never pass through a double, which couldn't hold
    // 0.3 exactly. The optional compares directly with Value(), which is empty for null.
    static std::optional<Decimal> D(const char* text) { return Decimal::Parse(QString::fromLatin1(text)); }

    // Optional so that a test can replace the culture part-way, as the one about regions does for
    // each of its rows.
    std::optional<ScopedCulture> culture{std::in_place};
    // Kept as a member besides its slot, because the duration tests read the snackbars it
    // collects.
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    ScopedService editService{Service::EditService, Make<EditService>()};
};

TEST_F(NumericEditModelTest, AButtonIsActiveOnlyWhileOneMoreStepStaysWithinBothBounds) {
    struct Case {
        const char* props;
        bool plus, minus;
    };
    // The step is 1 where none is given, and a bound itself may be reached: 9 + 1 = 10 fits, and
    // so does 6 + 0.5 = 6.5. From 3 with a minimum of 5 neither way is open, since 3 + 1 = 4 is
    // still too low. A null value has nothing to step from.
    const Case cases[] = {
        {"value: 10, maxValue: 10", false, true},
        {"value: 9, maxValue: 10", true, true},
        {"value: 3, minValue: 5", false, false},
        {"value: 6, minValue: 5, maxValue: 6.5, stepValue: 0.5, maxNumberOfDecimalDigits: 1", true, true},
        {"isNullAllowed: true", false, false},
    };
    for (const auto& [props, plus, minus] : cases) {
        const auto edit = EditOf(u"({ %1 })"_s.arg(QLatin1String(props)));
        EXPECT_EQ(edit->PlusButtonActive(), plus) << props;
        EXPECT_EQ(edit->MinusButtonActive(), minus) << props;
    }
}

TEST_F(NumericEditModelTest, EachClickStepsExactlyAndABurstCommitsOnceAfterTheLastClick) {
    // Time stands still except in Advance, so the delay of the commit can be checked to the
    // millisecond.
    ManualTimers timers;
    const auto edit = EditOf(u"({ value: 0, stepValue: 0.1, maxNumberOfDecimalDigits: 1, valueCommitted: record })"_s);
    // The clicks fall at 0, 100 and 200 ms and the loop ends at 300. The commit is due at 400, 200
    // ms after the last click: 99 ms more reach 399, and the final one fires it.
    for (int click = 0; click < 3; ++click) {
        edit->PlusButtonClicked();
        timers.Advance(100ms);
    }
    EXPECT_EQ(edit->Value(), D("0.3")) << "exact, not 0.30000000000000004";
    EXPECT_EQ(Committed(), QStringList());
    timers.Advance(99ms);
    EXPECT_EQ(Committed(), QStringList()) << "200 ms after the last click, not the first";
    timers.Advance(1ms);
    EXPECT_EQ(Committed(), QStringList({u"0.3/user"_s}));

    // An edit that its page lets go of before the commit still reports its value.
    auto closing = EditOf(u"({ value: 5, valueCommitted: record })"_s);
    // Watches the model without owning it, to tell whether it is freed in the end.
    const std::weak_ptr<NumericEditModel> released = closing;
    closing->MinusButtonClicked();
    // Drops the test's own handle while the commit is still pending; 5 - 1 = 4 must reach the
    // script all the same.
    closing.reset();
    timers.Advance(200ms);
    EXPECT_EQ(Committed(), QStringList({u"0.3/user"_s, u"4/user"_s}));
    RunQueuedWork();
    // Once the commit is done and the queue has run, nothing may hold the model any longer, or
    // each closed page would leak its edits.
    EXPECT_TRUE(released.expired());

    // A read-only edit ignores its buttons, even where a step would fit.
    const auto readOnly = EditOf(u"({ value: 1, readOnly: true, valueCommitted: record })"_s);
    // The model's flag says only whether a step fits the bounds. Read-only is enforced at the
    // click, and the view model's commands take it into account as well.
    ASSERT_TRUE(readOnly->PlusButtonActive());
    readOnly->PlusButtonClicked();
    timers.Advance(300ms);
    EXPECT_EQ(readOnly->Value(), D("1"));
    // Still the two commits from above, as the list is never emptied in this test.
    EXPECT_EQ(Committed().size(), 2);
}

TEST_F(NumericEditModelTest, TheDefinitionRoundsStepAndValueToItsPlacesAndClampsTheBounds) {
    struct Case {
        const char* props;
        int places;
        const char *step, *value, *min, *max;
    };
    // Halves go to the even neighbour, for the places as for the numbers: 2.5 places become 2, 3.5
    // become 4, and a step of 0.25 at one place becomes 0.2. At no places that step would round to
    // 0, which moves nothing, so 1 is used. 2.675 gives 2.68 because it is rounded as a decimal;
    // the double lies slightly below the half and would give 2.67. Bounds are cut to fifteen nines
    // either way.
    const Case cases[] = {
        {"maxNumberOfDecimalDigits: 2.5", 2, "1", "0", "-999999999999999", "999999999999999"},
        {"maxNumberOfDecimalDigits: 3.5", 4, "1", "0", "-999999999999999", "999999999999999"},
        // More places than an int holds: as many as a double has.
        {"maxNumberOfDecimalDigits: 1e10", 15, "1", "0", "-999999999999999", "999999999999999"},
        {"stepValue: 0.25, maxNumberOfDecimalDigits: 1", 1, "0.2", "0", "-999999999999999", "999999999999999"},
        {"stepValue: 0.25", 0, "1", "0", "-999999999999999", "999999999999999"},
        {"value: 1.005, maxNumberOfDecimalDigits: 2", 2, "1", "1", "-999999999999999", "999999999999999"},
        {"value: 2.675, maxNumberOfDecimalDigits: 2", 2, "1", "2.68", "-999999999999999", "999999999999999"},
        // Numbers that a double writes with an exponent.
        {"maxValue: 1e16, minValue: -1e20", 0, "1", "0", "-999999999999999", "999999999999999"},
        {"minValue: 0.00001, maxValue: 1e15 - 1, maxNumberOfDecimalDigits: 5", 5, "1", "0", "0.00001",
         "999999999999999"},
    };
    for (const auto& [props, places, step, value, min, max] : cases) {
        // A row that brings its own value overrides the leading 0, as the last of two equal keys
        // wins in an object literal.
        const auto edit = EditOf(u"({ value: 0, %1 })"_s.arg(QLatin1String(props)));
        EXPECT_EQ(edit->MaxNumberOfDecimalDigits(), places) << props;
        EXPECT_EQ(edit->StepValue(), *D(step)) << props;
        EXPECT_EQ(edit->Value(), D(value)) << props;
        EXPECT_EQ(edit->MinValue(), *D(min)) << props;
        EXPECT_EQ(edit->MaxValue(), *D(max)) << props;
    }
    // Checked as text because the decimal keeps its trailing zero there, which a comparison by
    // value wouldn't show.
    EXPECT_EQ(NumericEditModel::DefaultStepValue.ToString(), "1.0");
    EXPECT_EQ(EditOf(u"({ isNullAllowed: true })"_s)->Value(), std::nullopt);
    // A missing value counts as null, so an empty definition is refused unless null is allowed.
    EXPECT_THROWS(EditOf(u"({})"_s), JsApiInvalidUsageException,
                  "You can not use null as value when isNullAllowed=false");
}

TEST_F(NumericEditModelTest, AValueBeyondABoundIsInvalidWithThatBoundInDisplayForm) {
    const auto edit = EditOf(u"({ value: 50, minValue: -10, maxValue: 100, maxNumberOfDecimalDigits: 2 })"_s);
    // The assignment goes through although 150 is too large: a bound makes the value invalid, it
    // neither clamps nor refuses it.
    Await(edit->AssignNewValueAsync(Decimal(150), true, true, false, true));
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "The maximum value is 100.00");
    Await(edit->AssignNewValueAsync(Decimal(-11), true, true, false, true));
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "The minimum value is -10.00");
    // The bound itself is a valid value.
    Await(edit->AssignNewValueAsync(Decimal(100), true, true, false, true));
    EXPECT_TRUE(edit->IsValid());
}

TEST_F(NumericEditModelTest, ABoundIsWrittenWithTheRegionsSeparatorAndMinusSign) {
    struct Case {
        const char* region;
        const char* minimum;
        const char* maximum;
    };
    // Swedish and Finnish write their minus as U+2212.
    const Case cases[] = {{"en-US", "-10.00", "7.50"},
                          {"de-DE", "-10,00", "7,50"},
                          {"sv-SE", "\u221210,00", "7,50"},
                          {"fi-FI", "\u221210,00", "7,50"}};
    for (const auto& [region, minimum, maximum] : cases) {
        // Ends the previous culture before the next one begins, so that the two never overlap.
        culture.reset();
        // The first argument stays en-US, which keeps the sentence English while the region alone
        // changes the separator and the sign.
        culture.emplace(u"en-US"_s, QString::fromLatin1(region));
        // Made anew for each region, after the culture is set, so that no bound's text stems from
        // the region before.
        const auto edit = EditOf(u"({ value: 5, minValue: -10, maxValue: 7.5, maxNumberOfDecimalDigits: 2 })"_s);
        Await(edit->AssignNewValueAsync(Decimal(-11), true, true, false, true));
        // The expected text is read as UTF-8, because U+2212 takes several bytes there; fromLatin1
        // would turn it into several characters.
        EXPECT_EQ(edit->LastValidationResult()->AssistiveText, u"The minimum value is "_s + QString::fromUtf8(minimum))
            << region;
        Await(edit->AssignNewValueAsync(Decimal(8), true, true, false, true));
        EXPECT_EQ(edit->LastValidationResult()->AssistiveText, u"The maximum value is "_s + QString::fromUtf8(maximum))
            << region;
    }
}

TEST_F(NumericEditModelTest, AScriptPushTakesNumbersAndNullWhereAllowedAndRefusesText) {
    const auto edit = EditOf(u"({ value: 1, isNullAllowed: true, valueCommitted: record })"_s);
    Await(edit->UpdateValueAsync(2.5));
    EXPECT_EQ(edit->Value(), D("2.5"));
    // A text is refused even where it reads as a number; nothing is converted on the script's
    // behalf.
    EXPECT_THROWS(Await(edit->UpdateValueAsync(u"3"_s)), ScriptOptionException,
                  "The value must be a number, at most 7.9e28 in size; it is the text '3'.");
    EXPECT_EQ(edit->Value(), D("2.5"));
    // Null empties an edit that allows it, and the script hears of it.
    Await(edit->UpdateValueAsync(Value::Null()));
    EXPECT_EQ(edit->Value(), std::nullopt);
    // The refused push left no entry between the two. Null is joined into the recorded line as an
    // empty text, so the next check asks the script whether it really got null.
    EXPECT_EQ(Committed(), QStringList({u"2.5/updateData"_s, u"/updateData"_s}));
    EXPECT_TRUE(js.Eval(u"committed[1][0] === null"_s).AsBool());

    const auto strict = EditOf(u"({ value: 1 })"_s);
    EXPECT_THROWS(Await(strict->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException,
                  "You can not use null as value when isNullAllowed=false");
    // A refused null leaves the old value standing.
    EXPECT_EQ(strict->Value(), D("1"));
}

TEST_F(NumericEditModelTest, ANumberThatNoDecimalHoldsIsRefusedInWordsWhetherDefinedOrPushed) {
    // NaN in a definition is no missing value: it is refused as numbers beyond a decimal are, in both edits alike.
    const struct {
        // The number as the definition spells it; Pushed is the same number handed over as a
        // double, so both ways in are covered.
        const char* Script;
        double Pushed;
        // How the message writes the number, which can differ from the script's spelling: 1e30 is
        // reported as 1e+30.
        const char* Actual;
    } numbers[] = {
        {"NaN", qQNaN(), "NaN"},
        {"-Infinity", -qInf(), "-Infinity"},
        {"1e30", 1e30, "1e+30"},
    };
    const struct {
        // Hides the concrete model behind the common base, so that one loop can run over both
        // edits.
        std::function<std::shared_ptr<AbstractNumericEditModel>(const QString&)> Make;
        // What the definition needs to be accepted apart from its value. Allowing null matters for
        // the numeric edit: if NaN were taken for a missing value, the definition would pass, and
        // the expected exception would not come. The duration needs its step, or that would be
        // refused instead.
        const char* Props;
        const char* Accepted;
    } edits[] = {
        {[this](const QString& props) { return EditOf<NumericEditModel>(props); }, "isNullAllowed: true",
         "a number, at most 7.9e28 in size"},
        {[this](const QString& props) { return EditOf<DurationEditModel>(props); }, "stepValue: 5",
         "a number of minutes, at most 7.9e28 in size"},
    };
    for (const auto& [make, props, accepted] : edits) {
        for (const auto& [script, pushed, actual] : numbers) {
            SCOPED_TRACE(Format("{} {}", props, script).toStdString());
            EXPECT_THROWS(make(Format("({{ {}, value: {} }})", props, script)), ScriptOptionException,
                          Format("The option 'value' must be {}; it is {}.", accepted, actual));
            // 30 is a multiple of the duration's step of 5, so either edit holds it unchanged
            // before the push.
            const auto edit = make(Format("({{ {}, value: 30, valueCommitted: record }})", props));
            EXPECT_THROWS(Await(edit->UpdateValueAsync(pushed)), ScriptOptionException,
                          Format("The value must be {}; it is {}.", accepted, actual));
            EXPECT_EQ(edit->Value(), Decimal(30));
        }
    }
    // None of the six refused pushes was reported to the script.
    EXPECT_TRUE(Committed().isEmpty());
    // The bounds and the step of a numeric edit likewise, by their names.
    for (const char* option : {"minValue", "maxValue", "stepValue"}) {
        // The bounds are clamped when merely large, as 1e16 is, but a number that no decimal can
        // hold is refused before any clamping.
        EXPECT_THROWS(EditOf<NumericEditModel>(Format("({{ value: 1, {}: -1e30 }})", option)), ScriptOptionException,
                      Format("The option '{}' must be a number, at most 7.9e28 in size; it is -1e+30.", option));
    }
}

TEST_F(NumericEditModelTest, TheToolbarOffersTheSignBelowZeroAndClearWhereNullIsAllowed) {
    EXPECT_FALSE(EditOf(u"({ value: 1, minValue: 0 })"_s)->GetIsToggleButtonVisible());
    EXPECT_TRUE(EditOf(u"({ value: 1, minValue: -5 })"_s)->GetIsToggleButtonVisible());
    // Without a minimum the lower bound is -999999999999999, so negative numbers are possible and
    // the sign is offered.
    EXPECT_TRUE(EditOf(u"({ value: 1 })"_s)->GetIsToggleButtonVisible());

    const auto strict = EditOf(u"({ value: 1 })"_s);
    EXPECT_FALSE(strict->GetIsClearButtonVisible());
    // Called although the button is hidden: the model itself must refuse to empty an edit that
    // doesn't allow null.
    strict->ClearButtonClicked();
    RunQueuedWork();
    EXPECT_EQ(strict->Value(), D("1"));
    const auto nullable = EditOf(u"({ value: 1, isNullAllowed: true, valueCommitted: record })"_s);
    ASSERT_TRUE(nullable->GetIsClearButtonVisible());
    nullable->ClearButtonClicked();
    RunQueuedWork();
    EXPECT_EQ(nullable->Value(), std::nullopt);
    EXPECT_EQ(Committed(), QStringList()) << "Clear leaves the commit to leaving the edit";

    int asked = 0;
    const Subscription heard = strict->ToggleSignRequested.Subscribe([&] { ++asked; });
    // The model announces the wish through its event, once for a call, and this test checks no
    // more than that.
    strict->ToggleSign();
    EXPECT_EQ(asked, 1);
}

TEST_F(NumericEditModelTest, TheScriptsFormatShowsOnlyTextsAndFallsBackWhenItThrows) {
    js.Load(uR"(
        function answer42() { return 42; }
        function fails() { throw new Error('no'); }
        function euros(value, formatted) { return formatted + ' EUR'; })"_s);
    struct Case {
        const char* function;
        const char* expected;
    };
    // The function gets the number and its default text, so 12.5 at two places arrives as "12.50".
    // A result that is no text shows as empty, whereas an exception brings back the default text.
    const Case cases[] = {{"euros", "12.50 EUR"}, {"answer42", ""}, {"fails", "12.50"}};
    for (const auto& [function, expected] : cases) {
        // The name goes in without quotes, so the property holds the function itself and not its
        // name.
        const auto edit = EditOf(u"({ value: 1, maxNumberOfDecimalDigits: 2, formatInput: %1 })"_s.arg(function));
        EXPECT_TRUE(edit->HasFormatInput());
        EXPECT_EQ(Await(edit->FormatInputAsync(*D("12.5"))), expected) << function;
    }

    // The range message takes the script's text for the bound.
    const auto edit = EditOf(u"({ value: 1, maxValue: 100, maxNumberOfDecimalDigits: 2, formatInput: euros })"_s);
    Await(edit->AssignNewValueAsync(Decimal(150), true, true, false, true));
    // The script's text for the bound arrives some time after the render, so the value is
    // validated again and again until the message carries it.
    WaitUntil([&] {
        Await(edit->ValidateCurrentValueAsync(false));
        return edit->LastValidationResult()->AssistiveText == "The maximum value is 100.00 EUR";
    });

    // A render that follows at once owns the bounds' texts: the script's answer for the one before comes too late.
    const JsSnapshot first =
        js.Snapshot(u"({ value: 1, minValue: -10, maxNumberOfDecimalDigits: 2, formatInput: euros })"_s);
    // Both definitions are evaluated up front, so the two Updates below follow each other without
    // the engine running in between.
    const JsSnapshot second = js.Snapshot(u"({ value: 1, minValue: 0, maxNumberOfDecimalDigits: 2 })"_s);
    const JsSnapshot layout = js.Snapshot(u"[]"_s);
    edit->Update(*first, *layout);
    edit->Update(*second, *layout);
    RunQueuedWork();
    // Behind the script's answer to the first render.
    js.Eval(u"0"_s);
    // Run once more to deliver a late answer to the first render, which must not replace the
    // second one's text.
    RunQueuedWork();
    // -20 lies below the minimum of either render, so the message shows whose text has won:
    // "0.00", and not "-10.00 EUR".
    Await(edit->AssignNewValueAsync(Decimal(-20), true, true, false, true));
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "The minimum value is 0.00");
}

TEST_F(NumericEditModelTest, ADurationsStepMustDivideTheHour) {
    // 7 doesn't divide 60. 60 does, but is refused too, with a message of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Step value must be defined."},
        {"stepValue: 7", "StepValue must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30."},
        {"stepValue: 60", "StepValue of a duration edit must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20 or 30"},
    };
    for (const auto& [props, message] : cases)
        EXPECT_THROWS(EditOf<DurationEditModel>(u"({ %1 })"_s.arg(QLatin1String(props))), JsApiInvalidUsageException,
                      message);

    // A day at most, whatever the script asks.
    const auto edit = EditOf<DurationEditModel>(u"({ value: 1440, stepValue: 15, minValue: -60, maxValue: 9999 })"_s);
    EXPECT_EQ(edit->StepValueInt(), 15);
    // 1440 minutes are 24 hours. The maximum of 9999 is cut to that, so 1440 + 15 no longer fits.
    EXPECT_FALSE(edit->PlusButtonActive());
    EXPECT_TRUE(edit->MinusButtonActive());
    // Zero is the floor when no minimum is given.
    EXPECT_FALSE(EditOf<DurationEditModel>(u"({ value: 0, stepValue: 15 })"_s)->MinusButtonActive());
    EXPECT_FALSE(edit->GetIsClearButtonVisible());
}

TEST_F(NumericEditModelTest, ASteppedDurationLandsOnTheStepAndSaysSo) {
    ManualTimers timers;
    struct Case {
        int value;
        bool plus;
        int expected;
        bool told;
    };
    // A value off the grid moves to the next multiple in the direction of the click: 7 goes up to
    // 10, not to 12, and down to 5, not to 2. From 10 a plain step leads to 15, and there is no
    // adjustment to tell of.
    const Case cases[] = {{7, true, 10, true}, {7, false, 5, true}, {10, true, 15, false}};
    for (const auto& [value, plus, expected, told] : cases) {
        const auto edit =
            EditOf<DurationEditModel>(u"({ value: %1, stepValue: 5, valueCommitted: record })"_s.arg(value));
        // The fake belongs to the fixture, so messages of the row before would otherwise still be
        // there.
        views->Snackbars.clear();
        plus ? edit->PlusButtonClicked() : edit->MinusButtonClicked();
        // The full delay after the click, so each row commits before the next begins, and the
        // three commits come in the order of the rows.
        timers.Advance(200ms);
        EXPECT_EQ(edit->Value(), Decimal(expected)) << value << plus;
        EXPECT_EQ(views->Snackbars,
                  told ? QStringList({u"The duration has been adjusted to the step size (5 min)"_s}) : QStringList());
    }
    EXPECT_EQ(Committed(), QStringList({u"10/user"_s, u"5/user"_s, u"15/user"_s}));
}

TEST_F(NumericEditModelTest, ADurationFollowsItsInputsVerdict) {
    const auto edit = EditOf<DurationEditModel>(u"({ value: 30, stepValue: 5 })"_s);
    // Set ahead of the value, because the validation that comes with the assignment has to find
    // the input's verdict. The same order is kept for the valid case below.
    edit->SetValidationResult(ValidationResultOption::NotYetValid);
    Await(edit->AssignNewValueAsync(std::nullopt, true, true, false, true));
    EXPECT_FALSE(edit->PlusButtonActive());
    EXPECT_FALSE(edit->MinusButtonActive());
    EXPECT_EQ(edit->LastValidationResult()->Status, ValidationResultOption::NotYetValid);
    // An unfinished input speaks through the text for leaving the edit, whereas an invalid one
    // shows the same sentence as its assistive text.
    EXPECT_EQ(edit->LastValidationResult()->LeaveEditText, "Please specify a valid duration");

    edit->SetValidationResult(ValidationResultOption::Invalid);
    // Validates again without a new value, so that the changed verdict alone replaces the last
    // result.
    Await(edit->EnforceValidationAsync());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Please specify a valid duration");

    edit->SetValidationResult(ValidationResultOption::Valid);
    // With a valid verdict and a value again, the step to 50 fits and the buttons come back.
    Await(edit->AssignNewValueAsync(Decimal(45), true, true, false, true));
    EXPECT_TRUE(edit->IsValid());
    EXPECT_TRUE(edit->PlusButtonActive());
}

TEST_F(NumericEditModelTest, TheViewModelsFollowTheirModelsSettingsAndButtons) {
    const auto edit = EditOf(u"({ value: 10, maxValue: 10, minValue: -5, maxNumberOfDecimalDigits: 1 })"_s);
    const auto viewModel = Make<NumericEditViewModel>(Make<VirtualCustomElementModel>(u"count"_s), edit);
    EXPECT_EQ(viewModel->Value(), "10");
    EXPECT_EQ(viewModel->MinNumericValue(), "-5");
    EXPECT_FALSE(viewModel->PlusCommand()->CanExecute());
    EXPECT_TRUE(viewModel->MinusCommand()->CanExecute());

    // Goes by the property's name through Qt's meta-object system, so a missing or misspelt
    // property fails here, although the getter would still compile.
    EXPECT_EQ(viewModel->property("MaxNumberOfDecimalDigits").toInt(), 1) << "as a view reads it";
    int placesChanged = 0;
    QObject::connect(viewModel.get(), &NumericEditViewModel::MaxNumberOfDecimalDigitsChanged, [&] { ++placesChanged; });
    Update(*edit, u"({ value: 10, maxValue: 20, minValue: -5, maxNumberOfDecimalDigits: 3, readOnly: true })"_s);
    // One signal for the change from 1 to 3, though the same render changes other settings too.
    EXPECT_EQ(placesChanged, 1);
    EXPECT_EQ(viewModel->MaxNumberOfDecimalDigits(), 3);
    // 10 + 1 would fit below 20, so the flag alone is what closes the command.
    EXPECT_FALSE(viewModel->PlusCommand()->CanExecute()) << "read-only";
    EXPECT_FALSE(viewModel->MinusCommand()->CanExecute());

    // What the input writes is validated at once; a text that is no number is no value.
    Update(*edit, u"({ value: 10, maxValue: 20, minValue: -5 })"_s);
    viewModel->SetValue(u"12.5"_s);
    RunQueuedWork();
    // This definition has no decimal places, yet the typed 12.5 is kept as it is: the places round
    // a defined value, not what the input writes.
    EXPECT_EQ(edit->Value(), D("12.5"));
    EXPECT_TRUE(viewModel->PlusCommand()->CanExecute());
    // A lone minus is what the input holds while a negative number is being typed. It empties the
    // value even though this edit doesn't allow null.
    viewModel->SetValue(u"-"_s);
    RunQueuedWork();
    EXPECT_EQ(edit->Value(), std::nullopt);

    // Until the script's format answers, the input shows the number in fixed point, never an empty text.
    js.Load(u"function euros(value, formatted) { return formatted + ' EUR'; }"_s);
    const auto price = EditOf(u"({ value: 1.5, maxNumberOfDecimalDigits: 2, formatInput: euros })"_s);
    const auto priceViewModel = Make<NumericEditViewModel>(Make<VirtualCustomElementModel>(u"price"_s), price);
    // Read at once, before the wait below gives the script a chance to answer.
    EXPECT_EQ(priceViewModel->FormattedInput(), "1.50");
    WaitUntil([&] { return priceViewModel->FormattedInput() == "1.50 EUR"; });

    const auto duration = EditOf<DurationEditModel>(u"({ value: 90, stepValue: 15 })"_s);
    const auto durationViewModel = Make<DurationEditViewModel>(Make<VirtualCustomElementModel>(u"travel"_s), duration);
    EXPECT_EQ(durationViewModel->StepValueInt(), 15);
    // 90 minutes are 1 hour and 30 minutes; 1440 fill a day, which is written in front with
    // nothing left over. An empty text stays empty and doesn't become 00:00.
    const std::pair<const char*, const char*> texts[] = {{"90", "01:30"}, {"1440", "1d 00:00"}, {"", ""}};
    for (const auto& [minutes, text] : texts)
        EXPECT_EQ(durationViewModel->formatDuration(QString::fromLatin1(minutes)), text) << minutes;
}

} // namespace
} // namespace Korvid
