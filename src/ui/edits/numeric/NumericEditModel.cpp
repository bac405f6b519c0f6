#include "ui/edits/numeric/NumericEditModel.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/texts/Texts.h"
#include "ui/edits/typed/ReadOnlyFlag.h"

#include <cfenv>
#include <cmath>

namespace Korvid {
namespace {

/// The script's count of places within what a double can round to, halves to even; 0 for an absent count or NaN.
int DecimalPlaces(std::optional<double> places) {
    // Clamped while still a double: a number beyond an int, an infinity or NaN has no integer to clamp.
    if (!places || std::isnan(*places))
        return 0;
    return int(std::nearbyint(std::clamp(*places, 0.0, double(NumericEditModel::MaxDecimalDigits))));
}

} // namespace

void NumericEditModel::Update(const IJsObject& props, const IJsObject&) {
    ReadOnlyFlag readOnly;
    std::optional<bool> isNullAllowed, isCaptionEmphasized;
    QString caption, assistiveText;
    JsFunctionPtr valueCommitted, validateInput, formatInput;
    std::optional<double> minValue, maxValue, stepValue, maxNumberOfDecimalDigits;
    props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "valueCommitted",
                        valueCommitted, "isNullAllowed", isNullAllowed, "validateInput", validateInput,
                        "isCaptionEmphasized", isCaptionEmphasized, "minValue", minValue, "maxValue", maxValue,
                        "stepValue", stepValue, "maxNumberOfDecimalDigits", maxNumberOfDecimalDigits, "formatInput",
                        formatInput);
    const Korvid::Value value = ValueOfDefinition(props);
    CompareValueAndIsNullAllowed(value, isNullAllowed.value_or(false));
    SetIsNullAllowed(isNullAllowed.value_or(false));
    // The places come first: the initial value and the step are rounded to them.
    SetMaxNumberOfDecimalDigits(DecimalPlaces(maxNumberOfDecimalDigits));
    FirstUpdateInitialValueHandling(value);
    RoundAndSetValues(readOnly.IsSet, caption, assistiveText, stepValue, maxValue, minValue, isNullAllowed);
    formatInput_ = std::move(formatInput);
    SetHasFormatInput(formatInput_ != nullptr);
    SetValueCommitted(std::move(valueCommitted));
    SetValidateInput(std::move(validateInput));
    SetIsCaptionEmphasized(isCaptionEmphasized);
    const NewestWins::Ticket render = boundTexts_.Begin();
    formattedMinValue_ = GetFormattedInput(MinValue());
    formattedMaxValue_ = GetFormattedInput(MaxValue());
    if (formatInput_)
        Detach(ComputeFormattedStringsForMinAndMaxValueAsync(render));
}

Task<> NumericEditModel::ComputeFormattedStringsForMinAndMaxValueAsync(NewestWins::Ticket render) {
    const auto self = Shared(this);
    formattedMinValue_ = co_await render.Guard(FormatInputAsync(MinValue()));
    formattedMaxValue_ = co_await render.Guard(FormatInputAsync(MaxValue()));
}

void NumericEditModel::RoundAndSetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                                         std::optional<double> stepValue, std::optional<double> maxValue,
                                         std::optional<double> minValue, std::optional<bool> isNullAllowed) {
    if (stepValue)
        stepValue = RoundToPlaces(*stepValue, MaxNumberOfDecimalDigits());
    if (stepValue == 0.0)
        stepValue.reset();
    // A bound or step that no decimal holds is refused by its name, as the value is.
    const auto decimal = [this](std::optional<double> number, const QString& option) {
        return number ? std::optional(DecimalOrRefuse(*number, option)) : std::nullopt;
    };
    AbstractNumericEditModel::SetValues(readOnly, caption, assistiveText, decimal(stepValue, u"stepValue"_s),
                                        decimal(maxValue, u"maxValue"_s), decimal(minValue, u"minValue"_s),
                                        isNullAllowed);
}

double NumericEditModel::RoundToPlaces(double value, int places) {
    if (std::abs(value) >= 1e16)
        return value;
    const double scale = std::pow(10.0, places);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

std::optional<Decimal> NumericEditModel::GetInitialValue(const Korvid::Value& value) const {
    if (!value.IsNumber())
        return IsNullAllowed() ? std::nullopt : std::optional(Decimal());
    return DecimalOrRefuse(RoundToPlaces(value.AsDouble(), MaxNumberOfDecimalDigits()));
}

void NumericEditModel::DefineMinAndMaxValue(std::optional<Decimal> minValue, std::optional<Decimal> maxValue) {
    // A bound beyond what the edit can hold is replaced by that limit.
    SetMinValue(minValue && *minValue >= MinPossibleValue ? *minValue : MinPossibleValue);
    SetMaxValue(maxValue && *maxValue <= MaxPossibleValue ? *maxValue : MaxPossibleValue);
}

QString NumericEditModel::GetFormattedInput(Decimal value) const {
    // A text to read, in the range message, the box left and for the script's `formatInput`, so with the region's own
    // minus sign.
    return Service::CultureService->FormatCulture().FormatNumber(value, MaxNumberOfDecimalDigits());
}

Task<QString> NumericEditModel::FormatInputAsync(Decimal value) const {
    const QString formatted = GetFormattedInput(value);
    const JsObjectPtr function = formatInput_;
    if (!function)
        co_return formatted;
    try {
        const Korvid::Value result =
            co_await function->CallSynchronousThisAsync({Korvid::Value(value.ToDouble()), Korvid::Value(formatted)});
        co_return result.IsString() ? result.AsString() : QString();
    } catch (...) {
        Log::LogError("FormatInputFunc thrown an Exception.");
        co_return formatted;
    }
}

Korvid::ValidationResult NumericEditModel::PreValidation(const std::optional<Decimal>& value) {
    ValidateButtons(value);
    if (value && *value > MaxValue())
        return {.Status = ValidationResultOption::Invalid,
                .AssistiveText = Texts::General("NumericEdit_ValueOverMaxValue", formattedMaxValue_)};
    if (value && *value < MinValue())
        return {.Status = ValidationResultOption::Invalid,
                .AssistiveText = Texts::General("NumericEdit_ValueUnderMinValue", formattedMinValue_)};
    return {};
}

void NumericEditModel::ClearButtonClicked() {
    if (IsNullAllowed())
        Detach(AssignNewValueAsync(std::nullopt, true, false, false, true));
}

} // namespace Korvid
