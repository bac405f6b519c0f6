#include "ui/edits/multilevel/MultiDropdownEditModel.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/edits/typed/ReadOnlyFlag.h"

namespace Korvid {

namespace {

/// The elements of a value that is a script array, or nothing for anything else, which resets the levels.
std::optional<ValueList> ArrayOf(const Value& value) {
    if (value.IsList())
        return value.AsList();
    const JsObjectPtr array = AsJsObject(value);
    return array && array->IsArray() ? std::optional(array->ToArray()) : std::nullopt;
}

bool HasValueEqualTo(const SelectionOptions& options, const SelectionOptionPtr& selection) {
    return std::ranges::any_of(options, [&](const auto& option) { return option->Carries(selection->OptionValue()); });
}

} // namespace

void MultiDropdownEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    ReadOnlyFlag readOnly;
    std::optional<bool> isCaptionEmphasized;
    JsFunctionPtr valueCommitted, inputChanged;
    props.GetProperties("readOnly", readOnly, "valueCommitted", valueCommitted, "isCaptionEmphasized",
                        isCaptionEmphasized, "inputChanged", inputChanged);
    const Korvid::Value options = props.GetPropertyAsGiven("options");
    if (!ScriptLists::IsList(options))
        throw JsApiInvalidUsageException(u"Options of a multi-dropdown must be defined."_s);
    const ChangeBatch batch;
    SelectionOptions firstLevel;
    for (const Korvid::Value& entry : ScriptLists::Read(options, u"options"_s, ScriptLists::Entries::Objects))
        firstLevel.append(SingleSelectionEditOption::FromScript(*AsJsObject(entry), {}));
    SetOptions(firstLevel);
    // The framework never calls inputChanged itself: the levels' cascade does, before each commit.
    SetInputChangedFunction(nullptr);
    inputChanged_ = std::move(inputChanged);
    SetValueCommitted(std::move(valueCommitted));
    isCaptionEmphasized_ = isCaptionEmphasized.value_or(false);

    const Korvid::Value levels = props.GetProperty("dropDowns");
    const ValueList definitions = ScriptLists::IsList(levels)
                                      ? ScriptLists::Read(levels, u"dropDowns"_s, ScriptLists::Entries::Objects)
                                      : ValueList();
    if (definitions.isEmpty())
        throw JsApiInvalidUsageException(u"Dropdowns of a multi-dropdown must be defined."_s);
    if (DropdownModels().isEmpty())
        CreateLevels(definitions);
    else
        UpdateLevels(definitions);
    ApplyReadOnly(readOnly.IsSet);
    ListenToLevels();
    if (firstUpdate_) {
        firstUpdate_ = false;
        // Only the first run's values count, so one that is no array is told then.
        const std::optional<ValueList> values =
            ScriptLists::ReadIfList(props.GetPropertyAsGiven("values"), u"values"_s);
        SetSelectedValues(values ? Korvid::Value(*values) : Korvid::Value(), true);
    }
}

// A level that is no object is skipped, and the first level that is one takes the first options: the edit would
// otherwise offer nothing at any level, and the script hears of the skipped entry in the log.
void MultiDropdownEditModel::CreateLevels(const ValueList& definitions) {
    DropdownLevels levels;
    for (qsizetype index = 0; index < definitions.size(); ++index) {
        const JsObjectPtr definition = AsJsObject(definitions[index]);
        auto level = Make<EmbeddedDropdownEditModel>(this);
        level->InternalUpdate(*definition, isCaptionEmphasized_);
        level->AssignInitialValue(Korvid::Value::Undefined());
        if (index == 0)
            level->AssignOptions(Options(), ReadOnly());
        else
            level->ParentReset(false);
        levels.append(std::move(level));
    }
    SetDropdownModels(std::move(levels));
}

void MultiDropdownEditModel::UpdateLevels(const ValueList& definitions) {
    DropdownLevels old = DropdownModels();
    DropdownLevels levels;
    for (const Korvid::Value& entry : definitions) {
        const JsObjectPtr definition = AsJsObject(entry);
        std::shared_ptr<EmbeddedDropdownEditModel> level = old.isEmpty() ? nullptr : old.takeFirst();
        if (!level) {
            level = Make<EmbeddedDropdownEditModel>(this);
            level->AssignInitialValue(Korvid::Value::Undefined());
            level->ParentReset(false);
            // The page hands its read-only flag down only when it changes, so a level made later takes it here.
            level->SetParentReadOnly(ParentReadOnly());
        }
        level->InternalUpdate(*definition, isCaptionEmphasized_);
        levels.append(std::move(level));
    }
    SetDropdownModels(levels);
    // The first level shows the new options, and every level keeps its choice: a render never changes the value
    // behind the script's back, so a choice that the new options do not carry stays as a stored value would.
    if (levels.isEmpty())
        return;
    SelectionOptions first = Options();
    levels.first()->ExtendListWithNullOptionIfNeeded(first);
    levels.first()->SetOptions(first);
    KeepSelectionsFrom(0, Unmatched::Keep);
}

void MultiDropdownEditModel::ApplyReadOnly(bool readOnly) {
    SetEditReadOnly(readOnly);
    // Each level is set, not only on a change of the edit's own flag: a render may have given a level options or
    // taken them. A read-only edit is read-only at every level, and a level that its parent offers nothing stays so.
    for (const auto& level : DropdownModels())
        level->SetEditReadOnly(readOnly || level->Options().isEmpty());
}

void MultiDropdownEditModel::ListenToLevels() {
    levelCommits_.clear();
    for (const auto& level : DropdownModels()) {
        levelCommits_.push_back(level->ValueCommittedEvent.Subscribe(
            [this, level = level.get()](IEditAsPageElement*, const ValueChangedEventArgs& args) {
                if (args.ValueChangedSource == ValueChangedSource::User)
                    HandleSelection(*level);
            }));
    }
}

// Values from the script.

Task<> MultiDropdownEditModel::UpdateValueAsync(Korvid::Value value) {
    // A refused value changes nothing, not even the options that show the last push.
    if (const std::optional<ValueList> given = ArrayOf(value))
        ValidatedValues(*given);
    for (const auto& level : DropdownModels())
        level->ResetAdditionalOption();
    SetSelectedValues(value, false);
    co_return;
}

void MultiDropdownEditModel::HandleInitialValue(const Korvid::Value& value) {
    SetSelectedValues(value, true);
}

void MultiDropdownEditModel::SetSelectedValues(const Korvid::Value& values, bool initial) {
    if (const std::optional<ValueList> given = ArrayOf(values)) {
        const Values validated = ValidatedValues(*given);
        // An empty array chooses nothing at any level: it is the value of an untouched edit, one undefined a level,
        // so that a page left as it was holds no input of the user. The same holds for no array at all, below.
        if (initial)
            AssignInitialValue(Korvid::Value(validated.Entries.isEmpty()
                                                 ? ValueList(DropdownModels().size(), Korvid::Value::Undefined())
                                                 : validated.Entries));
        AssignValuesToLevels(validated, initial);
    } else {
        ResetFrom(1, false);
        if (initial)
            AssignInitialValue(Value());
    }
    for (const auto& level : DropdownModels())
        level->Validate();
    ValidateCurrentValueNative(false);
}

MultiDropdownEditModel::Values MultiDropdownEditModel::ValidatedValues(const ValueList& given) const {
    const qsizetype levels = DropdownModels().size();
    if (given.size() > levels && Service::ApplicationConfiguration.IsSet() &&
        Service::ApplicationConfiguration->IsVerifyDuplicatedIdsSettingEnabled())
        throw JsApiInvalidUsageException(u"More default values are given than dropdowns available."_s);
    Values values{.Given = std::min(given.size(), levels)};
    if (given.isEmpty())
        return values;
    for (qsizetype index = 0; index < levels; ++index) {
        const Korvid::Value entry = index < given.size() ? given[index] : Korvid::Value::Undefined();
        if (!entry.IsNullOrUndefined() && !entry.IsString())
            throw JsApiInvalidUsageException(u"A new or selected value for a multi dropdown edit must be an array "
                                             "with string/null/undefined values."_s);
        values.Entries.append(entry);
    }
    return values;
}

void MultiDropdownEditModel::AssignValuesToLevels(const Values& values, bool initial) {
    const DropdownLevels levels = DropdownModels();
    bool anyChanged = false;
    for (qsizetype index = 0; index < values.Entries.size(); ++index) {
        const auto& level = levels[index];
        const Korvid::Value& value = values.Entries[index];
        if (initial && !value.IsUndefined() && level->Options().isEmpty())
            HandleInvalidDatabaseValue(index, value);
        const SelectionOptionPtr option = value.IsUndefined() ? nullptr
                                          : initial           ? level->FindOrAddOptionToOptionsList(value, true, true)
                                                              : level->FindOrAssignAdditionalOption(value, true);
        if (!option) {
            level->ResetSelection();
            return EndWalkAt(index);
        }
        const bool changed = level->SetSelectionWithoutTrigger(option, initial);
        anyChanged = anyChanged || changed;
        if (!initial && changed)
            Detach(TriggerEventsAsync(false, ValueChangedSource::UpdateData));
        if (index == levels.size() - 1) {
            if (!initial && anyChanged) {
                ValidateCurrentValueNative(false);
                CommitValidValue(ValueChangedSource::UpdateData);
            }
            continue;
        }
        const auto& next = levels[index + 1];
        SelectionOptions& children = option->EditOptions();
        if (next->Selection() && !children.isEmpty() && !HasValueEqualTo(children, next->Selection()))
            next->ResetSelection();
        // Only a value that the script gave for the next level, not the padding, opens a level without children.
        if (children.isEmpty() && index + 1 >= values.Given)
            return EndWalkAt(index);
        next->AssignOptions(children, ReadOnly());
    }
    EndWalkAt(values.Entries.size());
}

void MultiDropdownEditModel::EndWalkAt(qsizetype index) {
    const DropdownLevels levels = DropdownModels();
    if (index < levels.size() && levels[index]->Options().isEmpty())
        ResetFrom(index, false);
    else
        ResetFrom(index + 1, false);
}

void MultiDropdownEditModel::HandleInvalidDatabaseValue(qsizetype index, const Korvid::Value& value) {
    // A stored value for a level that its parent offers nothing: shown as it is rather than lost.
    const auto option =
        Make<SingleSelectionEditOption>(SingleSelectionEditModel::MissingValueOptionId,
                                        value.IsNull() ? Texts::General("NothingSelected") : value.ToString(), value);
    const DropdownLevels levels = DropdownModels();
    levels[index]->SetOptions(SelectionOptions(levels[index]->Options()) << option);
    if (index >= 1)
        if (const SelectionOptionPtr parent = levels[index - 1]->Selection())
            parent->AddOption(option);
}

// Choices of the user.

void MultiDropdownEditModel::HandleSelection(const EmbeddedDropdownEditModel& level) {
    const DropdownLevels levels = DropdownModels();
    const auto found = std::ranges::find(levels, &level, &std::shared_ptr<EmbeddedDropdownEditModel>::get);
    if (found == levels.end())
        return;
    const qsizetype index = found - levels.begin();
    if (index + 1 < levels.size()) {
        const auto& next = levels[index + 1];
        SelectionOptions none;
        const SelectionOptionPtr selection = level.Selection();
        // The nothing-selected option goes into the chosen option's own children, so it stays for the next time.
        SelectionOptions& children = selection ? selection->EditOptions() : none;
        next->ExtendListWithNullOptionIfNeeded(children);
        if (children.isEmpty()) {
            ResetFrom(index + 1, true);
        } else {
            next->ParentActivate(children);
            KeepSelectionsFrom(index + 1, Unmatched::Reset);
        }
    }
    Detach(TriggerEventsAsync(true, ValueChangedSource::User));
}

void MultiDropdownEditModel::KeepSelectionsFrom(qsizetype index, Unmatched unmatched) {
    const bool keep = unmatched == Unmatched::Keep;
    const DropdownLevels levels = DropdownModels();
    for (qsizetype at = index; at < levels.size(); ++at) {
        const auto& level = levels[at];
        const SelectionOptionPtr selection = level->Selection();
        // The level's value, not the selected option's, is what must be offered again: the edit holds the value.
        const SelectionOptionPtr match =
            selection ? level->FindOrAddOptionToOptionsList(level->Value(), keep, true) : nullptr;
        if (!match) {
            if (selection)
                level->ResetSelection();
            return ResetFrom(at + 1, false);
        }
        level->SetSelectionWithoutTrigger(match, false);
        if (at + 1 == levels.size())
            return;
        // The next level shows the children of the option that is chosen now, never those of the old branch.
        const auto& next = levels[at + 1];
        SelectionOptions& children = match->EditOptions();
        next->ExtendListWithNullOptionIfNeeded(children);
        if (children.isEmpty() && !(keep && next->Selection()))
            return ResetFrom(at + 1, true);
        next->ParentActivate(children);
    }
}

void MultiDropdownEditModel::ResetFrom(qsizetype index, bool noOptionsText) {
    const DropdownLevels levels = DropdownModels();
    for (qsizetype at = index; at < levels.size(); ++at)
        levels[at]->ParentReset(noOptionsText);
}

Task<> MultiDropdownEditModel::TriggerEventsAsync(bool commit, ValueChangedSource source) {
    const auto self = Shared(this);
    if (inputChanged_)
        co_await CallFunctionOnValueChangeAsync(inputChanged_, source);
    if (!commit)
        co_return;
    ValidateCurrentValueNative(false);
    CommitValidValue(source);
}

// The edit as a whole.

Korvid::Value MultiDropdownEditModel::GetValueInternal(Korvid::Value /*value*/) const {
    ValueList values;
    for (const auto& level : DropdownModels())
        values.append(level->Value());
    return values;
}

std::optional<EditList> MultiDropdownEditModel::ChildEdits() const {
    const DropdownLevels levels = DropdownModels();
    return EditList(levels.begin(), levels.end());
}

void MultiDropdownEditModel::NotifyAboutValidation() {
    for (const auto& level : DropdownModels())
        level->NotifyAboutValidation();
}

bool MultiDropdownEditModel::IsValid() const {
    const DropdownLevels levels = DropdownModels();
    return std::ranges::all_of(levels, [](const auto& level) { return level->IsValid(); });
}

ValidationResult MultiDropdownEditModel::PreValidation(const Korvid::Value& /*value*/) {
    const bool valid = IsValid();
    return {.Status = valid ? ValidationResultOption::Valid : ValidationResultOption::NotYetValid,
            .AssistiveText = InitialAssistiveText()};
}

void MultiDropdownEditModel::SetValidationFeedbackOnChildEdits(bool isError, const std::optional<QString>& message) {
    const DropdownLevels levels = DropdownModels();
    for (qsizetype index = 0; index < levels.size(); ++index) {
        const auto& level = levels[index];
        if (!isError) {
            level->SetValidationFeedback(false, std::nullopt);
            continue;
        }
        const std::optional<ValidationResult> last = level->LastValidationResult();
        QString text = last && !last->AssistiveText.isEmpty() ? last->AssistiveText : level->InitialAssistiveText();
        if (index == levels.size() - 1 && message && !message->isEmpty())
            text = *message;
        level->SetValidationFeedback(true, text);
    }
}

} // namespace Korvid
