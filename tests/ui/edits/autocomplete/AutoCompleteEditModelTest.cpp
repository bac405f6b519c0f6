/*
 * Drives the combo, dropdown and text models through option loads, typing, pushed values and
 * leaving, and checks the selection, the text and what the page script hears. Script globals steer
 * a load: `parts` is the list, `hold` keeps answers back in `held`, and `release(i)` lets one go.
 * Options are replaced as a whole, so a reload has to be awaited before its list is read, and a
 * selection is carried over by value to the new list's object. Commits follow from leaving the
 * edit or from UpdateValueAsync, and a value that was already committed is not reported again.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/CachedJsObject.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/edits/autocomplete/AutoCompleteEditTest.h"
#include "ui/edits/autocomplete/menu/AutoCompleteEditMenuViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

#include <QSignalSpy>

namespace Korvid {
namespace {

using AutoCompleteEditModelTest = AutoCompleteEditTest;
using namespace std::chrono_literals;

// Has no initial value, so a test starts without a selection. The caption matters too: the message
// about a reset selection quotes it.
const QString Combo = u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record })"_s;

TEST_F(AutoCompleteEditModelTest, TypingNarrowsTheMatchesAndSelectsTheOptionThatTheTextNames) {
    const auto edit = EditOf<AutoCompleteComboEditModel>(Combo);
    EXPECT_EQ(Loads(), 1);
    Await(edit->OnFocusedAsync());
    EXPECT_EQ(Captions(edit->AllMatches()), (QStringList{u"Screw M4"_s, u"Screw M5"_s, u"Nut M4"_s}));

    Type(*edit, u"S"_s);
    EXPECT_EQ(Captions(edit->AllMatches()), (QStringList{u"Screw M4"_s, u"Screw M5"_s}));
    // Found only by its description: the longer text is looked for among the last matches alone.
    Type(*edit, u"Sz"_s);
    EXPECT_EQ(Captions(edit->AllMatches()), QStringList{});
    // The last matches are empty and this text does not extend "Sz", so the option is found only
    // if the lookup goes back to the whole list.
    Type(*edit, u"screw m4"_s);
    ASSERT_TRUE(edit->SelectedOption());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"p1"_s);
    EXPECT_TRUE(edit->SelectedOption()->IsSelected());
    EXPECT_EQ(edit->Text(), u"Screw M4"_s) << "takes the caption's case";

    // One character short of a caption names no option. The selection and the option's own flag
    // must both be cleared, or the row would stay marked in the menu.
    Type(*edit, u"Screw M"_s);
    EXPECT_EQ(edit->SelectedOption(), nullptr);
    EXPECT_FALSE(edit->Options()->at(0)->IsSelected());
    // Empty text matches the whole list, and the options must also drop the search term that the
    // earlier typing left on them.
    Type(*edit, u""_s);
    EXPECT_EQ(edit->AllMatches(), *edit->Options());
    EXPECT_EQ(edit->Options()->at(0)->SearchTerm(), u""_s);
    EXPECT_EQ(Loads(), 1) << "typing never asks the script";
}

TEST_F(AutoCompleteEditModelTest, LeavingCommitsTheChoiceOnceAndAnUntouchedEditNothing) {
    const auto edit = EditOf<AutoCompleteComboEditModel>(
        u"({ caption: 'Part', value: 'S5', getOptionsAsync: getParts, valueCommitted: record })"_s);
    EXPECT_EQ(edit->Text(), u"Screw M5"_s);
    EXPECT_EQ(edit->SelectedOption()->Id(), u"p2"_s);
    TypeAndLeave(*edit, u"Screw M5"_s);
    EXPECT_EQ(Committed(), QStringList{}) << "the initial choice counts as committed";

    // Both texts name p3, since case does not count. The second leaving finds the choice already
    // committed, so the whole `committed` array below holds one entry.
    TypeAndLeave(*edit, u"nut m4"_s);
    TypeAndLeave(*edit, u"Nut M4"_s);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(js.Eval(u"JSON.stringify(committed)"_s).AsString(),
              uR"([[{"id":"p3","caption":"Nut M4","value":"N4","description":null,"additionalSearchValues":null},)"
              uR"("user"]])"_s);
    // No option carries this text, so the combo commits an object with `value` alone, without the
    // id and caption keys that a listed option brings.
    TypeAndLeave(*edit, u"Washer"_s);
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(js.Eval(u"JSON.stringify(committed[1][0])"_s).AsString(), uR"({"value":"Washer"})"_s);
}

TEST_F(AutoCompleteEditModelTest, AFailedLoadShowsTheErrorPageAndLeavesNoOptions) {
    // Shared start of the messages for an answer of a wrong type; null and undefined get a message
    // of their own.
    const QString refusal = u"The answer of 'getOptionsAsync' must be an array; "_s;
    // Each first text is script source that is placed behind `() =>`. The object therefore needs
    // its parentheses, as bare braces would be read as a function body. The `Promise.resolve` case
    // shows that the awaited answer is judged, not the promise around it.
    const std::pair<QString, QString> cases[] = {
        {u"null"_s, u"Options can not be null!"_s},
        {u"undefined"_s, u"Options can not be null!"_s},
        {u"7"_s, refusal + u"it is a number."_s},
        {u"'N4'"_s, refusal + u"it is a text."_s},
        {u"({ id: 'p1' })"_s, refusal + u"it is an object."_s},
        {u"Promise.resolve(() => [])"_s, refusal + u"it is a function."_s},
        {u"Promise.reject(new Error('offline'))"_s, u"offline"_s},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer.toStdString());
        // The fixture's list of error pages grows from case to case, and each case must add
        // exactly one.
        views->ErrorPages.clear();
        const auto edit = EditOf<AutoCompleteDropdownEditModel>(u"({ getOptionsAsync: () => "_s + answer + u" })"_s);
        EXPECT_FALSE(edit->Options());
        EXPECT_FALSE(edit->IsLoadingOptionsInProgress());
        EXPECT_FALSE(edit->CanExecuteBarcodeScanner());
        ASSERT_EQ(views->ErrorPages.size(), 1);
        EXPECT_EQ(views->ErrorPages[0], u"Error occurred while loading options.|"_s + message);
        // Without a list the edit still has to take text; the matches are then empty.
        Type(*edit, u"Screw"_s);
        EXPECT_TRUE(edit->AllMatches().isEmpty());
    }
    // A combo without an options source fails while its definition is applied, so the fault
    // arrives as an exception and not as an error page.
    EXPECT_THROWS(EditOf<AutoCompleteComboEditModel>(u"({ caption: 'Part' })"_s), JsApiInvalidUsageException,
                  "Options can not be null");
}

TEST_F(AutoCompleteEditModelTest, OptionsThatNeverComeFailTheLoadAfterTheLimitSoThatTheEntryTakesTextAgain) {
    // Stands before the edit is made, so that the time limit of the load runs on the test's clock.
    ManualTimers timers;
    js.Run(u"hold = true"_s);
    auto edit = Make<AutoCompleteDropdownEditModel>();
    Update(*edit, u"({ caption: 'Part', getOptionsAsync: getParts })"_s);
    WaitUntil([&] { return js.Eval(u"held.length"_s).AsInt32() == 1; });
    // The limit is 20 seconds, as the message below states. After 19 the load must still be
    // pending, and the one second added next reaches the limit exactly.
    timers.Advance(AutoCompleteEditModel::OptionsLoadLimit - 1s);
    EXPECT_TRUE(edit->IsLoadingOptionsInProgress()) << "the entry stays greyed while the script may still answer";
    EXPECT_TRUE(views->ErrorPages.isEmpty());

    timers.Advance(1s);
    WaitUntil([&] { return !edit->IsLoadingOptionsInProgress(); });
    EXPECT_FALSE(edit->InitializeOptionsTask());
    EXPECT_FALSE(edit->Options());
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_EQ(views->ErrorPages[0], u"Error occurred while loading options.|getOptionsAsync() of 'Part' has not "
                                    u"answered after 20 seconds."_s);
    // A late answer changes nothing, and the next definition loads as ever.
    js.Run(u"release(0)"_s);
    // Lets the late answer's continuation run; without this the next check could pass merely
    // because the answer had not arrived yet.
    RunQueuedWork();
    EXPECT_FALSE(edit->Options());
    js.Run(u"hold = false"_s);
    Update(*edit, u"({ caption: 'Part', getOptionsAsync: getParts })"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    ASSERT_TRUE(edit->Options());
    EXPECT_EQ(edit->Options()->size(), 3);
}

TEST_F(AutoCompleteEditModelTest, AnOptionsSourceThatIsNoFunctionIsRefusedWhereItIsReadAndStartsNoLoad) {
    // An object where the function goes, even one that no script stands behind, fails the definition, so the entry
    // is never left loading, and so read-only, for good.
    const auto edit = Make<AutoCompleteDropdownEditModel>();
    views->ErrorPages.clear();
    EXPECT_THROWS(edit->Update(*CachedJsObject::FromMap({{"getOptionsAsync", ValueMap{}}}), *CachedJsObject::Empty()),
                  ScriptOptionException, "The option 'getOptionsAsync' must be a function; it is an object.");
    EXPECT_FALSE(edit->IsLoadingOptionsInProgress());
    EXPECT_FALSE(edit->InitializeOptionsTask());
    EXPECT_TRUE(views->ErrorPages.isEmpty()) << "the element's card says why, not the error page";
}

TEST_F(AutoCompleteEditModelTest, OnlyTheLatestOfOverlappingLoadsReplacesTheListAndEndsTheLoading) {
    auto edit = Make<AutoCompleteDropdownEditModel>();
    js.Run(u"hold = true"_s);
    Update(*edit, u"({ getOptionsAsync: getParts })"_s);
    EXPECT_TRUE(edit->IsLoadingOptionsInProgress());
    EXPECT_TRUE(edit->InitializeOptionsTask());
    Update(*edit, u"({ getOptionsAsync: getParts })"_s);
    // Both calls must have reached the script before one is released: index 0 is then the older
    // load and index 1 the newer.
    WaitUntil([&] { return js.Eval(u"held.length"_s).AsInt32() == 2; });

    js.Run(u"release(1)"_s);
    WaitUntil([&] { return !edit->IsLoadingOptionsInProgress(); });
    EXPECT_FALSE(edit->InitializeOptionsTask());
    // The older load answers last and with another list, so if it were applied the captions would
    // read "Old".
    js.Run(u"parts = [{ id: 'old', caption: 'Old' }]; release(0)"_s);
    RunQueuedWork();
    EXPECT_EQ(Captions(*edit->Options()), (QStringList{u"Screw M4"_s, u"Screw M5"_s, u"Nut M4"_s}));
    EXPECT_FALSE(edit->IsLoadingOptionsInProgress());
}

TEST_F(AutoCompleteEditModelTest, AnOlderLoadThatResumesAfterANewerOneFailedEndsWithoutTouchingItsState) {
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->VerifiesDuplicatedIds = true;
    const ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    js.Run(u"globalThis.fail = false; globalThis.holdChecks = false; globalThis.checks = []"_s);
    // The script functions read `fail` and `holdChecks` at each call, so the test can switch the
    // outcome of a later load or validation without applying a new definition, which would start a
    // load of its own.
    const auto edit = EditOf<AutoCompleteComboEditModel>(
        u"({ caption: 'Part', getOptionsAsync: () => fail ? Promise.reject(new Error('offline')) : getParts(), "
        u"validateInput: () => holdChecks ? new Promise(resolve => checks.push(resolve)) : { result: 'valid' } })"_s);
    TypeAndLeave(*edit, u"Screw M4"_s);
    // The older list lacks the selection: the emptied text waits for the script's verdict while the newer load fails.
    js.Run(u"parts = [{ id: 'p3', caption: 'Nut', value: 'N4' }]; holdChecks = true"_s);
    edit->InitOptionsFromJs();
    // Copied, because the edit's own task is replaced by the next load while the test still has to
    // see how this one ended.
    const Task<> older = *edit->InitializeOptionsTask();
    // A pending check shows that the older load has its list and is now halted in the validation
    // of the emptied text. Starting the newer load earlier would miss the overlap.
    WaitUntil([&] { return js.Eval(u"checks.length"_s).AsInt32() > 0; });
    views->ErrorPages.clear();
    js.Run(u"fail = true"_s);
    edit->InitOptionsFromJs();
    WaitUntil([&] { return !edit->IsLoadingOptionsInProgress(); });

    // Only now can the older load go on, after the newer one has failed and ended the loading
    // state.
    js.Run(u"checks.forEach(resolve => resolve({ result: 'valid' }))"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    RunQueuedWork();
    EXPECT_TRUE(older.IsCanceled()) << "its continuation would read the list that the failure took away";
    EXPECT_FALSE(edit->Options()) << "the failed load's verdict stands";
    EXPECT_FALSE(edit->IsLoadingOptionsInProgress());
    // One page, from the newer load: the older one must not add a second when it ends.
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].contains(u"offline"_s));
}

TEST_F(AutoCompleteEditModelTest, ALoadThatFailsAfterItsPageClosedShowsNoErrorPageOverTheNextOne) {
    js.Run(u"hold = true"_s);
    const auto edit = Make<AutoCompleteComboEditModel>();
    Update(*edit, Combo);
    // The edit may let go of its task when the load ends, so a copy is needed to wait for
    // completion.
    const Task<> load = *edit->InitializeOptionsTask();
    // Disposing the view model stands for closing the page. The test still holds the edit, so the
    // load goes on and its failure arrives afterwards.
    Make<AutoCompleteComboEditViewModel>(Make<VirtualCustomElementModel>(u"part"_s), edit)->Dispose();
    WaitUntil([&] { return js.Eval(u"held.length"_s).AsInt32() == 1; });
    // A null list makes the load fail. It can be released only once the call is in `held`, hence
    // the wait before it.
    js.Run(u"parts = null; release(0)"_s);
    WaitUntil([&] { return load.IsCompleted(); });
    RunQueuedWork();
    EXPECT_TRUE(views->ErrorPages.isEmpty());
    EXPECT_FALSE(edit->IsLoadingOptionsInProgress());
}

TEST_F(AutoCompleteEditModelTest, AListedEditsCommitReloadsTheOptionsOnce) {
    const LogCapture log(LogLevel::Warn);
    const auto edit = EditOf<AutoCompleteComboEditModel>(
        u"({ caption: 'Part', getOptionsAsync: getParts, dependsOn: ['customer', 7, 'site'] })"_s);
    // The entry that is no id is skipped, and the author reads which it was.
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList{u"'dependsOn[1]' must be a text; it is a number, and is skipped."_s});
    // None of these may reload: ids are compared with their case, so "Site" is not "site", "other"
    // is not listed, and the last one is null.
    for (const QString& id : {u"Site"_s, u"other"_s, QString()})
        edit->NotifyAboutChangedValueOfEdit(id);
    EXPECT_EQ(Loads(), 1);
    edit->NotifyAboutChangedValueOfEdit(u"site"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(Loads(), 2);
    // A definition without the key keeps the list, and reloads once of its own; so does one whose list is no array.
    Update(*edit, u"({ getOptionsAsync: getParts })"_s);
    // "customer" comes from the first definition's list. With two loads so far, the new definition
    // adds the third and this notification the fourth.
    edit->NotifyAboutChangedValueOfEdit(u"customer"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(Loads(), 4);
    Update(*edit, u"({ caption: 'Part', getOptionsAsync: getParts, dependsOn: 'customer' })"_s);
    EXPECT_TRUE(
        log.Messages(LogLevel::Warn).contains(u"'dependsOn' must be an array; it is a text, and is skipped."_s));
    // The skipped text leaves the earlier list in force, so "site" still counts: four loads, one
    // for the definition and one for this call make six.
    edit->NotifyAboutChangedValueOfEdit(u"site"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(Loads(), 6);
}

TEST_F(AutoCompleteEditModelTest, AReloadKeepsTheSelectionByValueOrResetsItAndSaysSo) {
    const auto edit = EditOf<AutoCompleteComboEditModel>(Combo);
    TypeAndLeave(*edit, u"Screw M4"_s);
    // p1 keeps its value S4 under a new caption, so the selection has to survive while the text
    // follows the caption.
    js.Run(
        u"parts = [{ id: 'p1', caption: 'Screw M4 zinc', value: 'S4' }, { id: 'p3', caption: 'Nut', value: 'N4' }]"_s);
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(edit->SelectedOption(), edit->Options()->at(0)) << "the new list's object";
    EXPECT_EQ(edit->Text(), u"Screw M4 zinc"_s);

    // S4 is now gone from the list. The selection cannot be carried over, so the text is emptied
    // and the user is told once.
    js.Run(u"parts = [{ id: 'p3', caption: 'Nut', value: 'N4' }]"_s);
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(edit->SelectedOption(), nullptr);
    EXPECT_EQ(edit->Text(), u""_s);
    EXPECT_EQ(
        views->Snackbars,
        QStringList{u"The selection of \"Part\" was reset because it is no longer in the list of valid options"_s});
}

// A load replaces every option, often as the user taps a row of the list that it replaces.
TEST_F(AutoCompleteEditModelTest, AChoiceFromAListThatALoadReplacedTakesTheNewOptionOfItsValueOrNothing) {
    const auto edit = EditOf<AutoCompleteComboEditModel>(Combo);
    const auto viewModel = Make<AutoCompleteComboEditViewModel>(Make<VirtualCustomElementModel>(u"part"_s), edit);
    // A copy of the list, which keeps the old options alive after the reload. chooseOption takes a
    // plain pointer, so the rows passed below must still exist.
    const ObjectList<AutoCompleteEditOption> shown = *edit->Options();
    // Drops the nut. The two screws stay, but as new objects after the load.
    js.Run(u"parts = parts.slice(0, 2)"_s);
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());

    Await(edit->OnFocusedAsync());
    const QSignalSpy left(viewModel.get(), &AutoCompleteEditMenuViewModel::chosenInMenu);
    // The old row for Screw M5 is not in the new list itself; its value S5 leads to the new option
    // at index 1.
    viewModel->chooseOption(shown[1].get());
    RunQueuedWork();
    EXPECT_EQ(edit->SelectedOption(), edit->Options()->at(1)) << "the new list's object";
    EXPECT_EQ(left.size(), 1);
    // The old nut has no counterpart of the same value, so the choice must change neither the
    // selection nor the signal count.
    viewModel->chooseOption(shown[2].get());
    RunQueuedWork();
    EXPECT_EQ(edit->SelectedOption(), edit->Options()->at(1)) << "a nut is no longer offered";
    EXPECT_EQ(left.size(), 1) << "the entry and its menu stay to show what is offered now";

    // The search page is a second way for a replaced option to come in; it is turned down with
    // false and leaves the selection as it was.
    EXPECT_FALSE(Await(edit->HandleResultFromSearchPageAsync(shown[2])));
    edit->OnUnfocused(true, false);
    RunQueuedWork();
    // Joins the ids of all commits, so the bare "p2" proves one commit, with nothing sent for the
    // two refused choices.
    EXPECT_EQ(js.Eval(u"committed.map(([part]) => part.id).join()"_s).ToString(), u"p2"_s);
}

TEST_F(AutoCompleteEditModelTest, APushedValueIsResolvedAgainstTheListOrMadeUpAndCommittedAsUpdateData) {
    const auto edit = EditOf<AutoCompleteDropdownEditModel>(
        u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record })"_s);
    // A7 is not among the three parts, so the edit makes an option for it, with the id "[-]" and
    // the value as its caption.
    Await(edit->UpdateValueAsync(u"A7"_s));
    ASSERT_TRUE(edit->SelectedOption());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"[-]"_s);
    EXPECT_EQ(edit->Text(), u"A7"_s);
    EXPECT_EQ(Committed().size(), 1);
    EXPECT_EQ(js.Eval(u"committed[0][0].value + '/' + committed[0][1]"_s), Value(u"A7/updateData"_s));

    // The made-up option comes back with every list that lacks it, and gives way to one that has it.
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(Captions(*edit->Options()).last(), u"A7"_s);
    // From here the script offers A7 itself. The selection moves by value from the made-up option
    // to the real one, whose id is a7.
    js.Run(u"parts.push({ id: 'a7', caption: 'Anchor', value: 'A7' })"_s);
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"a7"_s);

    // The refusal must come before anything is changed: the selection, and with it the value
    // compared in the next call, stays A7.
    EXPECT_THROWS(Await(edit->UpdateValueAsync(7)), ScriptOptionException,
                  "The value must be a text; it is the number 7.");
    Await(edit->UpdateValueAsync(u"A7"_s));
    EXPECT_EQ(Committed().size(), 1) << "a number and the held value change nothing";
}

// Null that no option carries stands for no choice, shown as such rather than as an empty field.
TEST_F(AutoCompleteEditModelTest, APushedNullThatNoOptionHasIsMadeUpAsNotSelected) {
    const auto edit = EditOf<AutoCompleteComboEditModel>(
        u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record, value: 'S4' })"_s);
    ASSERT_TRUE(edit->SelectedOption());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"p1"_s);
    // S4 was selected by the definition and is not reported; the one commit counted below belongs
    // to this null.
    Await(edit->UpdateValueAsync(Value::Null()));
    ASSERT_TRUE(edit->SelectedOption());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"[-]"_s);
    EXPECT_EQ(edit->SelectedOption()->Caption(), u"Not selected"_s);
    EXPECT_EQ(edit->Text(), u"Not selected"_s);
    EXPECT_EQ(Committed().size(), 1);
}

TEST_F(AutoCompleteEditModelTest, OfValuesPushedDuringALoadOnlyTheLastIsResolvedAndCommitted) {
    // Neither value is in the list: each would be made up. The same value twice is the value that the edit holds
    // already, which must still be resolved once the list is there.
    for (const auto& [older, newer] : {std::pair{u"X1"_s, u"Y2"_s}, std::pair{u"X1"_s, u"X1"_s}}) {
        SCOPED_TRACE(older + u" then "_s + newer);
        // Both rounds share one engine. The record has to start empty, and `held` too, since
        // release(0) must meet this round's load.
        js.Run(u"committed = []; hold = false; held = []"_s);
        const auto edit = EditOf<AutoCompleteComboEditModel>(
            u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record })"_s);
        // Set after the edit is made, so the first load went through and just the reload below is
        // kept waiting.
        js.Run(u"hold = true"_s);
        edit->InitOptionsFromJs();
        const Task<> first = edit->UpdateValueAsync(older);
        const Task<> second = edit->UpdateValueAsync(newer);
        js.Run(u"release(0)"_s);
        // The replaced push must complete as well, or a caller that awaits it would hang.
        Await(first);
        Await(second);

        EXPECT_EQ(Committed().size(), 1) << "the script never hears the value that it replaced";
        EXPECT_EQ(js.Eval(u"committed[0][0].value + '/' + committed[0][1]"_s), Value(newer + u"/updateData"_s));
        // The newer value is added once behind the three parts. With X1 and Y2 no X1 may appear,
        // and with X1 twice there is still a single X1.
        EXPECT_EQ(Captions(*edit->Options()), (QStringList{u"Screw M4"_s, u"Screw M5"_s, u"Nut M4"_s, newer}));
        EXPECT_EQ(edit->Text(), newer);
        EXPECT_FALSE(edit->TempValue()) << "nothing is left pending";
    }
}

TEST_F(AutoCompleteEditModelTest, AValuePushedWhileThereIsNoListWaitsForTheNextLoadThatSucceeds) {
    js.Run(u"var fail = true"_s);
    const auto edit = EditOf<AutoCompleteDropdownEditModel>(
        u"({ getOptionsAsync: () => fail ? null : getParts(), valueCommitted: record })"_s);
    // The null answer left no list, so this ends without a selection or a commit, though the value
    // itself is kept.
    Await(edit->UpdateValueAsync(u"N4"_s));
    EXPECT_EQ(edit->SelectedOption(), nullptr);
    EXPECT_EQ(Committed(), QStringList{});
    EXPECT_EQ(OptionValueOf(edit->Value()), u"N4"_s) << "the value stays pending";

    js.Run(u"fail = false"_s);
    // This load succeeds and finds N4 as p3. The commit that was put off follows now, still marked
    // as updateData.
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    ASSERT_TRUE(edit->SelectedOption());
    EXPECT_EQ(edit->SelectedOption()->Id(), u"p3"_s);
    EXPECT_EQ(Committed().size(), 1);
    EXPECT_EQ(js.Eval(u"committed[0][0].id + '/' + committed[0][1]"_s), Value(u"p3/updateData"_s));
}

TEST_F(AutoCompleteEditModelTest, ADropdownAsksForAnOptionAndKnowsNoValueFromNull) {
    // The script refuses everything and the limit is two characters, so the six characters of "Nut
    // M4" can turn out valid only if the dropdown heeds neither.
    const auto edit = EditOf<AutoCompleteDropdownEditModel>(
        u"({ getOptionsAsync: getParts, validateInput: () => ({ result: 'invalid' }), maximumNumberOfChars: 2 })"_s);
    EXPECT_TRUE(edit->Value().IsUndefined());
    Await(edit->OnFocusedAsync());
    // "Screw" begins two captions but equals neither, so the user may still get to an option: not
    // yet valid. "Washer" matches nothing and is invalid at once.
    Type(*edit, u"Screw"_s);
    EXPECT_EQ(edit->LastValidationResult()->Status, ValidationResultOption::NotYetValid);
    EXPECT_EQ(edit->LastValidationResult()->LeaveEditText, u"Please choose an option"_s);
    Type(*edit, u"Washer"_s);
    EXPECT_EQ(edit->LastValidationResult()->Status, ValidationResultOption::Invalid);
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, u"No option found"_s);
    Type(*edit, u"Nut M4"_s);
    EXPECT_EQ(edit->LastValidationResult()->Status, ValidationResultOption::Valid)
        << "neither the script nor the limit judges a dropdown";

    // With null allowed an edit without a choice holds a null text; without it the value is
    // undefined.
    const auto nullable =
        EditOf<AutoCompleteDropdownEditModel>(u"({ getOptionsAsync: getParts, isNullAllowed: true })"_s);
    EXPECT_EQ(nullable->Value(), UserInputValue(QString()));
    // An empty list offers nothing to choose, so the dropdown accepts text that it would refuse if
    // it had options.
    const auto empty = EditOf<AutoCompleteDropdownEditModel>(u"({ getOptionsAsync: () => [] })"_s);
    Await(empty->OnFocusedAsync());
    Type(*empty, u"Washer"_s);
    EXPECT_EQ(empty->LastValidationResult()->Status, ValidationResultOption::Valid);
}

TEST_F(AutoCompleteEditModelTest, AnInitialValueOutsideTheListIsMadeUpByTheDropdownAndTypedTextForTheCombo) {
    const auto dropdown = EditOf<AutoCompleteDropdownEditModel>(
        u"({ value: 'X9', getOptionsAsync: getParts, valueCommitted: record })"_s);
    ASSERT_TRUE(dropdown->SelectedOption());
    EXPECT_EQ(dropdown->SelectedOption()->Id(), u"[-]"_s);
    EXPECT_EQ(dropdown->Text(), u"X9"_s);
    const auto combo =
        EditOf<AutoCompleteComboEditModel>(u"({ value: 'X9', getOptionsAsync: getParts, valueCommitted: record })"_s);
    EXPECT_EQ(combo->SelectedOption(), nullptr);
    EXPECT_EQ(combo->Text(), u"X9"_s);
    // The two classes are handled through their base here. Leaving with the unchanged text commits
    // nothing, be the initial value a made-up option or typed text.
    for (const auto& edit : {std::static_pointer_cast<AutoCompleteEditModel>(dropdown),
                             std::static_pointer_cast<AutoCompleteEditModel>(combo)})
        TypeAndLeave(*edit, edit->Text());
    EXPECT_EQ(Committed(), QStringList{});
}

// The initial value is a value alone, the option that it finds a whole option: the two are one value, as are an
// option and the same option reloaded with other search values.
TEST_F(AutoCompleteEditModelTest, AnOptionIsTheValueThatFoundItWhateverItsSearchValues) {
    // S5 is found in the list and X9 is made up; in both cases a value alone has become an option,
    // and that must not count as user input.
    for (const QString& props : {u"({ value: 'S5', getOptionsAsync: getParts, valueCommitted: record })"_s,
                                 u"({ value: 'X9', getOptionsAsync: getParts, valueCommitted: record })"_s}) {
        const auto edit = EditOf<AutoCompleteDropdownEditModel>(props);
        ASSERT_TRUE(edit->SelectedOption()) << props;
        EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue()) << props;
        EXPECT_FALSE(edit->HoldsUserInput()) << props;
    }
    const auto edit = EditOf<AutoCompleteComboEditModel>(u"({ getOptionsAsync: getParts, valueCommitted: record })"_s);
    TypeAndLeave(*edit, u"Screw M5"_s);
    ASSERT_EQ(Committed().size(), 1);
    js.Load(R"(parts[1].additionalSearchValues = ['bolt', 'fixing'];)");
    edit->InitOptionsFromJs();
    Await(edit->WaitForOptionsLoadingAsync());
    // Makes sure that the reload brought the changed option; otherwise the leaving below would
    // compare the option with itself and prove nothing.
    EXPECT_EQ(edit->SelectedOption()->AdditionalSearchValues(), (QStringList{u"bolt"_s, u"fixing"_s}));
    TypeAndLeave(*edit, edit->Text());
    EXPECT_EQ(Committed().size(), 1) << "leaving the same option again commits nothing";
}

TEST_F(AutoCompleteEditModelTest, AComboAsksTheScriptAgainForTheSameTypedText) {
    // The script's rule may read other edits, so its verdict on typed text is not kept.
    const auto edit =
        EditOf<AutoCompleteComboEditModel>(u"({ getOptionsAsync: getParts, validateInput: atLeast(3) })"_s);
    Await(edit->OnFocusedAsync());
    Type(*edit, u"ab"_s);
    // Taken after typing, which asks the script itself, so that the next validation can be counted
    // on its own.
    const qsizetype asked = TimesAsked();
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(TimesAsked(), asked + 1);
    EXPECT_FALSE(edit->IsValid());
    // The text now names an option. The count stays where the last validation left it, so neither
    // typing nor validating asked the script.
    Type(*edit, u"Nut M4"_s);
    Await(edit->ValidateCurrentValueAsync(false));
    EXPECT_EQ(TimesAsked(), asked + 1) << "a selected option is valid as it stands";
}

TEST_F(AutoCompleteEditModelTest, ATextEditTakesAnyTextAndAReadOnlyOneLoadsNothing) {
    // Has no options source, which a read-only edit accepts, and its initial text is held as it
    // stands.
    const auto readOnly = EditOf<AutoCompleteTextEditModel>(u"({ readOnly: true, value: 'Elm' })"_s);
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(readOnly->Value(), Value(u"Elm"_s));

    const auto edit = EditOf<AutoCompleteTextEditModel>(
        u"({ getOptionsAsync: getParts, valueCommitted: record, validateInput: atLeast(3) })"_s);
    EXPECT_THROWS(Await(edit->UpdateValueAsync(Value::Null())), JsApiInvalidUsageException,
                  "You can not use null as value when isNullAllowed=false");
    // The pushed text equals a caption and so selects p2, yet what the script hears is the plain
    // text and not an option object.
    Await(edit->UpdateValueAsync(u"Screw M5"_s));
    EXPECT_EQ(edit->SelectedOption()->Id(), u"p2"_s);
    // Two characters fail atLeast(3), so leaving commits nothing and the pushed value stays the
    // one entry in the record.
    TypeAndLeave(*edit, u"ab"_s);
    EXPECT_EQ(edit->IsValid(), false);
    EXPECT_THROWS(Await(edit->UpdateValueAsync(7)), ScriptOptionException,
                  "The value must be a text; it is the number 7.");
    // The refused number must not disturb the text, even though that text is itself invalid.
    EXPECT_EQ(edit->Text(), u"ab"_s);
    EXPECT_EQ(Committed(), QStringList{u"Screw M5/updateData"_s});
    EXPECT_EQ(TimesAsked(), 1) << "a selected option is valid as it stands";
}

} // namespace
} // namespace Korvid
