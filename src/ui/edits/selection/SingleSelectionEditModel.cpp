/*
 * Holds the options, the selection and the value of a single-selection edit and keeps the three in
 * step. Update reads the script's properties through one of three variants, which settle options
 * and style; the first update then selects the initial value, and later ones check that the
 * current value is still offered. User choices, script pushes and re-renders look up an option
 * with FindAndHandleOption and select it through AssignSelection, which sets the value but commits
 * nothing. Committing is left to the callers, so that a selection made while starting up is not
 * reported as a change.
 */
#include "ui/edits/selection/SingleSelectionEditModel.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/edits/typed/ReadOnlyFlag.h"
#include "ui/edits/utils/OfferedOption.h"

namespace Korvid {

using namespace SelectionStyleRules;

namespace {

QString TextOfValue(const Value& value) {
    return value.IsNullOrUndefined() ? QString() : value.ToString();
}

/// A checkbox's value, from its definition or from the script: a flag, or null for false. Anything else, such as the
/// text "true", would stand behind a box that shows no tick.
Value CheckboxValueOrRefuse(const Value& value) {
    if (value.IsNull())
        return Value(false);
    if (!value.IsUndefined() && !value.IsBool())
        throw ScriptOptionException::Refusing(u"value"_s, u"true or false"_s, value);
    return value;
}

} // namespace

// When both flags are set, Update follows checkboxEnforced_, which it tests first.
SingleSelectionEditModel::SingleSelectionEditModel(bool isFallbackForDropdown, bool checkboxEnforced)
    : isFallbackForDropdown_(isFallbackForDropdown), checkboxEnforced_(checkboxEnforced) {
    SetShallEditAdaptAppearance(false);
}

// The order matters. The variant comes first, because it sets the style, the options,
// isCaptionEmphasized_ and whether the selection may be empty, all of which the later steps read.
// The value is handled next, and the watermark last, since it depends on whether that step left a
// selection.
void SingleSelectionEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    const ChangeBatch batch;
    ReadOnlyFlag readOnly;
    std::optional<bool> isNullAllowed;
    QString caption, assistiveText, noSelectionAssistiveText;
    JsFunctionPtr valueCommitted, inputChanged;
    props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "valueCommitted",
                        valueCommitted);
    if (checkboxEnforced_) {
        UpdateCheckboxVariant(props);
    } else if (isFallbackForDropdown_) {
        props.GetProperties("isNullAllowed", isNullAllowed, "noSelectionAssistiveText", noSelectionAssistiveText,
                            "inputChanged", inputChanged);
        UpdateDropdownVariant(props);
    } else {
        props.GetProperties("noSelectionAssistiveText", noSelectionAssistiveText);
        UpdateGeneralVariant(props);
    }
    // Texts and functions that the chosen variant did not read are still null here, and
    // isNullAllowed is empty outside the dropdown variant.
    SetSelectionValues(readOnly.IsSet, caption, assistiveText, noSelectionAssistiveText, std::move(inputChanged),
                       isNullAllowed);
    SetIsCaptionEmphasized(isCaptionEmphasized_);
    SetValueCommitted(std::move(valueCommitted));
    HandleInitialOrPostUpdate(props.GetProperty("value"));
    AssignWaterMarkText(isCaptionEmphasized_, caption);
}

void SingleSelectionEditModel::UpdateCheckboxVariant(const IJsObject& props) {
    // Called only for its check: a value of another kind throws before the style and the options
    // are touched. This happens on re-renders too, although they do not take the value.
    CheckboxValueOrRefuse(props.GetPropertyAsGiven("value"));
    SetStyle(SingleSelectionStyle::Checkbox);
    SetIsEmptySelectionAllowed(false);
    const auto self = Shared(this);
    // Each update makes two new option objects. On a re-render the selection therefore still
    // points to an old one until HandleCurrentValue selects the matching option of the new pair.
    SetOptions({Make<SingleSelectionEditOption>(u"true"_s, props.GetOr("label", QString()), Korvid::Value(true), self),
                Make<SingleSelectionEditOption>(u"false"_s, u""_s, Korvid::Value(false), self)});
    isCaptionEmphasized_ = true;
}

void SingleSelectionEditModel::UpdateDropdownVariant(const IJsObject& props) {
    SelectionOptions options = MergedOptions(props.GetPropertyAsGiven("options"));
    isCaptionEmphasized_ = false;
    // Edits the local list, so it must run before SetOptions. In this variant null is a row of its
    // own that can be selected, which is why the empty selection is switched off below.
    HandleIsNullAllowed(props.GetOr("isNullAllowed", false), options);
    SetOptions(std::move(options));
    SetIsEmptySelectionAllowed(false);
    SetStyle(SingleSelectionStyle::Dropdown);
}

void SingleSelectionEditModel::UpdateGeneralVariant(const IJsObject& props) {
    SelectionOptions options = MergedOptions(props.GetPropertyAsGiven("options"));
    const RequestedSelectionStyle requested = ParseRequestedStyle(props.GetPropertyAsGiven("style"));
    const bool isEmptySelectionAllowed = props.GetOr("isEmptySelectionAllowed", false);
    // The style is chosen from the script's own options, before a nothing-selected one can be
    // added, so that row does not count towards the limit for chips. A style that is refused has
    // thrown by now, before SetOptions and SetStyle.
    const SingleSelectionStyle style = GetStyle(requested, options, isEmptySelectionAllowed);
    isCaptionEmphasized_ = props.GetOr("isCaptionEmphasized", false);
    // Chips, radio buttons and the checkbox override the script's isCaptionEmphasized. Only a
    // dropdown keeps it, and where it may be empty it gets a row for that: nine options that all
    // have values open as ten rows.
    if (style != SingleSelectionStyle::Dropdown)
        isCaptionEmphasized_ = true;
    else if (isEmptySelectionAllowed)
        HandleIsNullAllowed(true, options);
    SetOptions(std::move(options));
    SetIsEmptySelectionAllowed(isEmptySelectionAllowed);
    SetStyle(style);
}

SelectionOptions SingleSelectionEditModel::MergedOptions(const Korvid::Value& array) {
    const SelectionOptions current = Options();
    // A weak pointer, because an option that kept a strong one would form a cycle with the model
    // that holds it, and neither would be freed.
    const std::weak_ptr<SingleSelectionEditModel> self = Shared(this);
    const auto merged = JsListUtils::CheckAndReturn<SingleSelectionEditOption>(
        array, u"options"_s, std::vector<SelectionOptionPtr>(current.begin(), current.end()),
        [&](const IJsObject& props) { return SingleSelectionEditOption::FromScript(props, self); });
    return SelectionOptions(merged.begin(), merged.end());
}

void SingleSelectionEditModel::SetSelectionValues(std::optional<bool> readOnly, const QString& caption,
                                                  const QString& assistiveText, const QString& noSelectionAssistiveText,
                                                  JsObjectPtr inputChanged, std::optional<bool> isNullAllowed) {
    SetValues(readOnly.value_or(false), caption, assistiveText, isNullAllowed);
    // Only a null text takes the default; one that is empty but not null is kept, so a script can
    // have no text at all.
    noSelectionAssistiveText_ =
        noSelectionAssistiveText.isNull() ? Texts::General("Edits_NoSelectionAssistiveText") : noSelectionAssistiveText;
    SetInputChangedFunction(std::move(inputChanged));
}

void SingleSelectionEditModel::HandleIsNullAllowed(bool isNullAllowed, SelectionOptions& options) {
    // A list that already offers an option without value keeps it, so there are never two rows for
    // null on account of this method.
    if (!isNullAllowed || std::ranges::any_of(options, &SingleSelectionEditOption::HasNoValue))
        return;
    options.prepend(Make<SingleSelectionEditOption>(NothingSelectedOptionId, Texts::General("NothingSelected"),
                                                    Korvid::Value::Null(), Shared(this)));
}

// The first and later updates.

void SingleSelectionEditModel::HandleInitialOrPostUpdate(const Korvid::Value& value) {
    if (firstUpdate_) {
        HandleInitialValue(value);
        SetValidateInput(nullptr); // a selection is never judged by the script
        firstUpdate_ = false;
        ValidateCurrentValueNative(false);
        return;
    }
    // A re-render takes no value; it keeps the script's initial one among the options, so only another choice can be
    // lost. One that the edit started on without a value from the script needs no option.
    if (!InitialValue().IsUndefined() && !startedWithoutValue_)
        FindAndHandleOption(InitialValue(), true, MissingOptionHandling::OptionsList, false);
    // Must follow the step above. If the edit still stands on its initial value "b" and the new
    // options are "a" and "c", that step has put "b" back and it is found here; had the user moved
    // on to an "x" that is now gone, nothing is found and the selection is reset.
    HandleCurrentValue();
    ValidateCurrentValueNative(true);
}

void SingleSelectionEditModel::HandleInitialValue(const Korvid::Value& initial) {
    Korvid::Value value = initial;
    // A list that may stay empty starts on its nothing-selected option: without a value it would be a choice that the
    // user has yet to make, and an untouched page could not be saved.
    const bool mayStayEmpty = IsEmptySelectionAllowed() || (isFallbackForDropdown_ && IsNullAllowed());
    // Must precede AssignInitialValue, so that null counts as the initial value and
    // startedWithoutValue_ stays false. The lookup for null then leads to the nothing-selected
    // option.
    if (Style() == SingleSelectionStyle::Dropdown && value.IsUndefined() && mayStayEmpty)
        value = Korvid::Value::Null();
    AssignInitialValue(value);
    SelectInitialValue(value);
    // Without a value the edit starts on what its selection gives, as null for an empty one or false for a
    // checkbox: the value of the untouched edit, which is therefore neither a change nor committed later as one.
    startedWithoutValue_ = value.IsUndefined();
    if (startedWithoutValue_ && !Value().IsUndefined())
        AssignInitialValue(Value());
    const SelectionOptionPtr selection = Selection();
    // Remembered for CreateOptionForMissingValue, which gives the option its old id and caption if
    // a later render drops it. While the first value is being selected the pair is still empty.
    initialOption_ = selection ? std::pair(selection->Id(), selection->StoredCaption()) : std::pair<QString, QString>();
}

void SingleSelectionEditModel::SelectInitialValue(const Korvid::Value& value) {
    if (Style() == SingleSelectionStyle::Checkbox)
        return SelectForCheckbox(value);
    // Clearable chips show no selection for null or undefined, so the lookup may not create an
    // option for them. A real value that no option carries is still added to the list.
    if (Style() == SingleSelectionStyle::Chips && IsEmptySelectionAllowed()) {
        const bool hasValue = !value.IsNullOrUndefined();
        return AssignSelection(FindAndHandleOption(hasValue ? value : Korvid::Value::Null(), hasValue,
                                                   MissingOptionHandling::OptionsList, true));
    }
    // Undefined means that no choice was made and selects nothing. Null is a value here: if no
    // option carries it, one is created with the nothing-selected text.
    AssignSelection(value.IsUndefined() ? nullptr
                                        : FindAndHandleOption(value, true, MissingOptionHandling::OptionsList, true));
}

// Whatever is not true clears the box. With a lone true option the empty selection is allowed and
// the value becomes null; with a pair, the other option is selected and its value is taken.
// Nothing is committed, so a re-render can call this freely.
void SingleSelectionEditModel::SelectForCheckbox(const Korvid::Value& value) {
    if (value.IsBool() && value.AsBool())
        AssignSelection(TrueOption(Options()));
    else
        AssignSelection(IsEmptySelectionAllowed() ? nullptr : OtherOption(Options()));
}

void SingleSelectionEditModel::HandleCurrentValue() {
    if (Style() == SingleSelectionStyle::Checkbox)
        return SelectForCheckbox(Value());
    const SelectionOptionPtr selection = Selection();
    // Without a selection there is no choice that the new options could have taken away.
    if (!selection)
        return;
    // The edit's value, not the selected option's: a render that gave the chosen option's id another value took the
    // chosen value away as much as one that dropped the option, and the edit would hold a value that no option offers.
    const SelectionOptionPtr option = FindAndHandleOption(Value(), false, MissingOptionHandling::OptionsList, true);
    // If the same option object is found, nothing happens. Another object that carries the value
    // is selected and committed, and if there is none the selection is reset.
    AssignOrResetSelectionAndTriggerEvents(option, ValueChangedSource::User);
    // A reset that leaves the edit valid, as where an empty selection is allowed, needs no
    // message; the snackbar is for a lost choice that the user has to make again.
    if (option || IsValid())
        return;
    Service::ViewServices->ShowSnackbar(Caption().isEmpty()
                                            ? Texts::General("SingleSelectionEdit_MissingValueInOptionsShort")
                                            : Texts::General("SingleSelectionEdit_MissingValueInOptions", Caption()),
                                        false);
}

// Finding and selecting.

SelectionOptionPtr SingleSelectionEditModel::FindOrAddOptionToOptionsList(const Korvid::Value& value,
                                                                          bool addIfNotFound, bool isValueInitial) {
    return FindAndHandleOption(value, addIfNotFound, MissingOptionHandling::OptionsList, isValueInitial);
}

SelectionOptionPtr SingleSelectionEditModel::FindOrAssignAdditionalOption(const Korvid::Value& value,
                                                                          bool assignIfNotFound) {
    return FindAndHandleOption(value, assignIfNotFound, MissingOptionHandling::AdditionalOption, true);
}

// Looks for a value in a fixed order: the options, the additional option, then a new one if
// handleIfNotFound is set. Null therefore means either that creation was not asked for, or that
// clearable chips were asked for null or undefined.
SelectionOptionPtr SingleSelectionEditModel::FindAndHandleOption(const Korvid::Value& value, bool handleIfNotFound,
                                                                 MissingOptionHandling handling, bool isValueInitial) {
    const SelectionOptions options = Options();
    // The first match wins, so of two options with the same value the later one is never returned
    // here.
    if (const auto found = std::ranges::find_if(options, [&](const auto& option) { return option->Carries(value); });
        found != options.end()) {
        Log::LogTrace("Option with value={} was found.", [&] { return Excerpt(TextOfValue(value)); });
        return *found;
    }
    // Must stand before the creation below, or clearable chips would gain a nothing-selected chip.
    // It stands after the search, so that an option of the script's own without value is still
    // found.
    if (Style() == SingleSelectionStyle::Chips && IsEmptySelectionAllowed() && value.IsNullOrUndefined())
        return nullptr;
    // The additional option counts only while it is selected; one left over from an earlier value
    // is not reused but replaced.
    if (const SelectionOptionPtr additional = AdditionalOption();
        additional && additional == Selection() && additional->Carries(value))
        return additional;
    Log::LogTrace("Option with value={} was not found.", [&] { return Excerpt(TextOfValue(value)); });
    if (!handleIfNotFound)
        return nullptr;
    Log::LogTrace("New option gets created and assigned.");
    SelectionOptionPtr option = CreateOptionForMissingValue(value, isValueInitial);
    // An additional option stays outside the list and gives way to the next one. One for
    // OptionsList is appended to a copy of the options, which then becomes the list.
    if (handling == MissingOptionHandling::AdditionalOption)
        SetAdditionalOption(option);
    else
        SetOptions(SelectionOptions(options) << option);
    return option;
}

SelectionOptionPtr SingleSelectionEditModel::CreateOptionForMissingValue(const Korvid::Value& value,
                                                                         bool isValueInitial) {
    const QString text = value.IsNullOrUndefined() ? Texts::General("NothingSelected") : value.ToString();
    const auto& [initialId, initialCaption] = initialOption_;
    // With isValueInitial false, the option that the edit started on is rebuilt: an edit that
    // began on id "b", caption "Blue", gets those back rather than the bare text of the value. Id
    // and caption fall back separately, so an initial option with a blank caption keeps its id and
    // shows the text.
    const QString id = isValueInitial || initialId.isEmpty() ? MissingValueOptionId : initialId;
    const QString caption = isValueInitial || initialCaption.isEmpty() ? text : initialCaption;
    return Make<SingleSelectionEditOption>(id, caption, value, Shared(this));
}

// Moves the selection, its flags and the value together; null clears the selection. Callers that
// want the script to hear of it call CommitValidValue afterwards.
void SingleSelectionEditModel::AssignSelection(SelectionOptionPtr option) {
    const ChangeBatch batch;
    // The old option is unmarked before the new one is marked, so that selecting the same object
    // again leaves it marked.
    if (const SelectionOptionPtr previous = Selection())
        previous->SetIsSelected(false);
    if (option)
        option->SetIsSelected(true);
    // Worked out before the option is moved into SetSelection, after which the pointer would be
    // null. The selection is set before validation because PreValidation looks at Selection(), not
    // at the value.
    const Korvid::Value value = ValueToAssign(option);
    SetSelection(std::move(option));
    AssignNewValueWithoutValidation(value, false, false);
    ValidateCurrentValueNative(false);
}

// Tells an allowed empty selection from a missing choice: the first gives null, the second
// undefined. An option without value also gives null.
Korvid::Value SingleSelectionEditModel::ValueToAssign(const SelectionOptionPtr& option) const {
    if (option)
        return option->HasNoValue() ? Korvid::Value::Null() : option->OptionValue();
    return IsEmptySelectionAllowed() ? Korvid::Value::Null() : Korvid::Value::Undefined();
}

void SingleSelectionEditModel::AssignNewSelectionAndTriggerEvents(SelectionOptionPtr option,
                                                                  ValueChangedSource source) {
    // Choosing the selected option again is no change and commits nothing. The comparison is by
    // object, not by value.
    if (!option || option == Selection())
        return;
    AssignSelection(std::move(option));
    CommitValidValue(source);
}

// A tap can arrive for an option that a render has just replaced. The first function tells whether
// the tapped object is still offered; the second looks for a current option with the same value
// and never creates one.
SelectionOptionPtr SingleSelectionEditModel::OfferedOptionFor(const SelectionOptionPtr& option) {
    return OfferedOption(
        option,
        [&](const SelectionOptionPtr& tapped) { return tapped == AdditionalOption() || Options().contains(tapped); },
        [&](const SingleSelectionEditOption& tapped) -> SelectionOptionPtr {
            if (!tapped.HasNoValue())
                return FindAndHandleOption(tapped.OptionValue(), false, MissingOptionHandling::OptionsList, true);
            // An option without value is matched by its having none, whatever its id or caption.
            const SelectionOptions options = Options();
            const auto found = std::ranges::find_if(options, &SingleSelectionEditOption::HasNoValue);
            return found != options.end() ? *found : nullptr;
        });
}

// Returns false only if a given option has no counterpart among the current ones. A read-only edit
// returns true although nothing changes.
bool SingleSelectionEditModel::ChooseAsUser(const SelectionOptionPtr& option) {
    if (ReadOnly())
        return true;
    SelectionOptionPtr offered = OfferedOptionFor(option);
    if (option && !offered) {
        Log::LogInfo("The value of a choice of edit {} among options that a render has replaced is no longer offered.",
                     InternalId());
        return false;
    }
    AssignNewSelectionAndTriggerEvents(std::move(offered), ValueChangedSource::User);
    return true;
}

void SingleSelectionEditModel::HandleChipSelection(const SelectionOptionPtr& option) {
    if (option && option == Selection()) {
        // A second tap clears chips; on a radio button, where an empty selection is not allowed,
        // it does nothing.
        if (IsEmptySelectionAllowed())
            ResetSelection();
        return;
    }
    ChooseAsUser(option);
}

void SingleSelectionEditModel::AssignOrResetSelectionAndTriggerEvents(SelectionOptionPtr option,
                                                                      ValueChangedSource source) {
    if (option)
        AssignNewSelectionAndTriggerEvents(std::move(option), source);
    else
        ResetSelection();
}

void SingleSelectionEditModel::ResetSelection() {
    AssignSelection(nullptr);
    // A dropdown is cleared without a commit; chips and the checkbox commit the cleared state.
    if (Style() != SingleSelectionStyle::Dropdown)
        CommitValidValue(ValueChangedSource::User);
}

void SingleSelectionEditModel::HandleCheckboxChange(bool isChecked) {
    if (Style() != SingleSelectionStyle::Checkbox || ReadOnly())
        return;
    if (isChecked)
        return AssignNewSelectionAndTriggerEvents(TrueOption(Options()), ValueChangedSource::User);
    // Unticking a true and false pair selects the false option and commits its value. A lone true
    // option has no other, so the selection is reset, and as it may be empty there, null is
    // committed.
    if (const SelectionOptionPtr other = OtherOption(Options()))
        return AssignNewSelectionAndTriggerEvents(other, ValueChangedSource::User);
    ResetSelection();
}

void SingleSelectionEditModel::OnFocusChanged(bool hasFocus) {
    SetIsFocused(hasFocus);
    NotifyAboutValidation();
}

// Values pushed by the script.

Task<> SingleSelectionEditModel::UpdateValueAsync(Korvid::Value value) {
    // A value that is refused or ignored changes nothing, not even the option that shows the last push.
    if (checkboxEnforced_)
        value = CheckboxValueOrRefuse(value);
    // Undefined passes this check as null does. The text "5" is taken, while the number 5 is
    // logged and dropped.
    if (isFallbackForDropdown_ && !value.IsNullOrUndefined() && !value.IsString()) {
        Log::LogWarn("A dropdown edit takes only texts and null; the value {} is ignored.", Excerpt(value));
        co_return;
    }
    // From here on the push is accepted. If no option in the list carries the value, the lookup
    // below creates a new additional option for it, so the script's own list does not grow with
    // each push.
    ResetAdditionalOption();
    if (isFallbackForDropdown_)
        HandleUpdateValueForDropdownFallback(value);
    else if (value.IsUndefined())
        ResetSelection();
    else
        AssignOrResetSelectionAndTriggerEvents(
            FindAndHandleOption(value, true, MissingOptionHandling::AdditionalOption, true),
            ValueChangedSource::UpdateData);
    co_return;
}

void SingleSelectionEditModel::HandleUpdateValueForDropdownFallback(const Korvid::Value& value) {
    // As this variant's style is Dropdown and creation is asked for, undefined and null also lead
    // to an option, if need be a new one with the nothing-selected text. Pushing the value that is
    // already selected commits nothing.
    const SelectionOptionPtr option = FindAndHandleOption(value, true, MissingOptionHandling::AdditionalOption, true);
    if (!option || option == Selection())
        return;
    AssignSelection(option);
    CommitValidValue(ValueChangedSource::UpdateData);
}

// Texts and validation.

void SingleSelectionEditModel::AssignWaterMarkText(bool isCaptionEmphasized, const QString& caption) {
    // The watermark appears only in a dropdown that requires a choice and has none yet. A caption
    // "Colour" that is not emphasized suppresses it; an emphasized or empty caption lets it show.
    const bool shown = !isFallbackForDropdown_ && Style() == SingleSelectionStyle::Dropdown &&
                       !IsEmptySelectionAllowed() && (isCaptionEmphasized || caption.isEmpty()) && !Selection();
    SetWaterMarkText(shown ? Texts::General("WaterMarkText") : QString());
}

ValidationResult SingleSelectionEditModel::PreValidation(const Korvid::Value& /*value*/) {
    // What counts is a selected option, not its value: a chosen nothing-selected row, whose value
    // is null, is valid even where an empty selection is not allowed. With no option selected the
    // edit is not yet valid, rather than wrong, and carries noSelectionAssistiveText_ as its
    // LeaveEditText.
    if (!IsEmptySelectionAllowed() && !Selection())
        return {.Status = ValidationResultOption::NotYetValid,
                .AssistiveText = InitialAssistiveText(),
                .LeaveEditText = noSelectionAssistiveText_};
    return {.Status = ValidationResultOption::Valid, .AssistiveText = InitialAssistiveText()};
}

} // namespace Korvid
