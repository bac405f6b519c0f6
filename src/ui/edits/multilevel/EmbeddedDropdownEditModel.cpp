/*
 * Runs a dropdown whose options, read-only state and selection are set from outside. AssignOptions
 * fills the list and, unless read-only, opens the dropdown for input through ParentActivate;
 * ParentReset empties and locks it again. SetSelectionWithoutTrigger picks an option and tells the
 * caller whether the value moved. The list also steers validation: while it is empty, a fixed
 * valid result replaces the usual check.
 */
#include "ui/edits/multilevel/EmbeddedDropdownEditModel.h"

#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"

namespace Korvid {

EmbeddedDropdownEditModel::EmbeddedDropdownEditModel(EditModelBase* parent) : parent_(parent) {
    SetStyle(SingleSelectionStyle::Dropdown);
    firstUpdate_ = false;
}

void EmbeddedDropdownEditModel::InternalUpdate(const IJsObject& level, bool isCaptionEmphasized) {
    QString caption, assistiveText, id;
    std::optional<bool> isNullAllowed;
    level.GetProperties("caption", caption, "assistiveText", assistiveText, "isNullAllowed", isNullAllowed, "id", id);
    const ChangeBatch batch;
    SetId(id);
    // Hands the current read-only state back in, so a new definition does not undo what
    // ParentActivate or ParentReset set.
    SetSelectionValues(EditReadOnly(), caption, assistiveText, QString(), nullptr, isNullAllowed);
    SetIsCaptionEmphasized(isCaptionEmphasized);
}

bool EmbeddedDropdownEditModel::SetSelectionWithoutTrigger(SelectionOptionPtr option, bool initial) {
    if (option == Selection())
        return false;
    const Korvid::Value before = Value();
    // With `initial` the option must not be null, since it is dereferenced here.
    if (initial)
        AssignInitialValue(option->HasNoValue() ? Korvid::Value::Null() : option->OptionValue());
    AssignSelection(std::move(option));
    if (!initial)
        CommitValidValue(ValueChangedSource::UpdateData);
    // Compares values, not options: a different option object with an equal value is assigned, yet
    // the result is false.
    return !(before == Value());
}

void EmbeddedDropdownEditModel::AssignOptions(SelectionOptions options, bool readOnly) {
    if (readOnly)
        SetOptions(std::move(options));
    else
        ParentActivate(std::move(options));
    SelectionOptions withNull = Options();
    HandleIsNullAllowed(IsNullAllowed(), withNull);
    SetOptions(std::move(withNull));
}

void EmbeddedDropdownEditModel::ParentActivate(SelectionOptions options) {
    const ChangeBatch batch;
    SetShallEditAdaptAppearance(false);
    SetEditReadOnly(false);
    SetOptions(std::move(options));
    ResetAdditionalOption();
    ValidateCurrentValueNative(false);
}

void EmbeddedDropdownEditModel::ParentReset(bool noOptionsText) {
    const ChangeBatch batch;
    SetEditReadOnly(true);
    SetOptions({});
    ResetAdditionalOption();
    AssignSelection(nullptr);
    // Stored ahead of the validation, because GetReadOnlyValidationResult chooses its text by it.
    noOptionsText_ = noOptionsText;
    SetShallEditAdaptAppearance(true);
    ValidateCurrentValueNative(false);
}

ValidationResult EmbeddedDropdownEditModel::PreValidation(const Korvid::Value& value) {
    return Options().isEmpty() ? GetReadOnlyValidationResult() : SingleSelectionEditModel::PreValidation(value);
}

ValidationResult EmbeddedDropdownEditModel::GetReadOnlyValidationResult() const {
    return {.Status = ValidationResultOption::Valid,
            .AssistiveText = noOptionsText_ ? Texts::General("NoOptionsAvailable") : InitialAssistiveText()};
}

} // namespace Korvid
