/*
 * Settles what a combo holds when options arrive: a listed option if one has the initial value,
 * else that value as free text. Both kinds travel as maps with a `value`, and only an option's map
 * has an `id`; the comparisons below build on this.
 */
#include "ui/edits/autocomplete/variants/AutoCompleteComboEditModel.h"

namespace Korvid {

void AutoCompleteComboEditModel::Update(const IJsObject& props, const IJsObject&) {
    UpdateOptionsBased(props, true);
}

Task<> AutoCompleteComboEditModel::OnOptionsInitializedAsync() {
    const QString initial = OptionValueOf(InitialValue());
    // Puts the initially found option back into a list that lacks it.
    if (initialOptionFound_ && !initial.isNull())
        FindOption(initial, true, true);
    return OptionsBasedAutoCompleteEditModel::OnOptionsInitializedAsync();
}

void AutoCompleteComboEditModel::HandleInitialValueAfterOptionsLoaded() {
    const QString initial = OptionValueOf(InitialValue());
    if (initial.isNull())
        return;
    if (const OptionPtr found = FindOption(initial, false, false)) {
        initialOptionFound_ = true;
        TakeInitialOption(found);
        return;
    }
    AssignLastCommittedValue(UserInputValue(initial));
    AssignNewTextWithoutValidation(initial);
}

Korvid::Value AutoCompleteComboEditModel::GetValueInternal(Korvid::Value) const {
    // The parked initial text answers until the options have loaded, then the selection, then the
    // typed text.
    if (TempValue())
        return UserInputValue(*TempValue());
    if (SelectedOption())
        return SelectedOption()->ToScriptValue();
    return UserInputValue(Text().isEmpty() ? EmptyText() : Text());
}

bool AutoCompleteComboEditModel::IsValueEqualsCurrentSelection(const QString& value) {
    return SameText(OptionValueOf(Value()), value);
}

bool AutoCompleteComboEditModel::ValueEqualsLastValidationResult(const Korvid::Value& value) const {
    // {value: "abc"} has no `id` and is judged again, while an option or a null value may reuse
    // the last verdict.
    const bool isOption = value.IsMap() && value.AsMap().Contains("id");
    return (isOption || OptionValueOf(value).isNull()) &&
           OptionsBasedAutoCompleteEditModel::ValueEqualsLastValidationResult(value);
}

bool AutoCompleteComboEditModel::IsCurrentValueEqualsInitialValue() const {
    // Only the `value` counts: the initial value is kept without id or caption, so comparing whole
    // maps would tell it from its own option.
    return SameText(OptionValueOf(Value()), OptionValueOf(InitialValue()));
}

} // namespace Korvid
