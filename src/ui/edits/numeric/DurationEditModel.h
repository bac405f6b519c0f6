#pragma once

#include "ui/edits/numeric/AbstractNumericEditModel.h"

namespace Korvid {

/// The model of the duration edit, the keyword "durationEdit": minutes from 0 to a day, stepped by one of the steps
/// that divide the hour. Whether the typed text is a duration at all is the input control's verdict. Belongs to the UI
/// thread.
class DurationEditModel : public AbstractNumericEditModel {
    STORED_VALUE(int, StepValueInt, DefaultStepValue)

public:
    static constexpr int DefaultStepValue = 5;
    static constexpr int MinutesPerDay = 1440;

    void Update(const IJsObject& props, const IJsObject& children) override;

    bool GetIsClearButtonVisible() const override { return false; }

protected:
    /// Minutes; a missing value counts as none at all, 0.
    std::optional<Decimal> GetInitialValue(const Korvid::Value& value) const override;
    /// Always a day: the script's bounds have no effect.
    void DefineMinAndMaxValue(std::optional<Decimal> minValue, std::optional<Decimal> maxValue) override;
    Decimal GetDefaultStepValue() const override { return DefaultStepValue; }
    QString AcceptedNumbers() const override { return u"a number of minutes, at most 7.9e28 in size"_s; }
    Korvid::ValidationResult PreValidation(const std::optional<Decimal>& value) override;
    /// A stepped value lands on the step, and the user is told when it had to move.
    Task<> RoundIfNeededAndAssignNewValueAsync(std::optional<Decimal> newValue) override;
};

} // namespace Korvid
