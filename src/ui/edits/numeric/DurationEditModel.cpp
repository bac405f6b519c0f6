/*
 * Turns a script's props into the state of an edit that counts in whole minutes, then judges and
 * rounds what is entered. The bounds are fixed, and validity comes from the input control's stored
 * verdict rather than from the number. A new value passes through the step rounding before it is
 * assigned.
 */
#include "ui/edits/numeric/DurationEditModel.h"

#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeUtils.h"
#include "navigation/IViewServices.h"
#include "ui/edits/typed/ReadOnlyFlag.h"

namespace Korvid {

void DurationEditModel::Update(const IJsObject& props, const IJsObject&) {
    ReadOnlyFlag readOnly;
    std::optional<bool> isNullAllowed, isCaptionEmphasized;
    QString caption, assistiveText;
    JsFunctionPtr valueCommitted, validateInput;
    std::optional<double> stepValue;
    props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "valueCommitted",
                        valueCommitted, "isNullAllowed", isNullAllowed, "isCaptionEmphasized", isCaptionEmphasized,
                        "validateInput", validateInput, "stepValue", stepValue);
    FirstUpdateInitialValueHandling(ValueOfDefinition(props));
    const int step = DateTimeUtils::CastAndVerifyStepValue(stepValue);
    // No bounds are passed on, as DefineMinAndMaxValue sets 0 and 1440 whatever it is given.
    SetValues(readOnly.IsSet, caption, assistiveText, Decimal(step), std::nullopt, std::nullopt, isNullAllowed);
    SetValueCommitted(std::move(valueCommitted));
    SetValidateInput(std::move(validateInput));
    SetIsCaptionEmphasized(isCaptionEmphasized);
    // Kept as an int as well, for the rounding and its message.
    SetStepValueInt(step);
}

std::optional<Decimal> DurationEditModel::GetInitialValue(const Korvid::Value& value) const {
    // Any decimal shows, in days if need be; NaN, an infinity and numbers beyond a decimal name no duration. A
    // missing value is none.
    return DecimalOrRefuse(value.DoubleOr(0));
}

void DurationEditModel::DefineMinAndMaxValue(std::optional<Decimal>, std::optional<Decimal>) {
    SetMaxValue(MinutesPerDay);
    SetMinValue(0);
}

Korvid::ValidationResult DurationEditModel::PreValidation(const std::optional<Decimal>& value) {
    const ValidationResultOption verdict = ValidationResult();
    // Unless the text is valid there is no dependable number to step from, so both buttons go off.
    if (verdict != ValidationResultOption::Valid) {
        SetPlusButtonActive(false);
        SetMinusButtonActive(false);
    } else {
        ValidateButtons(value);
    }
    const QString invalid = Texts::General("DurationEdit_InvalidDuration");
    switch (verdict) {
    case ValidationResultOption::Valid:
        return {};
    // An unfinished text shows no message yet: the assistive text stays empty and the message
    // travels only as LeaveEditText.
    case ValidationResultOption::NotYetValid:
        return {.Status = verdict, .AssistiveText = u""_s, .LeaveEditText = invalid};
    case ValidationResultOption::Invalid:
        return {.Status = verdict, .AssistiveText = invalid};
    }
    return {};
}

Task<> DurationEditModel::RoundIfNeededAndAssignNewValueAsync(std::optional<Decimal> newValue) {
    const DateTimeUtils::RoundedValue rounded = DateTimeUtils::GetRoundedValue(StepValueInt(), newValue);
    // Without view services the rounding goes unannounced, but the rounded minutes are still
    // assigned.
    if (rounded.WasChanged && Service::ViewServices.IsSet())
        Service::ViewServices->ShowSnackbar(Texts::General("DurationEdit_DurationRounded", StepValueInt()), true);
    return AssignNewValueAsync(rounded.Minutes, true, true, false, true);
}

} // namespace Korvid
