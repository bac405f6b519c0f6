#pragma once

#include "framework/tasks/DebounceDispatcher.h"
#include "ui/edits/input/CustomInputEditModel.h"

namespace Korvid {

/// The base of the numeric and the duration edit: a decimal that may be missing, kept between a lower and an upper
/// bound, and stepped by the plus and minus buttons at the end of the frame. Belongs to the UI thread.
///
/// A step changes and validates the value at once; the commit follows once the user has stopped clicking for
/// StepCommitDelay, so a burst of clicks reports its last value once.
class AbstractNumericEditModel : public CustomInputEditModel<std::optional<Decimal>> {
    STORED_VALUE(Decimal, MinValue)
    STORED_VALUE(Decimal, StepValue)
    /// Whether one more step in its direction still lies within both bounds.
    STORED_VALUE(bool, PlusButtonActive)
    STORED_VALUE(bool, MinusButtonActive)

public:
    static constexpr std::chrono::milliseconds StepCommitDelay{200};

    /// Not observable: it changes only with the definition, which also recomputes the buttons.
    Decimal MaxValue() const { return maxValue_; }

    /// Within both bounds, which count as inside.
    bool ValidValue(const std::optional<Decimal>& value) const;
    void ValidateButtons(const std::optional<Decimal>& value);

    /// Steps the value, unless the edit is read-only or the button inactive; nobody waits for the commit.
    void PlusButtonClicked();
    void MinusButtonClicked();

    /// A script's number (a double) or decimal is assigned, validated and committed with the source updateData; null
    /// clears the edit where that is allowed; any other value, and a number that no decimal holds, is refused as the
    /// definition's value is.
    Task<> UpdateValueAsync(Korvid::Value value) override;

protected:
    /// What the edit takes, as in "must be a number of minutes".
    virtual QString AcceptedNumbers() const = 0;
    QString AcceptedValues() const override { return AcceptedNumbers(); }
    /// The decimal of a number from a script. NaN, an infinity and a number beyond any decimal are refused with a
    /// ScriptOptionException that says what the edit takes: of the option `value` of the element, or, with an empty
    /// `option`, of the value that the script pushed.
    Decimal DecimalOrRefuse(double number, const QString& option = u"value"_s) const;
    /// The definition's "value" as the script wrote it, a NaN or an infinity included; refused as above.
    Korvid::Value ValueOfDefinition(const IJsObject& props) const;

    /// For the derived edits' Update: the shared definition keys, then the step and the bounds.
    void SetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                   std::optional<Decimal> stepValue, std::optional<Decimal> maxValue, std::optional<Decimal> minValue,
                   std::optional<bool> isNullAllowed);
    void SetMaxValue(Decimal value) { maxValue_ = value; }

    virtual void DefineMinAndMaxValue(std::optional<Decimal> minValue, std::optional<Decimal> maxValue) = 0;
    virtual Decimal GetDefaultStepValue() const = 0;
    /// How a stepped value is assigned; the duration edit aligns it to its step first.
    virtual Task<> RoundIfNeededAndAssignNewValueAsync(std::optional<Decimal> newValue);

private:
    void Step(bool up);
    Task<> StepAsync(bool up);
    Task<> AfterValueChangedAsync();

    Decimal maxValue_;
    // Every click restarts the wait, also one that comes after an earlier, replaced wait would have ended: a wait per
    // click with a token that only the click after it cancels would let a commit fall inside a burst. A close during a
    // burst commits the last value, which an inline edit saves.
    DebounceDispatcher stepCommit_{StepCommitDelay, AtClose::Run};
};

} // namespace Korvid
