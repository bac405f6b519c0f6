/*
 * Keeps the value to what the list offers. Each load looks up the initial value's option, lets the
 * base class take it or restore the selection, and then validates the outcome. Until the initial
 * value is settled, its parked text answers as the value.
 */
#include "ui/edits/autocomplete/variants/AutoCompleteDropdownEditModel.h"

namespace Korvid {

void AutoCompleteDropdownEditModel::Update(const IJsObject& props, const IJsObject&) {
    UpdateOptionsBased(props, false);
}

Task<> AutoCompleteDropdownEditModel::OnOptionsInitializedAsync() {
    const auto self = Shared(this);
    Log::LogTrace("'{}': Options were initialized", Caption());
    // On every load, so that the initial value's option is in each list, whatever is selected now.
    initialValueOption_ =
        InitialValue().IsUndefined() ? nullptr : FindOption(OptionValueOf(InitialValue()), true, true);
    co_await OptionsBasedAutoCompleteEditModel::OnOptionsInitializedAsync();
    // Comes last, as PreValidation judges by selection and text, and the base call may have
    // changed both.
    ValidateCurrentValueNative(false);
    Log::LogTrace("'{}': Options-Loading-Postprocessing done", Caption());
}

void AutoCompleteDropdownEditModel::HandleInitialValueAfterOptionsLoaded() {
    if (initialValueOption_ && !InitialValue().IsUndefined())
        TakeInitialOption(initialValueOption_);
}

Korvid::Value AutoCompleteDropdownEditModel::GetValueInternal(Korvid::Value) const {
    if (TempValue())
        return UserInputValue(*TempValue());
    // Asked before the selection, so that an empty text means null where null is allowed, even if
    // an option is still selected. Text without a selected option, such as a half-typed caption,
    // gives undefined.
    if (Text().isEmpty() && IsNullAllowed())
        return UserInputValue(QString());
    if (SelectedOption())
        return SelectedOption()->ToScriptValue();
    return Korvid::Value::Undefined();
}

bool AutoCompleteDropdownEditModel::IsValueEqualsCurrentSelection(const QString& value) {
    const Korvid::Value current = Value();
    // Undefined has no `value` and would read as null, so without the first check an edit with no
    // value would equal a null one.
    return !current.IsUndefined() && SameText(OptionValueOf(current), value);
}

bool AutoCompleteDropdownEditModel::IsExcusedAsUnchanged() const {
    return !Value().IsUndefined() && !InitialValue().IsUndefined() && IsCurrentValueEqualsInitialValue();
}

ValidationResult AutoCompleteDropdownEditModel::PreValidation(const Korvid::Value&) {
    // Options() is null while there is no list; only a list that is there and empty makes the edit
    // valid without a choice.
    if ((Text().isEmpty() && IsNullAllowed()) || SelectedOption() || (Options() && Options()->isEmpty()))
        return {.Status = ValidationResultOption::Valid, .AssistiveText = InitialAssistiveText()};
    // If "Ber" still matches "Berlin", the user may yet choose, so the message is kept for leaving
    // the edit. "Berx" without a match is invalid at once. Blank text counts as not yet chosen.
    if (Text().trimmed().isEmpty() || !AllMatches().isEmpty())
        return {.Status = ValidationResultOption::NotYetValid,
                .AssistiveText = InitialAssistiveText(),
                .LeaveEditText = Texts::General(
                    u"AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"_s)};
    return {.Status = ValidationResultOption::Invalid,
            .AssistiveText =
                Texts::General(u"AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"_s)};
}

} // namespace Korvid
