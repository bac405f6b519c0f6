#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/edits/input/CustomInputEditViewModel.h"
#include "ui/edits/numeric/DurationEditModel.h"
#include "ui/edits/numeric/NumericEditModel.h"

namespace Korvid {

/// What the numeric and duration views bind to: the value as a decimal text for the number boxes, the input control's
/// verdict, and the plus and minus commands. The view reports its input's focus through inputFocused() and
/// inputUnfocused(). Belongs to the UI thread.
class AbstractNumericEditViewModel : public CUSTOM_INPUT_EDIT_VIEW_MODEL(std::optional<Decimal>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "-12.5", empty for none. Written by the input control: validated, committed on leaving.
    TWO_WAY_PROPERTY(QString, Value, TextOf(TypedModel()->Value()), AssignValueText(value))
    /// The input control's verdict on its text: 0 valid, 1 not yet valid, 2 invalid.
    TWO_WAY_PROPERTY(int, ValidationResult, int(CustomModel()->ValidationResult()),
                     CustomModel()->SetValidationResult(ValidationResultOption(value)))
    COMMAND_IF(MinusCommand, !ReadOnly() && numericEditModel_->MinusButtonActive(),
               numericEditModel_->MinusButtonClicked())
    COMMAND_IF(PlusCommand, !ReadOnly() && numericEditModel_->PlusButtonActive(),
               numericEditModel_->PlusButtonClicked())

public:
    AbstractNumericEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<AbstractNumericEditModel> model);

    VIEW_INVOKABLE(void, inputFocused, (), InputFocusedImpl())
    void InputFocusedImpl();
    VIEW_INVOKABLE(void, inputUnfocused, (), InputUnfocusedImpl())
    void InputUnfocusedImpl();
    /// The input has no value for its text, and had none before, so no change of value tells the edit.
    VIEW_INVOKABLE(void, enforceValidation, (), EnforceValidation())

protected:
    static QString TextOf(const std::optional<Decimal>& value) { return value ? value->ToString() : QString(); }

private:
    void AssignValueText(const QString& text);

    const std::shared_ptr<AbstractNumericEditModel> numericEditModel_;
};

/// The numeric edit's view-model: its places, its lower bound and the script's display text.
class NumericEditViewModel : public AbstractNumericEditViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(int, MaxNumberOfDecimalDigits, numericEditModel_->MaxNumberOfDecimalDigits())
    DERIVED_PROPERTY(QString, MinNumericValue, numericEditModel_->MinValue().ToString())
    /// In place of the script's `formatInput` itself, which runs on the script thread and cannot answer a binding:
    /// whether there is one, and its text for the value.
    DERIVED_PROPERTY(bool, HasFormatInput, numericEditModel_->HasFormatInput())
    /// The script's text for the current value, once it has answered; what the input shows while not focused.
    STORED_PROPERTY(QString, FormattedInput)

public:
    NumericEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<NumericEditModel> model);

Q_SIGNALS:
    /// The toolbar's sign button: the input switches the sign of its text.
    void toggleSignRequested();

private:
    Task<> RefreshFormattedInputAsync(std::optional<Decimal> value);

    const std::shared_ptr<NumericEditModel> numericEditModel_;
};

/// The duration edit's view-model: its step, and the text of a duration.
class DurationEditViewModel : public AbstractNumericEditViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(int, StepValueInt, durationEditModel_->StepValueInt())

public:
    DurationEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DurationEditModel> model);

    /// "01:30" for 90 minutes, "1d 00:00" for a day; empty for none.
    VIEW_INVOKABLE(QString, formatDuration, (const QString& minutes) const, FormatDurationImpl(minutes))
    QString FormatDurationImpl(const QString& minutes) const;

private:
    const std::shared_ptr<DurationEditModel> durationEditModel_;
};

} // namespace Korvid
