/*
 * Loads the options of an auto-complete edit from a script function, matches typed text against
 * them and keeps text, selection and value in step. A load swaps in the new list, lets the variant
 * settle its value through OnOptionsInitializedAsync and then resolves a value that the script set
 * while there was no list. Typed text passes through AssignNewTextAsync into the match
 * computation, which may change the selection, and the value is derived after that. Choices and
 * pushed values share AssignSelectedOptionAndAssignNewTextAsync, which leaves the commit to its
 * callers. Tickets decide whether a load or push that has waited may still write.
 */
#include "ui/edits/autocomplete/AutoCompleteEditModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/CallbackAnswer.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/edits/autocomplete/pages/AutoCompleteEditPageProvider.h"
#include "ui/edits/typed/ReadOnlyFlag.h"
#include "ui/edits/utils/OfferedOption.h"

namespace Korvid {

// Applies the shared keys at once and hands the rest back, so that the variant can pass them to
// BaseInit when it is ready for the load that BaseInit starts. The read-only flag goes both ways:
// it is applied here and also returned.
AutoCompleteEditModel::Definition AutoCompleteEditModel::ApplyDefinition(const IJsObject& props, bool takesTextRules) {
    ReadOnlyFlag readOnly;
    std::optional<bool> isNullAllowed, isCaptionEmphasized, supportShowDetails;
    QString caption, assistiveText, keyboardType;
    JsObjectPtr barcodeScanner;
    JsFunctionPtr valueCommitted, validateInput, getOptionsAsync, inputChanged;
    std::optional<double> charMaxLength, maximumNumberOfChars;
    props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "valueCommitted",
                        valueCommitted, "isNullAllowed", isNullAllowed, "validateInput", validateInput,
                        "isCaptionEmphasized", isCaptionEmphasized, "keyboardType", keyboardType, "barcodeScanner",
                        barcodeScanner, "charMaxLength", charMaxLength, "maximumNumberOfChars", maximumNumberOfChars,
                        "getOptionsAsync", getOptionsAsync, "supportShowDetails", supportShowDetails, "inputChanged",
                        inputChanged);
    // The limits are read for each variant, since the keys come in one request, and dropped here
    // where they do not apply. `validateInput` is likewise read but not set further down.
    if (!takesTextRules) {
        charMaxLength.reset();
        maximumNumberOfChars.reset();
    }
    SetValues(readOnly.IsSet, caption, assistiveText, charMaxLength, maximumNumberOfChars, keyboardType,
              std::move(barcodeScanner), isNullAllowed);
    if (takesTextRules)
        SetValidateInput(std::move(validateInput));
    SetValueCommitted(std::move(valueCommitted));
    SetIsCaptionEmphasized(isCaptionEmphasized);
    return {.GetOptionsAsync = std::move(getOptionsAsync),
            .SupportShowDetails = supportShowDetails.value_or(false),
            .DependsOn = props.GetPropertyAsGiven("dependsOn"),
            .ReadOnly = readOnly.IsSet,
            .InputChanged = std::move(inputChanged)};
}

void AutoCompleteEditModel::BaseInit(JsObjectPtr getOptionsAsync, bool supportShowDetails,
                                     const Korvid::Value& dependsOn) {
    // Thrown before a member changes, so a refused definition leaves the earlier function and its
    // options in place.
    if (!getOptionsAsync)
        throw JsApiInvalidUsageException(u"Options can not be null"_s);
    // Function, page and element are stored before the load starts, because the load works with
    // all three.
    getOptionsFunction_ = std::move(getOptionsAsync);
    page_ = ScriptLists::ReadPlace::Page();
    element_ = ScriptLists::ReadPlace::InnermostElement();
    InitOptionsFromJs();
    supportShowDetails_ = supportShowDetails;
    InitDependsOnArray(dependsOn);
}

void AutoCompleteEditModel::InitDependsOnArray(const Korvid::Value& dependsOn) {
    // What is not an id is skipped, so that the other ids still reload the options, and a list that is no array keeps
    // the last one; the log names either, since a mistyped list reloads nothing and says nothing on screen.
    if (auto ids = ScriptLists::ReadIfList(dependsOn, u"dependsOn"_s, ScriptLists::Entries::Texts)) {
        // A readable list replaces the earlier ids as a whole; an empty one leaves no id that
        // triggers a reload.
        dependsOn_.emplace();
        for (const Korvid::Value& id : *ids)
            dependsOn_->append(id.AsString());
    }
}

// Without a `dependsOn` list, or with a null id, nothing is reloaded. A listed id starts a full
// load, which overtakes one that still runs.
void AutoCompleteEditModel::NotifyAboutChangedValueOfEdit(const QString& editId) {
    if (!editId.isNull() && dependsOn_ && dependsOn_->contains(editId))
        InitOptionsFromJs();
}

void AutoCompleteEditModel::InitOptionsFromJs() {
    // Reached before anything starts, so that a missing service fails the caller.
    (void)Service::ViewServices.operator->();
    // Beginning a new ticket is what makes the load before this one outdated.
    const NewestWins::Ticket load = optionLoads_.Begin();
    // Set before the load starts: a load that ends at once must find it set, to clear it.
    SetIsLoadingOptionsInProgress(true);
    initializeOptionsTask_ = InitOptionsFromJsAsync(load);
    // A load that ends without waiting has done its own reset before the assignment above stored
    // its task, so the finished task is dropped here. The ticket test leaves the field alone if a
    // newer load has begun in the meantime.
    if (load.IsCurrent() && initializeOptionsTask_->IsCompleted())
        initializeOptionsTask_.reset();
}

// An overtaken load leaves at ThrowIfOvertaken, before it reaches its own clean-up. The task and
// the loading state are therefore cleared here, or the edit would go on showing a load that no
// longer counts.
void AutoCompleteEditModel::EndLoads() {
    optionLoads_.End();
    initializeOptionsTask_.reset();
    SetIsLoadingOptionsInProgress(false);
}

// Looks at the field again after each wait. If load B overtakes load A, the wait for A ends
// cancelled, the field holds B, and the loop waits for B; it ends once the field is empty. A
// failure other than a cancellation goes to the caller.
Task<> AutoCompleteEditModel::WaitForOptionsLoadingAsync() {
    // Holds on to the model while the coroutine is suspended, since its other owners may let go of
    // it in the meantime. The other coroutines here do the same.
    const auto self = Shared(this);
    // An overtaken load ends cancelled, and the newer one is waited for in its place.
    while (initializeOptionsTask_)
        if (const std::exception_ptr failure = co_await ErrorOf(*initializeOptionsTask_);
            failure && !IsCancellation(failure))
            std::rethrow_exception(failure);
}

// Waits are wrapped in load.Guard, so an overtaken load stops there instead of going on to write.
// A failure of the script, of reading the entries or of the variant's own step ends in the same
// place: no list, and an error page.
Task<> AutoCompleteEditModel::InitOptionsFromJsAsync(NewestWins::Ticket load) {
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        // The remembered text belongs to the list about to be replaced. Kept, it would let a
        // search for the same text return early with the old matches.
        ResetLastComputationForSearchString();
        Log::LogTrace("'{}': Initialize Options from JS", [&] { return Caption(); });
        const JsObjectPtr function = getOptionsFunction_;
        JsObjectPtr snapshot;
        // Only the timeout is translated, into an error that names the edit and the 20 seconds;
        // the outer handler then treats it like any other failure.
        try {
            snapshot = co_await load.Guard(WithTimeout(AnswerOfAsync(function, element_), OptionsLoadLimit));
        } catch (const TimeoutException&) {
            throw JsApiInvalidUsageException(Format("getOptionsAsync() of '{}' has not answered after {} seconds.",
                                                    Caption(), OptionsLoadLimit.count()));
        }
        ObjectList<AutoCompleteEditOption> options;
        {
            // This runs after a wait, so the page and element that BaseInit noted are put back for
            // messages about the entries.
            const auto place = ScriptLists::ReadPlace::Again(page_, element_);
            const QString member = u"getOptionsAsync()"_s;
            for (const Korvid::Value& entry :
                 ScriptLists::Read(Korvid::Value(snapshot), member, ScriptLists::Entries::Objects))
                options.append(AutoCompleteEditOption::FromScript(*AsJsObject(entry)));
        }
        // The list is built completely before it is set, so an entry that cannot be read never
        // leaves half a list behind.
        SetOptions(std::move(options));
        AdditionalOptionHandling();
        // Taken before the variant resolves its initial value, which forgets what is pending.
        const std::optional<QString> pushed = std::exchange(pushedValuePending_, false) ? TempValue() : std::nullopt;
        // The variant goes first and the pushed value second, so that the later word of the script
        // wins over an initial or restored selection.
        co_await load.Guard(OnOptionsInitializedAsync());
        if (pushed)
            co_await load.Guard(ResolvePushedValueAsync(*pushed));
        // An open menu shows the new list's matches of the text as it stands, not options of the old list.
        if (IsFocused())
            ComputeMatchesInListIfNeededAndHandleResult(Text(), false);
        JsListUtils::VerifyDuplicateIds(*Options());
    } catch (...) {
        // C++ allows no co_await inside a handler, so the failure is kept and the error page is
        // shown after it.
        failure = std::current_exception();
    }
    // The list, its error and the loading state belong to the newest load.
    load.ThrowIfOvertaken();
    if (failure) {
        // Without a list, a value that the script sets from now on is marked pending and waits for
        // a load that succeeds.
        SetOptions(std::nullopt);
        co_await load.Guard(Service::ViewServices->ShowErrorOnErrorPageAsync(
            failure, Texts::General(u"AutoCompleteOptionsLoadError"_s)));
    }
    // Reached only by a load that is still the newest after the error page wait, so it cannot
    // clear the state of a load that followed.
    initializeOptionsTask_.reset();
    SetIsLoadingOptionsInProgress(false);
}

// Waits twice, first for the script's function and then for reading its answer into a snapshot.
// The parameters are taken by value because the coroutine still needs them after the caller's own
// are gone.
Task<JsObjectPtr> AutoCompleteEditModel::AnswerOfAsync(JsObjectPtr function, QString element) {
    Korvid::Value answer = co_await function->CallAsyncThisAsync();
    if (answer.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"Options can not be null!"_s);
    co_return co_await CallbackAnswer::ReadAsync(std::move(answer), CallbackAnswer::Kind::Array, u"getOptionsAsync"_s,
                                                 std::move(element));
}

void AutoCompleteEditModel::AdditionalOptionHandling() {
    if (!Options() || !additionalOption_ || FindOption(additionalOption_->Value(), false, false))
        return;
    ObjectList<AutoCompleteEditOption> options = *Options();
    options.append(additionalOption_);
    SetOptions(std::move(options));
}

// The first option with the value wins, and without a list the result is null even with
// `createIfMissing`. A made-up option joins the list, so the last search text is forgotten: its
// matches do not contain the newcomer.
AutoCompleteEditModel::OptionPtr AutoCompleteEditModel::FindOption(const QString& value, bool createIfMissing,
                                                                   bool useInitialOptionContent) {
    if (!Options())
        return nullptr;
    const ObjectList<AutoCompleteEditOption> options = *Options();
    for (const OptionPtr& option : options)
        if (SameText(option->Value(), value))
            return option;
    if (!createIfMissing)
        return nullptr;
    OptionPtr option = CreateOptionForMissingValue(value, useInitialOptionContent);
    SetOptions(options + ObjectList<AutoCompleteEditOption>{option});
    ResetLastComputationForSearchString();
    return option;
}

AutoCompleteEditModel::OptionPtr
AutoCompleteEditModel::CreateOptionForMissingValue(const QString& value, bool useInitialOptionContent) const {
    // For the value "A7" this makes an option with id "[-]" and caption "A7"; a null value gets
    // the "nothing selected" text. With InitialOption ("12", "Pump") they become "12" and "Pump",
    // each replaced only if its part is not empty. The value itself stays as given.
    QString id = u"[-]"_s;
    QString caption = !value.isNull() ? value : Texts::General(u"NothingSelected"_s);
    if (useInitialOptionContent) {
        if (!InitialOption.first.isEmpty())
            id = InitialOption.first;
        if (!InitialOption.second.isEmpty())
            caption = InitialOption.second;
    }
    return Make<AutoCompleteEditOption>(id, value, caption, QString(), std::nullopt, false);
}

// Undefined leaves the edit as it is, null becomes a null text, and anything else that is not a
// text is refused before the state changes.
Task<> AutoCompleteEditModel::UpdateValueForOptionsBasedVariantsAsync(Korvid::Value value) {
    const auto self = Shared(this);
    if (value.IsUndefined())
        co_return;
    if (!value.IsNull() && !value.IsString())
        throw EditUtils::RefusingValue({}, u"a text"_s, value);
    const QString text = value.IsString() ? value.AsString() : QString();
    // The value held already, also one still waiting for the list, is no new push: it must not overtake the push
    // that waits, or neither would ever be resolved.
    if (IsValueEqualsCurrentSelection(text))
        co_return;
    // If "B" is set while "A" still waits for the list, the ticket of "A" is no longer current
    // after the wait, so only "B" is resolved and committed.
    const NewestWins::Ticket push = valuePushes_.Begin();
    SetTempValue(text);
    co_await WaitForOptionsLoadingAsync();
    // A value that the script set while this one waited replaces it: this one is neither selected nor committed.
    if (!push.IsCurrent())
        co_return;
    if (!Options()) {
        // Nothing to resolve against: the value waits for the next load that succeeds.
        pushedValuePending_ = true;
        co_return;
    }
    co_await ResolvePushedValueAsync(text);
}

Task<> AutoCompleteEditModel::ResolvePushedValueAsync(QString value) {
    const auto self = Shared(this);
    if (Options() && additionalOption_) {
        ObjectList<AutoCompleteEditOption> options = *Options();
        options.removeOne(additionalOption_);
        SetOptions(std::move(options));
        additionalOption_.reset();
    }
    const OptionPtr option = FindOption(value, true, false);
    co_await AssignSelectedOptionAndAssignNewTextAsync(option);
    // Remembered so that the next load can append it again and the next push can remove it. The
    // list is tested anew, since the wait above may have let a load fail and clear it.
    if (!option->IsNativeOption() && Options())
        additionalOption_ = option;
    // Cleared once the selection stands, and before the commit, so that the value no longer counts
    // as waiting. The source tells the commit apart from one by the user.
    SetTempValue(std::nullopt);
    CommitValidValue(ValueChangedSource::UpdateData);
}

// Text, matches and selection.

void AutoCompleteEditModel::ComputeMatchesInListIfNeededAndHandleResult(const QString& searchString,
                                                                        bool resetIfNoFullMatch) {
    // Without a list there is no match and the selection stays untouched; the text is not
    // remembered, so the first search after a load computes anew.
    if (!Options()) {
        SetAllMatches({});
        ResetLastComputationForSearchString();
        return;
    }
    // This also skips the selection part below, so `resetIfNoFullMatch` has no effect on a text
    // that was computed last.
    if (lastComputationForSearchString_ == searchString)
        return;
    // Thousands of options change their marks at a key: the views see them once, with the new matches.
    const ChangeBatch batch;
    // A longer text is found only in options that held the shorter one, so the last matches suffice.
    const bool narrowing = lastComputationForSearchString_ && !lastComputationForSearchString_->isEmpty() &&
                           !searchString.isEmpty() && searchString.contains(*lastComputationForSearchString_);
    // Overwritten only after the narrowing test has read it. Going from "pu" to "pum" filters the
    // last matches, while going from "pum" back to "pu" searches the whole list again.
    lastComputationForSearchString_ = searchString;
    if (searchString.isEmpty()) {
        // An empty text clears the selection even when `resetIfNoFullMatch` is false. The marks of
        // all options are cleared too, as the whole list becomes the matches.
        ResetSelectedOption();
        const ObjectList<AutoCompleteEditOption> options = *Options();
        for (const OptionPtr& option : options)
            option->ResetSearchString();
        SetAllMatches(*Options());
        return;
    }
    auto [full, matches] = ComputeMatchesInList(narrowing ? AllMatches() : *Options(), searchString);
    SetAllMatches(std::move(matches));
    // A unique full match becomes the selection and its caption the text, so typed "pump" turns
    // into "Pump". Without one, the old selection survives unless the caller asked for the reset.
    if (full)
        AssignSelectedOption(full);
    else if (resetIfNoFullMatch)
        ResetSelectedOption();
}

// Static, yet not without effect: it updates the match state of each option that it is given. Two
// options that both match fully make fullCount 2, so neither is returned as the full match, though
// both stay among the matches.
std::pair<AutoCompleteEditModel::OptionPtr, ObjectList<AutoCompleteEditOption>>
AutoCompleteEditModel::ComputeMatchesInList(const ObjectList<AutoCompleteEditOption>& options,
                                            const QString& searchString) {
    ObjectList<AutoCompleteEditOption> matches;
    OptionPtr full;
    int fullCount = 0;
    const QString trimmed = searchString.trimmed();
    for (const OptionPtr& option : options) {
        option->ApplySearchString(searchString, trimmed);
        if (!IsPartialMatch(option->MatchType()))
            continue;
        matches.append(option);
        if (IsFullMatch(option->MatchType())) {
            full = option;
            ++fullCount;
        }
    }
    return {fullCount == 1 ? full : nullptr, std::move(matches)};
}

// Compares exactly, including case, unlike the search by typed text. A second option with the same
// caption makes the text ambiguous, and the result is null rather than the first hit.
AutoCompleteEditModel::OptionPtr
AutoCompleteEditModel::FindFullMatchOptionByCaption(const QString& caption,
                                                    const std::optional<ObjectList<AutoCompleteEditOption>>& options) {
    if (!options)
        return nullptr;
    OptionPtr found;
    for (const OptionPtr& option : *options) {
        if (option->Caption() != caption)
            continue;
        if (found)
            return nullptr;
        found = option;
    }
    return found;
}

// Compares the objects, not their values: after a reload the option with the same value is a new
// object, and the selection moves to it. The old option loses its mark before the new one gets its
// own, so the two are not marked together.
void AutoCompleteEditModel::AssignOptionOrReset(const OptionPtr& option) {
    const OptionPtr current = SelectedOption();
    if (option && option == current)
        return;
    if (current)
        current->SetIsSelected(false);
    SetSelectedOption(option);
    if (option)
        option->SetIsSelected(true);
}

// The option must not be null, as its caption is read; clearing goes through ResetSelectedOption.
void AutoCompleteEditModel::AssignSelectedOption(const OptionPtr& option) {
    AssignOptionOrReset(option);
    AssignNewTextWithoutValidation(option->Caption());
}

Task<> AutoCompleteEditModel::AssignSelectedOptionAndAssignNewTextAsync(OptionPtr option) {
    const auto self = Shared(this);
    AssignSelectedOption(option);
    if (SupportsFreeTextInput())
        co_await ValidateCurrentValueAsync(false);
    else
        ValidateCurrentValueNative(false);
}

// Looks the code up without `createIfMissing`, so an unknown code adds no option to the list and
// is handled as typed text.
Task<> AutoCompleteEditModel::AssignScannedTextAsync(QString text) {
    const auto self = Shared(this);
    if (const OptionPtr named = FindOption(text, false, false))
        co_await AssignSelectedOptionAndAssignNewTextAsync(named);
    else
        co_await AssignNewTextAsync(std::move(text));
}

// The order matters: GetValueFromText ignores the text passed to it, so text and selection have to
// be settled before the value is asked for.
Task<> AutoCompleteEditModel::AssignNewTextAsync(QString text) {
    const auto self = Shared(this);
    if (text == Text())
        co_return;
    AssignTextDirectly(text);
    ComputeMatchesInListIfNeededAndHandleResult(text, true);
    co_await AssignNewValueAsync(GetValueFromText(text), true, true, false, true);
}

Task<> AutoCompleteEditModel::AssignNewValueAsync(Korvid::Value value, bool validate, bool triggerValueChanged,
                                                  bool executeValueCommitted, bool) {
    const auto self = Shared(this);
    // Without free text the same value may stand for another text, which must be judged again.
    const bool needsExtraValidation = !SupportsFreeTextInput() && Equal(Value(), value);
    co_await TextualInputEditModel::AssignNewValueAsync(std::move(value), validate, triggerValueChanged,
                                                        executeValueCommitted, false);
    if (needsExtraValidation)
        ValidateCurrentValueNative(false);
}

void AutoCompleteEditModel::AssignNewValueWithoutValidation(Korvid::Value value, bool triggerValueChanged,
                                                            bool executeValueCommitted) {
    // An equal value ends here, without an event and without a commit. Otherwise the value is
    // stored first, so listeners of ValueChanged already read the new one.
    if (Equal(Value(), value))
        return;
    SetValue(value);
    if (triggerValueChanged)
        ValueChanged.Raise(this, Value());
    if (executeValueCommitted)
        CommitValidValue(ValueChangedSource::User);
}

Korvid::Value AutoCompleteEditModel::GetValueFromText(const QString&) {
    return GetValueInternal(Korvid::Value());
}

Task<> AutoCompleteEditModel::OnFocusedPostProcessingAsync() {
    // Passes false so that merely entering the field does not drop a selection whose caption no
    // longer matches fully.
    ComputeMatchesInListIfNeededAndHandleResult(Text(), false);
    return TextualInputEditModel::OnFocusedPostProcessingAsync();
}

// A selection is looked up by value, and only without one is the text compared with the captions.
// If the new list lacks the selected value, text and selection are emptied and a snackbar tells
// the user. With neither selection nor text, nothing changes.
Task<> AutoCompleteEditModel::TryRestoreCurrentSelectionAsync() {
    const auto self = Shared(this);
    const OptionPtr selected = SelectedOption();
    Log::LogTrace("'{}': Try restore current selection. Is a selection present? {}.", Caption(), selected != nullptr);
    OptionPtr found;
    if (selected) {
        Log::LogTrace("'{}': Current selected option: {}.", Caption(), [&] { return Excerpt(selected->ToString()); });
        found = FindOption(selected->Value(), false, false);
        Log::LogTrace("'{}': Was the current selection found in the new options list? {}.", Caption(),
                      found != nullptr);
    } else if (!Text().isEmpty()) {
        found = FindFullMatchOptionByCaption(Text(), Options());
        Log::LogTrace("'{}': Could we find an option which matches to the current input text ('{}')? {}.", Caption(),
                      Excerpt(Text()), found != nullptr);
    }
    if (found) {
        Log::LogTrace("'{}': Use the found/matched option as new selection.", Caption());
        co_await AssignSelectedOptionAndAssignNewTextAsync(found);
    } else if (selected) {
        co_await AssignNewTextAsync(u""_s);
        // The option may have left the list while the text stayed empty.
        ResetSelectedOption();
        Service::ViewServices->ShowSnackbar(
            Caption().isEmpty() ? Texts::General(u"SingleSelectionEdit_MissingValueInOptionsShort"_s)
                                : Texts::General(u"SingleSelectionEdit_MissingValueInOptions"_s, Caption()));
    }
}

// Gives OfferedOption two ways to look: whether this very object is in the current list, and which
// option there has the same value.
AutoCompleteEditModel::OptionPtr AutoCompleteEditModel::OfferedOptionFor(const OptionPtr& option) {
    return OfferedOption(
        option, [&](const OptionPtr& tapped) { return Options() && Options()->contains(tapped); },
        [&](const AutoCompleteEditOption& tapped) { return FindOption(tapped.Value(), false, false); });
}

Task<bool> AutoCompleteEditModel::AssignChosenOptionAsync(OptionPtr option) {
    const auto self = Shared(this);
    option = OfferedOptionFor(option);
    if (!option) {
        Log::LogInfo("'{}': the value of a choice among options that a load has replaced is no longer offered.",
                     Caption());
        co_return false;
    }
    co_await AssignSelectedOptionAndAssignNewTextAsync(option);
    co_return true;
}

Task<bool> AutoCompleteEditModel::HandleResultFromSearchPageAsync(OptionPtr option) {
    const auto self = Shared(this);
    // A null option stands for the typed text, which is committed as it is. An option that is no
    // longer offered returns before the commit, so the old value stays.
    if (option && !co_await AssignChosenOptionAsync(option))
        co_return false;
    CommitValidValue(ValueChangedSource::User);
    co_return true;
}

Task<> AutoCompleteEditModel::OpenSearchPageAsync() {
    const auto self = Shared(this);
    OnUnfocused(false, true);
    // The input lets go of the focus on the next turn. The page opens after that, so that it never hands the focus
    // back to the input, and with it the menu, when it closes with a choice.
    co_await Yield();
    co_await AutoCompleteEditPageProvider::OpenSearchListAsync(self);
}

// Validation: a selected option is valid as it stands.

ValidationResult AutoCompleteEditModel::SelectedOptionResult() const {
    return {.Status = ValidationResultOption::Valid, .AssistiveText = InitialAssistiveText()};
}

// The character limits apply to typed text only: with a limit of 20, a selected option whose
// caption has 40 characters still passes.
ValidationResult AutoCompleteEditModel::PreValidation(const Korvid::Value&) {
    return SelectedOption() ? SelectedOptionResult() : PreValidationForCharCount();
}

Task<ValidationResult> AutoCompleteEditModel::GetValidationResultAsync(Korvid::Value value) {
    // A selected option gets its result at once, and the validation of the base class does not run
    // for it.
    if (SelectedOption())
        return Task<ValidationResult>::FromResult(SelectedOptionResult());
    return TextualInputEditModel::GetValidationResultAsync(std::move(value));
}

} // namespace Korvid
