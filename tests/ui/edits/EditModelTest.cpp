/*
 * Pins down how an edit takes a value, judges it and hands it on. Values arrive by a definition,
 * by AssignNewValueAsync or by a push through UpdateValueAsync; a changed value that may be
 * committed goes to the script's valueCommitted, with input blocked meanwhile, and then to the
 * page's event. Many tests let the script function record note each commit, which Committed()
 * reads back as value and source. Queued work and timers have to run before late effects can be
 * checked, hence the waits between the steps.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/time/ManualClock.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/autocomplete/variants/AutoCompleteTextEditModel.h"
#include "ui/edits/date/DateEditModel.h"
#include "ui/edits/numeric/DurationEditModel.h"
#include "ui/edits/numeric/NumericEditModel.h"
#include "ui/edits/text/AbstractTextEditModel.h"
#include "ui/edits/time/DateTimeEditModel.h"
#include "ui/edits/timespan/TimeDurationEditModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {

// Every value type of the edits builds on the same model.
template class EditModel<Value>;
// An explicit instantiation compiles every member of the template for its type, so one that does
// not fit shows here even if no test calls it.
template class EditModel<std::optional<Decimal>>;
template class EditModel<std::optional<DateTime>>;

namespace {

using EditModelTest = EditsTest;

/// A composite edit over two notes, as the date-and-time edit is over its date and its time.
class PairEditModel : public NoteEditModel {
public:
    std::optional<EditList> ChildEdits() const override { return children; }

    // Each pair makes its own two children, so flags set in one test do not reach another.
    std::optional<EditList> children = EditList{Make<NoteEditModel>(), Make<NoteEditModel>()};
};

EditModelBase& Child(const PairEditModel& pair, int index) {
    // The cast rests on the pair holding NoteEditModel children, as its initialiser puts there.
    // The index has to be 0 or 1.
    return static_cast<EditModelBase&>(*pair.children->at(index));
}

TEST_F(EditModelTest, CommitsAChangedValidValueOnceAndTellsThePage) {
    const auto edit = EditOf(u"({ value: 'a', valueCommitted: record })"_s);
    QList<ValueChangedEventArgs> heard;
    const Subscription listening =
        edit->ValueCommittedEvent.Subscribe([&](IEditAsPageElement* sender, const ValueChangedEventArgs& args) {
            EXPECT_EQ(sender, edit.get());
            heard.append(args);
        });

    // The definition's value counts as committed.
    edit->CommitValidValue(ValueChangedSource::User);
    Await(edit->AssignNewValueAsync(u"b"_s, true, true, true, true));
    // Assigning has already committed 'b', so this explicit commit finds no change and adds no
    // entry.
    edit->CommitValidValue(ValueChangedSource::User);
    Await(edit->UpdateValueAsync(u"c"_s));
    // The same value again reaches nobody.
    Await(edit->UpdateValueAsync(u"c"_s));

    EXPECT_EQ(Committed(), QStringList({u"b/user"_s, u"c/updateData"_s}));
    // The script has both values by now, but the page's event follows later and has to be waited
    // for.
    WaitUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard[1].Value, Value(u"c"_s));
    EXPECT_EQ(heard[1].ValueChangedSource, ValueChangedSource::UpdateData);
    // Each commit lifts the block it set, so the count is back at zero.
    EXPECT_EQ(navigation->InputBlocks, 0);
}

TEST_F(EditModelTest, AnInvalidOrReadOnlyEditKeepsItsChangeUntilItMayCommitIt) {
    const auto edit = EditOf(u"({ value: 'abc', valueCommitted: record, validateInput: atLeast(3) })"_s);
    // Two characters fail atLeast(3), so the change stays in the edit without being committed.
    Await(edit->AssignNewValueAsync(u"ab"_s, true, true, true, true));
    EXPECT_FALSE(edit->IsValid());

    edit->SetEditReadOnly(true);
    Await(edit->AssignNewValueAsync(u"abcd"_s, true, true, true, true));
    // Neither value got through: 'ab' was invalid, and 'abcd' came while the edit was read-only.
    EXPECT_EQ(Committed(), QStringList());

    // Read-only skipped the validation, so the value is judged when the edit becomes writable.
    edit->SetEditReadOnly(false);
    Await(edit->ValidateCurrentValueAsync(false));
    // Now 'abcd' is both valid and writable. The first call commits it, and the second finds
    // nothing new.
    edit->CommitValidValue(ValueChangedSource::User);
    edit->CommitValidValue(ValueChangedSource::User);
    EXPECT_EQ(Committed(), QStringList({u"abcd/user"_s}));
}

TEST_F(EditModelTest, AValueCommittedThatNeverEndsBlocksInputOnlyForALimitedTime) {
    // Time moves only when the test advances it, so the limit of ten seconds costs no real
    // waiting.
    ManualTimers timers;
    LogCapture log;
    const auto edit =
        EditOf(u"({ valueCommitted: value => { record(value, 'user'); return new Promise(() => {}); } })"_s);
    Await(edit->AssignNewValueAsync(u"x"_s, true, true, true, true));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(navigation->InputBlocks, 1) << "input waits while the script takes the value";
    timers.Advance(9s);
    // Lets a timer that fired too early do its work, so that the block still standing means
    // something.
    RunQueuedWork();
    EXPECT_EQ(navigation->InputBlocks, 1);

    // Nine and two make eleven seconds, past the limit: the block is lifted with a warning though
    // the promise is still open.
    timers.Advance(2s);
    WaitUntil([&] { return navigation->InputBlocks == 0; });
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"has not ended within 10 seconds"_s)) << log.Text();
    // Giving up the wait neither repeats the commit nor takes it back.
    EXPECT_EQ(Committed(), QStringList({u"x/user"_s}));
}

TEST_F(EditModelTest, InputChangedHearsOnlyTheUserAndYieldsToValueCommitted) {
    js.Load(u"var changed = []; function change(value, source) { changed.push(source); }"_s);
    const auto edit = EditOf(u"({ value: 'a' })"_s);
    edit->SetInputChangedFunction(js.Live(u"change"_s));
    Await(edit->UpdateValueAsync(u"b"_s));
    // A pushed value reaches inputChanged with the source 'user', whereas valueCommitted gets
    // 'updateData' for the same kind of push below.
    EXPECT_EQ(js.Eval(u"changed.join()"_s), Value(u"user"_s));

    edit->SetValueCommittedFunction(js.Live(u"record"_s));
    Await(edit->UpdateValueAsync(u"c"_s));
    // Still the one call from before: once valueCommitted is set, inputChanged is no longer
    // called.
    EXPECT_EQ(js.Eval(u"changed.length"_s), Value(1));
    EXPECT_EQ(Committed(), QStringList({u"c/updateData"_s}));
}

TEST_F(EditModelTest, AFailingValueCommittedGoesToTheErrorPageAndThePageStillHears) {
    LogCapture log;
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    // An async function that throws gives a rejected promise, so the failure comes after the call
    // itself has returned.
    const auto edit = EditOf(u"({ valueCommitted: async () => { throw new Error('no storage'); } })"_s);
    int heard = 0;
    const Subscription listening = edit->ValueCommittedEvent.Subscribe([&] { ++heard; });

    Await(edit->AssignNewValueAsync(u"x"_s, true, true, true, true));
    // The page hears of the value despite the script's failure, and the block must not outlast it
    // either.
    WaitUntil([&] { return heard == 1; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Error occurred in valueCommitted function."_s)) << log.Text();
    EXPECT_EQ(views->ErrorPages, QStringList({u"valueCommitted thrown an Exception.|no storage"_s}));
    EXPECT_EQ(navigation->InputBlocks, 0);

    // A commit that the script takes shows nothing.
    edit->SetValueCommittedFunction(js.Live(u"record"_s));
    Await(edit->AssignNewValueAsync(u"y"_s, true, true, true, true));
    WaitUntil([&] { return heard == 2; });
    EXPECT_EQ(views->ErrorPages.size(), 1);
}

TEST_F(EditModelTest, ACommitOutlivesItsEdit) {
    // The script keeps its promise's resolve in release, which lets the test choose when the
    // commit ends.
    js.Load(u"var release; function slowRecord(value) { committed.push([value, 'slow']); "
            u"return new Promise(resolve => release = resolve); }"_s);
    auto edit = EditOf(u"({ valueCommitted: slowRecord })"_s);
    bool heard = false;
    const Subscription listening = edit->ValueCommittedEvent.Subscribe([&] { heard = true; });
    Await(edit->AssignNewValueAsync(u"typed"_s, false, false, true, false));
    std::weak_ptr<NoteEditModel> gone = edit;
    // Drops the test's own reference while the commit is still waiting for the script.
    edit.reset();
    EXPECT_EQ(Committed(), QStringList({u"typed/slow"_s}));
    EXPECT_EQ(navigation->InputBlocks, 1);

    js.Run(u"release()"_s);
    // The page's subscriber is still told, although nobody but the running commit had a use for
    // the edit any more.
    WaitUntil([&] { return heard; });
    EXPECT_EQ(navigation->InputBlocks, 0);
    // Whatever the finished commit still has queued may hold the edit. Once that has run, nothing
    // may keep it alive, or every closed page would leave its edits behind.
    RunQueuedWork();
    EXPECT_TRUE(gone.expired());
}

TEST_F(EditModelTest, PushedValuesAreCheckedForNullAndType) {
    const auto edit = EditOf(u"({ value: 'a', valueCommitted: record })"_s);
    EXPECT_THROWS(Await(edit->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException,
                  "You can not use null as value when isNullAllowed=false");
    EXPECT_THROWS(Await(edit->UpdateValueAsync(5)), ScriptOptionException,
                  "The value must be a text; it is the number 5.");
    // Both refusals happen before anything is stored.
    EXPECT_EQ(edit->Value(), "a");

    // A later definition brings new rules, here that null is allowed, but its value is passed
    // over.
    Update(*edit, u"({ value: 'ignored', isNullAllowed: true, valueCommitted: record })"_s);
    EXPECT_EQ(edit->Value(), "a");
    Await(edit->UpdateValueAsync(Value::Null()));
    EXPECT_TRUE(edit->CurrentValue().IsNull());
    EXPECT_EQ(Committed(), QStringList({u"/updateData"_s}));
    // A null and an empty text both read as nothing before the slash, so the script is asked for
    // the real null.
    EXPECT_TRUE(js.Eval(u"committed[0][0] === null"_s).AsBool());
}

// A definition's value of another type than the edit's fails the edit by name, as any prop of the wrong type does,
// where it once showed an empty field; an absent or null value is still no value.
TEST_F(EditModelTest, ADefinedValueOfAnotherTypeFailsTheEditByName) {
    const ScopedCulture culture;
    const ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    const ScopedService edits{Service::EditService, Make<EditService>()};
    const struct {
        // A function and not an object, because only the first definition gives an edit its value:
        // each check needs a new edit.
        std::function<std::shared_ptr<ElementModelBase>()> Make;
        // Ends with its own comma where it is not empty, since the value option is written
        // straight after it.
        const char* Props;
        const char* Wrong;
        const char* Message;
    } cases[] = {
        {[] { return Make<TextEditModel>(); }, "", "17", "The option 'value' must be a text; it is the number 17."},
        {[] { return Make<LongTextEditModel>(); }, "", "true", "The option 'value' must be a text; it is a boolean."},
        {[] { return Make<AutoCompleteTextEditModel>(); }, "readOnly: true,", "[]",
         "The option 'value' must be a text; it is an array."},
        {[] { return Make<NumericEditModel>(); }, "", "'4'",
         "The option 'value' must be a number, at most 7.9e28 in size; it is the text '4'."},
        {[] { return Make<DurationEditModel>(); }, "stepValue: 15,", "'30'",
         "The option 'value' must be a number of minutes, at most 7.9e28 in size; it is the text '30'."},
    };
    for (const auto& [make, props, wrong, message] : cases) {
        SCOPED_TRACE(Format("{} value: {}", props, wrong).toStdString());
        // The new edit is a temporary that lives to the end of the statement, long enough for the
        // update and its failure.
        EXPECT_THROWS(Update(*make(), Format("({{ {} value: {} }})", props, wrong)), ScriptOptionException, message);
        for (const char* none : {"undefined", "null"})
            EXPECT_NO_THROW(Update(*make(), Format("({{ {} isNullAllowed: true, value: {} }})", props, none)));
    }
}

// A value of the wrong kind, such as Date.now() (a number) for a day, is refused by name at the start and when pushed,
// and the user's value stays: it once started a required date empty, which the page then saved as null, and a push
// cleared the day or was dropped without a word.
TEST_F(EditModelTest, AValueOfTheWrongKindIsRefusedByNameAtTheStartAndWhenPushedAndTheHeldValueStays) {
    const ScopedCulture culture;
    const ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    const ScopedService edits{Service::EditService, Make<EditService>()};
    // The number in the first case is this clock's instant in milliseconds, as Date.now() would
    // give it.
    const ScopedService clock{Service::DateTimeService,
                              std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
    constexpr char Date[] = "a Date or an ISO 8601 text";
    const struct {
        std::function<std::shared_ptr<EditModelBase>()> Make;
        const char* Props;
        // A proper value that the edit holds when the wrong one is pushed.
        const char* Held;
        const char* Wrong;
        // Left empty where only the push is checked; the loop then skips the start.
        QString AtStart;
        // Differs from the start's text because no option is involved in a push: 'The value'
        // instead of 'The option 'value'', and for a part of an object 'startTime' instead of
        // 'value.startTime'.
        QString Pushed;
    } cases[] = {
        {[] { return Make<DateEditModel>(); }, "", "new Date('2024-05-10T12:00:00Z')", "1715328000000",
         Format("The option 'value' must be {}; it is the number 1715328000000.", Date),
         Format("The value must be {}; it is the number 1715328000000.", Date)},
        {[] { return Make<DateEditModel>(); }, "isNullAllowed: true,", "'2024-05-10'", "'10.05.2024'",
         Format("The option 'value' must be {}; it is the text '10.05.2024'.", Date),
         Format("The value must be {}; it is the text '10.05.2024'.", Date)},
        {[] { return Make<DateEditModel>(); }, "isNullAllowed: true,", "'2024-05-10'", "42",
         Format("The option 'value' must be {}; it is the number 42.", Date),
         Format("The value must be {}; it is the number 42.", Date)},
        {[] { return Make<DateTimeEditModel>(); }, "stepValue: 15,", "new Date('2024-05-10T12:00:00Z')", "true",
         Format("The option 'value' must be {}; it is a boolean.", Date),
         Format("The value must be {}; it is a boolean.", Date)},
        {[] { return Make<TimeDurationEditModel>(); }, "stepValue: 15,",
         "({ startTime: '2024-05-10T08:00:00Z', endTime: '2024-05-10T09:00:00Z' })",
         "({ startTime: 42, endTime: '2024-05-10T09:00:00Z' })",
         Format("The option 'value.startTime' must be {}; it is the number 42.", Date),
         Format("The option 'startTime' must be {}; it is the number 42.", Date)},
        {[] { return Make<TimeDurationEditModel>(); },
         "stepValue: 15,",
         "({ startTime: '2024-05-10T08:00:00Z', endTime: '2024-05-10T09:00:00Z' })",
         "'08:00'",
         {},
         u"The value must be an object { startTime, endTime }; it is the text '08:00'."_s},
        {[] { return Make<TextEditModel>(); },
         "",
         "'Leak'",
         "42",
         {},
         u"The value must be a text; it is the number 42."_s},
        {[] { return Make<LongTextEditModel>(); },
         "",
         "'Leak'",
         "({ text: 'Drip' })",
         {},
         u"The value must be a text; it is an object."_s},
        {[] { return Make<AutoCompleteTextEditModel>(); },
         "readOnly: true,",
         "'Leak'",
         "[]",
         {},
         u"The value must be a text; it is an array."_s},
        {[] { return Make<NumericEditModel>(); },
         "",
         "4",
         "'5'",
         {},
         u"The value must be a number, at most 7.9e28 in size; it is the text '5'."_s},
    };
    for (const auto& [make, props, held, wrong, atStart, pushed] : cases) {
        SCOPED_TRACE(Format("{} {}", props, wrong).toStdString());
        if (!atStart.isEmpty())
            EXPECT_THROWS(Update(*make(), Format("({{ {} value: {} }})", props, wrong)), ScriptOptionException,
                          atStart);
        const auto edit = make();
        Update(*edit, Format("({{ {} value: {}, valueCommitted: record }})", props, held));
        const Value before = edit->CurrentValue();
        // Were the held value null from the start, the comparison below would pass without showing
        // that anything was kept.
        ASSERT_FALSE(before.IsNull());
        EXPECT_THROWS(Await(edit->UpdateValueAsync(js.Eval(QString::fromUtf8(wrong)))), ScriptOptionException, pushed);
        // Compared by the edits' own equality, so another representation of the same value would
        // still count as kept.
        EXPECT_TRUE(EditUtils::EqualValues(edit->CurrentValue(), before))
            << edit->CurrentValue().ToString().toStdString();
    }
    // Checked once for all cases, as they share one record: no refused push reached a script.
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(EditModelTest, OnlyTheFirstDefinitionGivesTheValueAndAFocusedEditKeepsWhatIsTyped) {
    const auto edit = EditOf(u"({ value: 'first', assistiveText: '' })"_s);
    EXPECT_EQ(edit->InitialAssistiveText(), " ");
    Update(*edit, u"({ value: 'second', caption: 'Street' })"_s);
    EXPECT_EQ(edit->Value(), "first");
    EXPECT_EQ(edit->Caption(), "Street");
    // Changing the caption has not moved the value that the edit compares itself with.
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());

    edit->SetIsFocused(true);
    Await(edit->AssignNewValueAsync(u"typing"_s, false, false, false, false));
    // In a focused edit the new initial value changes only OriginalValue; replacing the text would
    // take away what the user is typing.
    edit->AssignInitialValue(u"pushed"_s);
    EXPECT_EQ(edit->Value(), "typing");
    EXPECT_EQ(edit->OriginalValue(), Value(u"pushed"_s));
    // The pushed value is now the committed one.
    Await(edit->AssignNewValueAsync(u"pushed"_s, false, false, false, false));
    // Assigning the text 'pushed' therefore leaves nothing to commit.
    EXPECT_FALSE(edit->CurrentValueDiffersLastCommittedValue());
    EXPECT_THROWS(edit->GetInitialValue(3), ScriptOptionException, "The option 'value' must be a text");
}

TEST_F(EditModelTest, AssigningTheHeldValueDoesNothingAtAll) {
    const auto edit = EditOf(u"({ value: 'a', valueCommitted: record, validateInput: atLeast(1) })"_s);
    int changes = 0;
    const Subscription counting = edit->ValueChanged.Subscribe([&] { ++changes; });
    // Even with every flag on, an equal value stops before the change event, the validation and
    // the commit.
    Await(edit->AssignNewValueAsync(u"a"_s, true, true, true, true));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(TimesAsked(), 0);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(EditModelTest, NoEditWithoutTheGuidService) {
    // The constructor itself needs the service, so the failure comes before any definition is
    // applied.
    Service::GuidService.Reset();
    EXPECT_THROWS(
        Make<NoteEditModel>(), InvalidOperationException,
        "Service.GuidService is not set! Make sure it is initialized in the Service class before it is used.");
}

/// An edit over a value that may be missing, without the conversions of the concrete edits.
template <class T>
class OptionalEditModel : public EditModel<std::optional<T>> {
public:
    // The base depends on T, so without this-> the compiler would not look for the name there.
    void Update(const IJsObject& props, const IJsObject&) override { this->UpdateEditDefinition(props); }
    using EditModel<std::optional<T>>::AssignInitialValue;
};

TEST_F(EditModelTest, ADecimalOfAnotherScaleOrAnInstantInAnotherOffsetIsNoChange) {
    const auto amount = Make<OptionalEditModel<Decimal>>();
    const auto start = Make<OptionalEditModel<DateTime>>();
    amount->AssignInitialValue(Decimal::Parse(u"1.5"));
    start->AssignInitialValue(DateTime::Parse(u"2024-03-31T10:00:00+02:00"));
    int changes = 0;
    // The subscriptions are kept in an array so that both last until the end of the test.
    const Subscription counting[] = {amount->ValueChanged.Subscribe([&] { ++changes; }),
                                     start->ValueChanged.Subscribe([&] { ++changes; })};

    // 1.50 equals 1.5 in value, and 10:00 at +02:00 is the same instant as 08:00 UTC. Compared by
    // their written form, both would raise a change and a needless commit.
    Await(amount->UpdateValueAsync(Decimal::Parse(u"1.50")));
    Await(start->UpdateValueAsync(DateTime::Parse(u"2024-03-31T08:00:00Z")));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(amount->CurrentValueDiffersLastCommittedValue());
    EXPECT_FALSE(start->CurrentValueDiffersLastCommittedValue());
    // A script's plain number is the numeric edits' to convert; the typed model refuses it.
    EXPECT_THROW(Await(amount->UpdateValueAsync(2.5)), ScriptOptionException);
    // The refused number has left the held amount alone.
    EXPECT_EQ(amount->Value(), Decimal::Parse(u"1.5"));
}

TEST_F(EditModelTest, ReadOnlyFlagsGoDownToTheSameFlagOfTheChildren) {
    const auto pair = Make<PairEditModel>();
    // Makes one child differ from its parent, so that a flag passed down would be noticed.
    Child(*pair, 1).SetEditReadOnly(true);
    // Setting what the parent has already touches no child.
    pair->SetEditReadOnly(false);
    EXPECT_TRUE(Child(*pair, 1).EditReadOnly());

    // A real change goes down each time, so switching on and off again also clears the flag that
    // the child was given by itself.
    pair->SetEditReadOnly(true);
    pair->SetEditReadOnly(false);
    EXPECT_FALSE(Child(*pair, 1).EditReadOnly());

    pair->SetParentReadOnly(true);
    // The flag arrives as the child's ParentReadOnly and leaves its EditReadOnly alone. Either one
    // makes ReadOnly true.
    EXPECT_TRUE(Child(*pair, 0).ParentReadOnly());
    EXPECT_FALSE(Child(*pair, 0).EditReadOnly());
    EXPECT_TRUE(Child(*pair, 0).ReadOnly());
    EXPECT_TRUE(pair->ReadOnly());
}

TEST_F(EditModelTest, ThePagesErrorGoesToTheChildrenWithoutItsMessage) {
    const auto pair = Make<PairEditModel>();
    // Switched off first, to show that feedback from the page switches it on again.
    pair->SetShallEditAdaptAppearance(false);
    pair->SetValidationFeedback(true, std::nullopt);
    // An empty text stands for an error without a message, while nullopt stands for no error at
    // all.
    EXPECT_EQ(pair->PageValidationResult(), std::optional(u""_s));
    EXPECT_TRUE(pair->ShallEditAdaptAppearance());

    pair->SetValidationFeedback(true, u"Fill in the street"_s);
    EXPECT_EQ(pair->PageValidationResult(), std::optional(u"Fill in the street"_s));
    // The children are marked as faulty but get no text, so the message is held by the pair alone.
    EXPECT_EQ(Child(*pair, 0).PageValidationResult(), std::optional(u""_s));

    pair->SetValidationFeedback(false, u"ignored"_s);
    // A valid result clears the error in pair and children, and the message passed with it is
    // dropped.
    EXPECT_EQ(pair->PageValidationResult(), std::nullopt);
    EXPECT_EQ(Child(*pair, 1).PageValidationResult(), std::nullopt);
    // The cast gives the address of the same base, without which two pointers to one object could
    // not be compared.
    EXPECT_EQ(pair->GetEdit().get(), static_cast<IEditAsPageElement*>(pair.get()));
}

} // namespace
} // namespace Korvid
