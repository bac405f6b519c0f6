#include "ui/edits/date/DateEditModel.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/IDateTimeService.h"

namespace Korvid {

DateEditModel::Date DateEditModel::GetPureDate(const Korvid::Value& value) {
    return GetPureDate(DateTimeUtils::FromScript(value, *Service::DateTimeService.Get()));
}

DateEditModel::Date DateEditModel::GetPureDate(const Date& value) {
    if (!value || *value == DateTime())
        return std::nullopt;
    const auto clock = Service::DateTimeService.Get();
    return clock->FromLocal(clock->ToLocal(*value).Date());
}

void DateEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    std::optional<bool> isNullAllowed;
    props.GetProperties("isNullAllowed", isNullAllowed);
    // A rejected definition changes nothing.
    CompareValueAndIsNullAllowed(props.GetPropertyAsGiven(u"value"_s), isNullAllowed.value_or(false));
    UpdateEditDefinition(props);
}

Task<> DateEditModel::UpdateValueAsync(Korvid::Value value) {
    CompareValueAndIsNullAllowed(value, IsNullAllowed());
    const Date date = GetPureDate(FromScript(value, {}));
    return EditModel::UpdateValueAsync(date ? Korvid::Value(*date) : Korvid::Value::Null());
}

Task<> DateEditModel::AssignNewValueAsync(Date value, bool validate, bool triggerValueChanged,
                                          bool executeValueCommitted, bool /*assignNewText*/) {
    return EditModel::AssignNewValueAsync(GetPureDate(value), validate, triggerValueChanged, executeValueCommitted,
                                          true);
}

void DateEditModel::AssignNewValueWithoutValidation(Date value, bool triggerValueChanged, bool executeValueCommitted) {
    EditModel::AssignNewValueWithoutValidation(GetPureDate(value), triggerValueChanged, executeValueCommitted);
}

DateEditModel::Date DateEditModel::GetValueInternal(Date value) const {
    return value ? Date(value->ToUtc()) : std::nullopt;
}

bool DateEditModel::ValueEqualsLastValidationResult(const Korvid::Value& value) const {
    return !value.IsNullOrUndefined() && EditModel::ValueEqualsLastValidationResult(value);
}

Korvid::ValidationResult DateEditModel::PreValidation(const Date& /*value*/) {
    if (Value() || HasValidEmptyInput())
        return {};
    const QString text =
        Texts::General("AssistiveTextPattern", Service::CultureService->FormatCulture().ShortDatePattern());
    return {.Status = ValidationResultOption::Invalid, .AssistiveText = text, .LeaveEditText = text};
}

} // namespace Korvid
