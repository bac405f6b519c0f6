#include "framework/tasks/DueCommits.h"
#include "ui/edits/input/TextEditTest.h"

namespace Korvid {
namespace {

using InputEditModelTest = TextEditTest;

TEST_F(InputEditModelTest, TypingValidatesAndLeavingCommitsOnce) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record, validateInput: atLeast(3) })"_s);
    int unfocusRequests = 0;
    const Subscription unfocus = edit->UnfocusRequested.Subscribe([&] { ++unfocusRequests; });
    Focus(edit);
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(editService->CurrentEdit().get(), edit.get());

    Type(edit, u"Oa"_s);
    EXPECT_FALSE(edit->IsValid());
    Type(edit, u"Oak"_s);
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(edit->Value(), u"Oak"_s);
    // The same text again asks nobody.
    const qsizetype asked = TimesAsked();
    Type(edit, u"Oak"_s);
    EXPECT_EQ(TimesAsked(), asked);
    EXPECT_EQ(Committed(), QStringList());

    // The view lost the focus; its second report of the same loss does nothing.
    edit->OnUnfocused(true, false);
    edit->OnUnfocused(true, false);
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_EQ(editService->CurrentEdit(), nullptr);
    EXPECT_EQ(unfocusRequests, 0);
}

TEST_F(InputEditModelTest, DoneCommitsAndCancelReturnsToTheTextOfTheFocus) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    int unfocusRequests = 0;
    const Subscription unfocus = edit->UnfocusRequested.Subscribe([&] { ++unfocusRequests; });

    Focus(edit);
    Type(edit, u"Oak"_s);
    editService->DoneButtonClicked();
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));
    EXPECT_EQ(unfocusRequests, 1);

    // Cancel restores what the focus found, which was committed already: the script hears nothing more.
    Focus(edit);
    Type(edit, u"Ash"_s);
    Await(edit->CancelButtonClickedAsync());
    EXPECT_EQ(edit->Text(), u"Oak"_s);
    EXPECT_EQ(edit->Value(), u"Oak"_s);
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_EQ(unfocusRequests, 2);
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));
}

TEST_F(InputEditModelTest, AFocusThatTheEditAskedForKeepsWhatCancelReturnsTo) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    Focus(edit);
    Type(edit, u"Oak"_s);
    edit->OnUnfocused(false, true);
    edit->SetFocus();
    Focus(edit);
    // A second report of the same focus saves nothing either.
    Focus(edit);
    Await(edit->CancelButtonClickedAsync());
    EXPECT_EQ(edit->Text(), u"Elm"_s);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(InputEditModelTest, LeavingWaitsForASlowValidatorAndNeverCommitsAnInvalidValue) {
    const auto edit = TextEditOf(u"({ value: 'old', valueCommitted: record, validateInput: answerLater })"_s);
    const Task<> focus = edit->OnFocusedAsync();
    js.Run(u"answer('old', 'valid')"_s);
    Await(focus);
    Type(edit, u"bad"_s, false);
    edit->OnUnfocused(true, false);
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList()) << "the commit waits for the verdict";
    js.Run(u"answer('bad', 'invalid')"_s);
    WaitUntil([&] { return !edit->IsValidating(); });
    EXPECT_EQ(Committed(), QStringList());

    // The verdict on the value is reused.
    Focus(edit);
    Type(edit, u"good"_s, false);
    edit->OnUnfocused(true, false);
    js.Run(u"answer('good', 'valid')"_s);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"good/user"_s}));
}

// The user leaves while the script still judges, and is back in the field before it answers: the commit that was due
// must not send what they are typing now; the next leave commits it.
TEST_F(InputEditModelTest, ACommitDueAfterLeavingIsLeftToTheNextLeaveOnceTheUserIsBack) {
    const auto edit = TextEditOf(u"({ value: 'old', valueCommitted: record, validateInput: answerLater })"_s);
    const auto answerAll = [&] {
        js.Run(u"while (answers.length) answers.shift().resolve({ result: 'valid' })"_s);
        WaitUntil([&] { return !edit->IsValidating(); });
    };
    const Task<> focus = edit->OnFocusedAsync();
    answerAll();
    Await(focus);
    Type(edit, u"Oak"_s, false);
    edit->OnUnfocused(true, false);
    const Task<> back = edit->OnFocusedAsync();
    Type(edit, u"Oaks"_s, false);
    answerAll();
    Await(back);
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Committed(), QStringList());

    edit->OnUnfocused(true, false);
    EXPECT_EQ(Committed(), QStringList({u"Oaks/user"_s}));
}

// The user leaves the edit and goes on at once, to the logout say: what has to see all that the user entered waits
// for the verdict and for the script that takes the value, with its save.
TEST_F(InputEditModelTest, ALeftEditIsACommitUnderWayUntilItsScriptHasTakenTheValue) {
    js.Load(u"var saved; function saveLater(value) { return new Promise(resolve => saved = resolve); }"_s);
    const auto edit = TextEditOf(u"({ value: 'old', valueCommitted: saveLater, validateInput: answerLater })"_s);
    const Task<> focus = edit->OnFocusedAsync();
    js.Run(u"answer('old', 'valid')"_s);
    Await(focus);
    Type(edit, u"Oak"_s, false);
    edit->OnUnfocused(true, false);
    const Task<> settled = DueCommits::SettledAsync();
    RunQueuedWork();
    EXPECT_FALSE(settled.IsCompleted()) << "the verdict is still to come";
    js.Run(u"answer('Oak', 'valid')"_s);
    WaitUntil([&] { return js.Eval(u"saved !== undefined"_s).AsBool(); });
    RunQueuedWork();
    EXPECT_FALSE(settled.IsCompleted()) << "the script still saves";
    js.Run(u"saved()"_s);
    Await(settled);
}

// The parent element hands the edit a new value while the user is in it.
TEST_F(InputEditModelTest, AValueFromTheParentWhileFocusedYieldsToWhatTheUserTyped) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    Focus(edit);
    Type(edit, u"Oak"_s);
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 'Ash' })"_s));
    EXPECT_EQ(edit->Text(), u"Oak"_s);
    edit->OnUnfocused(true, false);
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));
    EXPECT_EQ(edit->Value(), u"Oak"_s);
}

TEST_F(InputEditModelTest, AnUntouchedEditTakesOverTheParentsValueOnLeaving) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    Focus(edit);
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 'Ash' })"_s));
    EXPECT_EQ(edit->Value(), u"Elm"_s);
    edit->OnUnfocused(true, false);
    EXPECT_EQ(edit->Value(), u"Ash"_s);
    EXPECT_EQ(edit->Text(), u"Ash"_s);
    EXPECT_EQ(Committed(), QStringList({u"Ash/user"_s}));

    // Of two deliveries the edit takes over the later one; the value from before them is never sent back.
    Focus(edit);
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 'Elm' })"_s));
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 'Oak' })"_s));
    edit->OnUnfocused(true, false);
    EXPECT_EQ(edit->Value(), u"Oak"_s);
    EXPECT_EQ(Committed(), QStringList({u"Ash/user"_s, u"Oak/user"_s}));

    // Cancel after such a delivery returns to the delivered value.
    Focus(edit);
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 'Fir' })"_s));
    Type(edit, u"Yew"_s);
    Await(edit->CancelButtonClickedAsync());
    EXPECT_EQ(edit->Value(), u"Fir"_s);
}

TEST_F(InputEditModelTest, BecomingReadOnlyDropsTheFocusWithoutCommitting) {
    const auto edit = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    Focus(edit);
    Type(edit, u"Oak"_s);
    Update(*edit, u"({ readOnly: true, valueCommitted: record })"_s);
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_EQ(editService->CurrentEdit(), nullptr);
    EXPECT_EQ(edit->Value(), u"Oak"_s);
    // A read-only edit takes no focus.
    Focus(edit);
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(InputEditModelTest, DisposingTheFocusedEditCommitsIt) {
    const auto focused = TextEditOf(u"({ value: 'Elm', valueCommitted: record })"_s);
    const auto other = TextEditOf(u"({ value: 'Fir', valueCommitted: record })"_s);
    Focus(other);
    Type(other, u"Yew"_s);
    other->OnUnfocused(false, false);
    Focus(focused);
    Type(focused, u"Oak"_s);

    other->Dispose();
    EXPECT_EQ(Committed(), QStringList());
    focused->Dispose();
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));
}

TEST_F(InputEditModelTest, TheToolbarFollowsTheValidationOfTheCurrentEdit) {
    const auto edit = TextEditOf(u"({ value: 'Elm', validateInput: atLeast(3) })"_s);
    Focus(edit);
    EXPECT_TRUE(editService->DoneButtonEnabled());
    EXPECT_TRUE(editService->IsClearButtonActive());
    Type(edit, u"O"_s);
    EXPECT_FALSE(editService->DoneButtonEnabled());
    editService->ClearButtonClicked();
    RunQueuedWork();
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_FALSE(editService->IsClearButtonActive());
}

} // namespace
} // namespace Korvid
