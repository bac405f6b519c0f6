/*
 * Drives an edit through typing, validation and commit, and checks which result it ends up with. A
 * typed value meets the edit's own checks first, then the page's script, whose answer is stored
 * together with the value it judged; validity and the commit follow from that record. Slow scripts
 * are played by keeping the returned tasks, answering from the script in a chosen order, and only
 * then awaiting them. The count of questions to the script adds up within a test, so each expected
 * count includes the earlier ones. The last tests carry results between a composite edit and its
 * children.
 */
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "ui/edits/EditsTest.h"

namespace Korvid {
namespace {

using enum ValidationResultOption;
using EditValidationTest = EditsTest;

ValidationResultOption StatusOf(const NoteEditModel& edit) {
    // Throws if there is no result yet, so a missing result fails the test instead of reading an
    // empty optional.
    return edit.LastValidationResult().value().Status;
}

TEST_F(EditValidationTest, TheScriptJudgesEachValueOnceUntilItsFunctionChanges) {
    const auto edit = EditOf(u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    Await(edit->AssignNewValueAsync(u"ab"_s, true, true, false, true));
    // The value is still "ab", so the stored verdict answers and the script is not asked a second
    // time.
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(TimesAsked(), 1);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Too short");

    // The new function drops the stored verdict; "ab" has two characters, so it fails atLeast(3)
    // but passes atLeast(2).
    Update(*edit, u"({ validateInput: atLeast(2) })"_s);
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(TimesAsked(), 2);
    EXPECT_TRUE(edit->IsValid());
}

TEST_F(EditValidationTest, ItsOwnChecksComeFirstAndAnEditWithoutScriptIsValidWithItsText) {
    const auto edit = EditOf(u"({ value: 'a', maxLength: 3, assistiveText: 'Street', validateInput: atLeast(2) })"_s);
    // Four characters exceed the maximum of 3, which settles the result before the script is
    // reached, hence no question counted.
    Await(edit->AssignNewValueAsync(u"abcd"_s, true, true, false, true));
    EXPECT_EQ(TimesAsked(), 0);
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Too long");
    EXPECT_FALSE(edit->IsValid());

    Update(*edit, u"({ maxLength: 3, assistiveText: 'Street' })"_s);
    Await(edit->AssignNewValueAsync(u"ab"_s, true, true, false, true));
    EXPECT_EQ(StatusOf(*edit), Valid);
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Street");
}

// Every store and every reset tells who listens which edit has which result now, also an edit without typed input
// and a result equal to the last.
TEST_F(EditValidationTest, EveryStoreAndResetOfTheResultIsToldWithTheEdit) {
    const auto edit = EditOf(u"({ value: 'abc', maxLength: 3, assistiveText: 'Street' })"_s);
    QStringList heard;
    // The subscription is held in a variable for the whole test, as all four reports have to reach
    // the listener.
    const Subscription listening =
        edit->LastValidationResultChanged.Subscribe([&](EditModelBase* sender, std::optional<ValidationResult> result) {
            EXPECT_EQ(sender, edit.get());
            // value() throws on an empty result, so this also demands that a reset reports a
            // result and not an absence.
            heard << result.value().AssistiveText;
        });
    Await(edit->AssignNewValueAsync(u"abcd"_s, true, true, false, true));
    edit->ValidateCurrentValueNative(false);
    Await(edit->AssignNewValueAsync(u"ab"_s, true, true, false, true));
    Update(*edit, u"({ maxLength: 3, assistiveText: 'Road' })"_s);
    // In order: the typed "abcd", the repeated check with an equal result, the typed "ab" with the
    // edit's own text, and the reset by the update, which already carries the new text.
    EXPECT_EQ(heard, (QStringList{u"Too long"_s, u"Too long"_s, u"Street"_s, u"Road"_s}));
}

TEST_F(EditValidationTest, AReadOnlyEditIsNotAskedButItsOwnChecksRunOnAParentsRequest) {
    const auto edit = EditOf(u"({ value: 'abc', readOnly: true, maxLength: 2, validateInput: atLeast(9) })"_s);
    Await(edit->ValidateCurrentValueAsync(false));
    // IsDefined tells whether a verdict on a value is stored; the plain request leaves a read-only
    // edit without one.
    EXPECT_FALSE(edit->LastValidationResultInternal().IsDefined);

    // Gives Valid although "abc" is longer than 2: this path does not apply the length check to a
    // read-only edit, whereas the prevalidation below does.
    edit->ValidateCurrentValueNative(true);
    EXPECT_EQ(StatusOf(*edit), Valid) << "the read-only result";

    edit->ExecutePrevalidation();
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Too long");
    EXPECT_EQ(TimesAsked(), 0);
}

// The stored status and IsValid() differ on purpose: the status stays Invalid, but a value equal
// to the initial one does not make the edit invalid. Tests that expect IsValid() to be false
// therefore need a changed value.
TEST_F(EditValidationTest, AFaultInAnUnchangedValueLeavesTheEditValid) {
    const auto edit = EditOf(u"({ value: 'a', validateInput: atLeast(3) })"_s);
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(StatusOf(*edit), Invalid);
    EXPECT_TRUE(edit->LastValidationResult()->CurrentValueEqualsInitialValue);
    EXPECT_TRUE(edit->IsValid());
}

// Covers a function that throws, returns nothing, names no known result (names are case-sensitive,
// so 'Valid' is unknown) or answers with something other than an object. The user sees one general
// message each time, while the log carries the particular cause.
TEST_F(EditValidationTest, AValidatorThatFailsMakesTheValueInvalidWithAConfigurationMessage) {
    struct Case {
        QString validator, logged;
    };
    for (const auto& [validator, logged] : {
             Case{u"() => { throw new Error('typo in rule'); }"_s, u"typo in rule"_s},
             Case{u"() => undefined"_s, u"The validation function did not return a result"_s},
             Case{u"() => ({ result: 'Valid' })"_s, u"unknown result 'Valid'"_s},
             Case{u"() => ({ message: 'no result' })"_s, u"unknown result"_s},
             Case{u"() => 'valid'"_s, u"The answer of 'validateInput' must be an object; it is a text."_s},
             Case{u"() => [{ result: 'valid' }]"_s,
                  u"The answer of 'validateInput' must be an object; it is an array."_s},
         }) {
        // Needs to be new for each row: the text "unknown result" would also be found in the line
        // logged for the 'Valid' row before it.
        LogCapture log;
        const auto edit = EditOf(u"({ validateInput: %1 })"_s.arg(validator));
        Await(edit->AssignNewValueAsync(u"x"_s, true, true, false, true));
        EXPECT_FALSE(edit->IsValid()) << validator;
        EXPECT_EQ(edit->LastValidationResult()->AssistiveText,
                  "Configuration problem. Please contact your administrator.");
        EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << validator << '\n' << log.Text();
    }
}

TEST_F(EditValidationTest, AValidatorThatNeverAnswersIsGivenUpOnSoThatLeavingTheEditEnds) {
    // The limit runs on timers that the test advances itself, so ten seconds pass without real
    // waiting.
    ManualTimers timers;
    LogCapture log;
    const auto edit = EditOf(u"({ validateInput: () => new Promise(() => {}) })"_s);
    const Task<> typed = edit->AssignNewValueAsync(u"x"_s, true, true, false, true);
    const Task<> leaving = edit->WaitForValidationAsync();
    timers.Advance(9s);
    // Lets anything already due finish first, so that the task being open means that the edit is
    // still waiting at 9 of 10 seconds.
    RunQueuedWork();
    EXPECT_FALSE(leaving.IsCompleted()) << "a slow answer is still waited for";

    // Brings the total to 11 seconds, past the limit; both the leaving and the typing must now
    // end, although the promise never settles.
    timers.Advance(2s);
    Await(leaving);
    Await(typed);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Configuration problem. Please contact your administrator.");
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"has not answered within 10 seconds"_s)) << log.Text();
}

// The script answers only after the limit. The timeout is no verdict on the value: the answer, once it comes, is the
// value's, and a value that only timed out is asked about again.
TEST_F(EditValidationTest, AnAnswerAfterTheLimitStillJudgesTheValue) {
    ManualTimers timers;
    const auto edit = EditOf(u"({ value: 'old', valueCommitted: record, validateInput: answerLater })"_s);
    // The third flag is true here and for "fine" further down, the places where a commit is
    // expected without a call to CommitValidValue.
    const Task<> typedGood = edit->AssignNewValueAsync(u"good"_s, true, true, true, true);
    timers.Advance(11s);
    Await(typedGood);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(Committed(), QStringList());
    js.Run(u"answer('good', 'valid')"_s);
    // The task for the typed value already ended with the timeout, so there is nothing left to
    // await for the late answer; its effect has to be polled for.
    WaitUntil([&] { return edit->IsValid(); });
    EXPECT_EQ(Committed(), QStringList({u"good/user"_s})) << "the commit that the timeout held back";
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(TimesAsked(), 1) << "the late answer is reused";

    const Task<> typedBad = edit->AssignNewValueAsync(u"bad"_s, true, true, false, true);
    timers.Advance(11s);
    Await(typedBad);
    const Task<> again = edit->ValidateCurrentValueAsync(false);
    // One question for "good", one for "bad" that timed out, and one more because a timeout is not
    // kept as a verdict.
    EXPECT_EQ(TimesAsked(), 3) << "the timeout is not reused";
    // The first answer comes while the second question runs: that one's answer is what shows.
    js.Run(u"answer('bad', 'valid')"_s);
    js.Run(u"answer('bad', 'invalid')"_s);
    Await(again);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Not bad");
}

TEST_F(EditValidationTest, AnAsyncValidatorsAnswerIsAwaitedAndItsNumberedResultRead) {
    // Spaces around the number are ignored, and 1 means NotYetValid.
    const auto edit = EditOf(u"({ validateInput: async () => ({ result: ' 1 ', leaveEditMessage: 'Finish it' }) })"_s);
    Await(edit->AssignNewValueAsync(u"x"_s, true, true, false, true));
    EXPECT_EQ(StatusOf(*edit), NotYetValid);
    EXPECT_EQ(edit->LastValidationResult()->LeaveEditText, "Finish it");

    // Any decimal text of an option's number; a number that names none is a broken validation.
    const QString broken = u"Configuration problem. Please contact your administrator."_s;
    struct Case {
        // Script source including its quotes, inserted as it stands into the validator.
        QString result;
        ValidationResultOption status;
        QString text;
    };
    // A sign and leading zeros are accepted, so '+02' is 2, Invalid, and '00' is 0, Valid. '3'
    // names no option and '1.0' is no whole number in digits. A broken validation also has the
    // status Invalid, so only the text tells it from a real verdict.
    for (const auto& [result, status, text] : {Case{u"'+02'"_s, Invalid, u"Said"_s}, Case{u"'00'"_s, Valid, u"Said"_s},
                                               Case{u"' invalid'"_s, Invalid, u"Said"_s},
                                               Case{u"'3'"_s, Invalid, broken}, Case{u"'1.0'"_s, Invalid, broken}}) {
        const auto numbered = EditOf(u"({ validateInput: () => ({ result: %1, message: 'Said' }) })"_s.arg(result));
        Await(numbered->AssignNewValueAsync(u"x"_s, true, true, false, true));
        EXPECT_EQ(StatusOf(*numbered), status) << result;
        EXPECT_EQ(numbered->LastValidationResult()->AssistiveText, text) << result;
    }
}

// The user types "good", then "bad" before the script has answered either, and leaves the edit. The answer for "good"
// comes last but one: it must neither count for "bad" nor let the commit go before the answer for "bad".
TEST_F(EditValidationTest, WithASlowValidatorAnInvalidValueIsNeverCommitted) {
    const auto edit = EditOf(u"({ value: 'old', valueCommitted: record, validateInput: answerLater })"_s);
    const Task<> typedGood = edit->AssignNewValueAsync(u"good"_s, true, true, false, true);
    const Task<> typedBad = edit->AssignNewValueAsync(u"bad"_s, true, true, false, true);
    EXPECT_TRUE(edit->IsValidating());
    const Task<> leaving = edit->WaitForValidationAsync();
    // Asked for while both answers are outstanding, so the commit has to wait for the verdict on
    // the latest value, "bad".
    edit->CommitValidValue(ValueChangedSource::User);

    js.Run(u"answer('good', 'valid')"_s);
    Await(typedGood);
    EXPECT_FALSE(leaving.IsCompleted());
    EXPECT_EQ(edit->LastValidationResult()->Status, Valid) << "the reset's result, not that for 'good'";
    // The visible result is Valid after a reset, so it cannot show whether the value was judged;
    // this flag can.
    EXPECT_FALSE(edit->LastValidationResultInternal().IsDefined);

    js.Run(u"answer('bad', 'invalid')"_s);
    Await(leaving);
    Await(typedBad);
    EXPECT_FALSE(edit->IsValid());
    // The record names the value it judged, which proves that the verdict belongs to "bad" and not
    // to "good".
    EXPECT_EQ(edit->LastValidationResultInternal().Value, Value(u"bad"_s));
    // The waiting commit is given up on an invalid verdict, not postponed until some later value
    // is valid.
    EXPECT_EQ(Committed(), QStringList());
    EXPECT_FALSE(edit->IsValidating());

    // Made valid, the value goes.
    const Task<> typedFine = edit->AssignNewValueAsync(u"fine"_s, true, true, true, true);
    js.Run(u"answer('fine', 'valid')"_s);
    Await(typedFine);
    EXPECT_EQ(Committed(), QStringList({u"fine/user"_s}));
}

// The script answers for "bad" first and for "good" last: the late verdict speaks of a value that is gone.
TEST_F(EditValidationTest, AVerdictThatArrivesAfterThatOnTheLatestValueIsDropped) {
    const auto edit = EditOf(u"({ value: 'old', valueCommitted: record, validateInput: answerLater })"_s);
    const Task<> typedGood = edit->AssignNewValueAsync(u"good"_s, true, true, false, true);
    const Task<> typedBad = edit->AssignNewValueAsync(u"bad"_s, true, true, false, true);
    js.Run(u"answer('bad', 'invalid')"_s);
    Await(typedBad);
    // Only the question on the latest value counts as validating; the one for "good" is still open
    // here.
    EXPECT_FALSE(edit->IsValidating());
    js.Run(u"answer('good', 'valid')"_s);
    // The dropped verdict must still complete its task, or whoever awaits the earlier typing would
    // hang.
    Await(typedGood);

    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Not bad");
    // Would commit "bad" if the late 'valid' had replaced the verdict.
    edit->CommitValidValue(ValueChangedSource::User);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(EditValidationTest, AReRenderKeepsTheResultOnShowAndOnlyForgetsWhichValueItJudged) {
    const auto edit = EditOf(u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    Await(edit->AssignNewValueAsync(u"ab"_s, true, true, false, true));
    // The properties read the same as before, yet the render sets the function again, and that
    // alone makes the stored verdict unusable for reuse. The result on show must survive, or the
    // error would vanish with each render.
    Update(*edit, u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(StatusOf(*edit), Invalid);
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Too short");

    Await(edit->ValidateCurrentValueAsync(false));
    // One question from typing and one after the render.
    EXPECT_EQ(TimesAsked(), 2);
}

// The page renders again while the script still judges what was typed: its answer is stored, but the function that
// the render set judges the value anew.
TEST_F(EditValidationTest, AVerdictAskedForBeforeAReRenderIsNotReusedAfterIt) {
    const auto edit = EditOf(u"({ value: 'abc', validateInput: answerLater })"_s);
    const Task<> typed = edit->AssignNewValueAsync(u"ab"_s, true, true, false, true);
    // Arrives between question and answer, so the answer stems from the function that was set
    // before.
    Update(*edit, u"({ value: 'abc', validateInput: answerLater })"_s);
    js.Run(u"answer('ab', 'invalid')"_s);
    Await(typed);
    EXPECT_FALSE(edit->IsValid());

    const Task<> again = edit->ValidateCurrentValueAsync(false);
    // Without the render the stored verdict on "ab" would have answered this, and the count would
    // have stayed at 1.
    EXPECT_EQ(TimesAsked(), 2);
    js.Run(u"answer('ab', 'valid')"_s);
    Await(again);
    EXPECT_TRUE(edit->IsValid());
}

/// A composite edit whose children report their results to it, as the date-and-time edit's do.
class ReportingNoteModel : public NoteEditModel {
public:
    // May stay empty; the edit then keeps its result to itself.
    std::function<Task<>(EditModelBase*, ValidationResult)> report;

protected:
    Task<> AssignValidationResultAsync(ValidationResult result, bool calledFromParent) override {
        // The base class has to store the result first, because the report below passes on the
        // stored one.
        co_await NoteEditModel::AssignValidationResultAsync(result, calledFromParent);
        // A result handed down by the parent is not reported back, otherwise parent and child
        // would keep calling each other.
        if (!calledFromParent && report)
            co_await report(this, LastValidationResult().value());
    }
};

// Two reporting children under one parent. A child's result goes to the parent's handler, and the
// parent finds its children through ChildEdits().
class PairModel : public NoteEditModel {
public:
    PairModel() {
        // The children exist already, as member initializers run before the constructor's body.
        // The callbacks hold a plain pointer to the parent, so it must be alive whenever a child
        // reports.
        for (const auto& child : children) {
            child->report = [this](EditModelBase* sender, ValidationResult result) {
                return HandleChildValidationAsync(sender, std::move(result));
            };
        }
    }
    // Returning a list, and not an empty optional, is what marks the edit as having children.
    std::optional<EditList> ChildEdits() const override { return EditList(children.begin(), children.end()); }

    std::vector<std::shared_ptr<ReportingNoteModel>> children{Make<ReportingNoteModel>(), Make<ReportingNoteModel>()};
};

TEST_F(EditValidationTest, AChildsFaultBecomesTheParentsUntilAllChildrenAreValid) {
    const auto pair = Make<PairModel>();
    for (const auto& child : pair->children)
        Update(*child, u"({ value: 'abc', maxLength: 3 })"_s);
    Update(*pair, u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    // Sets the parent's own value without asking its script: the single question counted at the
    // end comes only after both children are valid.
    Await(pair->AssignNewValueAsync(u"ab"_s, false, false, false, false));
    const auto& first = pair->children[0];
    const auto& second = pair->children[1];

    Await(first->AssignNewValueAsync(u"toolong"_s, true, true, false, true));
    // Stored without a check or a report, so this child's five characters go unnoticed until the
    // other child reports.
    Await(second->AssignNewValueAsync(u"long2"_s, false, false, false, false));
    Await(first->AssignNewValueAsync(u"tool"_s, true, true, false, true));
    EXPECT_EQ(pair->LastValidationResult()->AssistiveText, "Too long");
    EXPECT_FALSE(pair->IsValid());
    // The other child checked itself when the first reported.
    EXPECT_FALSE(second->IsValid());

    // The first child is valid now, but "long2" in the second still exceeds 3, so the parent stays
    // invalid and its script is not asked.
    Await(first->AssignNewValueAsync(u"ok"_s, true, true, false, true));
    EXPECT_EQ(StatusOf(*pair), Invalid);
    EXPECT_EQ(pair->LastValidationResult()->AssistiveText, "Too long") << "the fault of the child that is not valid";

    // With the last fault gone the parent turns to its own value: "ab" is shorter than 3, so its
    // fault replaces that of the children.
    Await(second->AssignNewValueAsync(u"ok"_s, true, true, false, true));
    EXPECT_EQ(TimesAsked(), 1) << "the parent judged its own value";
    EXPECT_FALSE(pair->IsValid());
    EXPECT_EQ(pair->LastValidationResult()->AssistiveText, "Too short");
}

TEST_F(EditValidationTest, AParentsResultGoesToEveryChildBeforeItself) {
    const auto pair = Make<PairModel>();
    Update(*pair, u"({})"_s);
    // The parent is given the result directly, with no value typed anywhere, so the children can
    // only have it from the parent.
    Await(pair->HandleValidationResultAsync({.Status = Invalid, .AssistiveText = u"Both wrong"_s}, false));
    for (const auto& child : pair->children)
        EXPECT_EQ(child->LastValidationResult()->AssistiveText, "Both wrong");
    EXPECT_EQ(StatusOf(*pair), Invalid);
    // Children that were never judged count as valid. The answer is true only with a list, so an
    // edit without one cannot pass for a composite whose children are all valid.
    EXPECT_TRUE(Make<PairModel>()->AllChildEditsAreValid());
    EXPECT_FALSE(Make<NoteEditModel>()->AllChildEditsAreValid()) << "no list of children";
}

} // namespace
} // namespace Korvid
