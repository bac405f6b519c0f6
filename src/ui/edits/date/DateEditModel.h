#pragma once

#include "ui/edits/input/CustomInputEditModel.h"

namespace Korvid {

/// The model of the date edit, the keyword "dateEdit": a calendar day without a time, or none. It holds the day as
/// local midnight with that day's local offset, and hands it to the page script as the same instant at offset zero.
/// Also the date half of the date-time edit. Belongs to the UI thread.
class DateEditModel : public CustomInputEditModel<std::optional<DateTime>> {
public:
    using Date = std::optional<DateTime>;

    /// The device's local calendar day of an instant, at local midnight; nothing for anything else, and for the
    /// earliest instant, which stands for no date.
    static Date GetPureDate(const Korvid::Value& value);
    static Date GetPureDate(const Date& value);

    void Update(const IJsObject& props, const IJsObject& children) override;
    Task<> UpdateValueAsync(Korvid::Value value) override;
    /// The text is always rewritten from the stored day.
    Task<> AssignNewValueAsync(Date value, bool validate, bool triggerValueChanged, bool executeValueCommitted,
                               bool assignNewText) override;
    void AssignNewValueWithoutValidation(Date value, bool triggerValueChanged, bool executeValueCommitted) override;

    /// The user typed something that is no date.
    bool HasNonEmptyInvalidInput() const { return !Value() && !Text().isEmpty(); }

    bool GetIsClearButtonVisible() const override { return IsNullAllowed(); }
    /// The views empty their boxes, which report the empty value back.
    void ClearButtonClicked() override { InvokeClearRequested(); }

protected:
    /// The script sees the instant at offset zero.
    Date GetValueInternal(Date value) const override;
    /// A `Date` or an ISO text; anything else is refused.
    Date GetInitialValue(const Korvid::Value& value) const override {
        return GetPureDate(FromScript(value, NameOfJsValueProperty()));
    }
    /// Text that is no date is judged again every time.
    bool ValueEqualsLastValidationResult(const Korvid::Value& value) const override;
    /// Judges the current value and text, not the argument.
    Korvid::ValidationResult PreValidation(const Date& value) override;
    bool IgnoreValueComparison() const override { return HasNonEmptyInvalidInput(); }
};

} // namespace Korvid
