#pragma once

#include "framework/tasks/NewestWins.h"
#include "ui/edits/numeric/AbstractNumericEditModel.h"

namespace Korvid {

/// The model of the numeric edit, the keyword "numericEdit": a decimal within bounds, with a number of decimal places,
/// the script's optional `formatInput` for display, and the sign and clear buttons of the edit toolbar. Belongs to the
/// UI thread.
class NumericEditModel : public AbstractNumericEditModel {
    STORED_VALUE(int, MaxNumberOfDecimalDigits)
    /// Whether the script formats the value for display, through FormatInputAsync.
    STORED_VALUE(bool, HasFormatInput)

public:
    static inline const Decimal DefaultStepValue = Decimal::Parse(u"1.0");
    static inline const Decimal MaxPossibleValue = Decimal(999'999'999'999'999);
    static inline const Decimal MinPossibleValue = -MaxPossibleValue;
    /// The places that a double can round to.
    static constexpr int MaxDecimalDigits = 15;

    /// Asks the view to switch the sign of the typed number.
    Event<> ToggleSignRequested;

    /// With a `formatInput`, the range messages take the script's texts for the bounds once it has answered; the page
    /// does not wait for that, as the script may be busy with the page's own run.
    void Update(const IJsObject& props, const IJsObject& children) override;

    /// The value with exactly MaxNumberOfDecimalDigits places in the format culture, halves away from zero.
    QString GetFormattedInput(Decimal value) const;
    /// The script's text for a value, or GetFormattedInput where the script has none or fails.
    Task<QString> FormatInputAsync(Decimal value) const;

    /// A script's number rounded to `places` as doubles round it: 1.005 to two places is 1.
    static double RoundToPlaces(double value, int places);

    bool GetIsClearButtonVisible() const override { return IsNullAllowed(); }
    bool GetIsToggleButtonVisible() const override { return MinValue() < 0; }
    void ToggleSign() override { ToggleSignRequested.Raise(); }
    void ClearButtonClicked() override;

protected:
    std::optional<Decimal> GetInitialValue(const Korvid::Value& value) const override;
    void DefineMinAndMaxValue(std::optional<Decimal> minValue, std::optional<Decimal> maxValue) override;
    Decimal GetDefaultStepValue() const override { return DefaultStepValue; }
    QString AcceptedNumbers() const override { return u"a number, at most 7.9e28 in size"_s; }
    Korvid::ValidationResult PreValidation(const std::optional<Decimal>& value) override;

private:
    Task<> ComputeFormattedStringsForMinAndMaxValueAsync(NewestWins::Ticket render);
    void RoundAndSetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                           std::optional<double> stepValue, std::optional<double> maxValue,
                           std::optional<double> minValue, std::optional<bool> isNullAllowed);

    JsObjectPtr formatInput_;
    QString formattedMinValue_;
    QString formattedMaxValue_;
    /// Each render's texts for the bounds; the next render owns them.
    NewestWins boundTexts_;
};

} // namespace Korvid
