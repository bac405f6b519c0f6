#include "ui/edits/numeric/AbstractNumericEditModel.h"

#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"

#include <cmath>

namespace Korvid {
namespace {

/// As a script writes the number.
QString ScriptTextOf(double number) {
    if (std::isnan(number))
        return u"NaN"_s;
    if (std::isinf(number))
        return number < 0 ? u"-Infinity"_s : u"Infinity"_s;
    return QString::number(number);
}

} // namespace

Decimal AbstractNumericEditModel::DecimalOrRefuse(double number, const QString& option) const {
    if (const std::optional<Decimal> decimal = Decimal::TryFromDouble(number))
        return *decimal;
    throw ScriptOptionException(option, AcceptedNumbers(), ScriptTextOf(number));
}

Korvid::Value AbstractNumericEditModel::ValueOfDefinition(const IJsObject& props) const {
    Korvid::Value value = props.GetPropertyAsWritten("value");
    // Another type, such as the text "4", fails the edit as any prop of the wrong type does, rather than showing an
    // empty field that the author never learns about.
    if (value.IsNumber())
        DecimalOrRefuse(value.AsDouble());
    else if (!value.IsNullOrUndefined())
        throw EditUtils::RefusingValue(u"value"_s, AcceptedNumbers(), value);
    return value;
}

bool AbstractNumericEditModel::ValidValue(const std::optional<Decimal>& value) const {
    return value && *value >= MinValue() && *value <= MaxValue();
}

void AbstractNumericEditModel::ValidateButtons(const std::optional<Decimal>& value) {
    if (!value) {
        SetPlusButtonActive(false);
        SetMinusButtonActive(false);
        return;
    }
    SetPlusButtonActive(ValidValue(*value + StepValue()));
    SetMinusButtonActive(ValidValue(*value - StepValue()));
}

void AbstractNumericEditModel::SetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                                         std::optional<Decimal> stepValue, std::optional<Decimal> maxValue,
                                         std::optional<Decimal> minValue, std::optional<bool> isNullAllowed) {
    CustomInputEditModel::SetValues(readOnly, caption, assistiveText, isNullAllowed);
    SetStepValue(stepValue.value_or(GetDefaultStepValue()));
    DefineMinAndMaxValue(minValue, maxValue);
    ValidateButtons(Value());
}

void AbstractNumericEditModel::PlusButtonClicked() {
    Step(true);
}

void AbstractNumericEditModel::MinusButtonClicked() {
    Step(false);
}

void AbstractNumericEditModel::Step(bool up) {
    if (EditReadOnly() || !(up ? PlusButtonActive() : MinusButtonActive()))
        return;
    Detach(StepAsync(up));
}

Task<> AbstractNumericEditModel::StepAsync(bool up) {
    const auto held = HoldWithParents();
    const std::optional<Decimal> current = Value();
    const std::optional<Decimal> next =
        current ? std::optional(up ? *current + StepValue() : *current - StepValue()) : std::nullopt;
    co_await RoundIfNeededAndAssignNewValueAsync(next);
    // Each click re-arms the commit; only the end of a burst commits. Waiting here keeps the model and its parents, so
    // a page that closes meanwhile still reports the stepped value.
    co_await stepCommit_.DebounceAsync([this] { return AfterValueChangedAsync(); });
}

Task<> AbstractNumericEditModel::RoundIfNeededAndAssignNewValueAsync(std::optional<Decimal> newValue) {
    return AssignNewValueAsync(newValue, true, true, false, true);
}

Task<> AbstractNumericEditModel::AfterValueChangedAsync() {
    const auto self = Shared(this);
    if (IsValidating())
        co_await WaitForValidationAsync();
    CommitValidValue(ValueChangedSource::User);
}

Task<> AbstractNumericEditModel::UpdateValueAsync(Korvid::Value value) {
    CompareValueAndIsNullAllowed(value, IsNullAllowed());
    if (value.IsNumber() && !value.IsDecimal())
        value = Korvid::Value(DecimalOrRefuse(value.AsDouble(), {}));
    // Null goes on as well: where null is allowed, a pushed null clears the edit and is committed. Another kind of
    // value is refused there.
    co_await CustomInputEditModel::UpdateValueAsync(std::move(value));
}

} // namespace Korvid
