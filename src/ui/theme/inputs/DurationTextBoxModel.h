#pragma once

#include "foundation/values/Decimal.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/inputs/TypedTextBox.h"

#include <QJSValue>

#include <optional>

namespace Korvid {

/// Digits typed as hours and minutes, "hh:mm", and the duration in minutes. Each keystroke reports whether the text is
/// valid, not yet valid or invalid; leaving the box turns extra minutes into hours and aligns the duration to the step,
/// and says so. Values are decimal texts of minutes, empty for none. Belongs to the UI thread.
class DurationTextBoxModel : public TypedTextBox {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QString, numericValue, NumericValue, SetNumericValue, NOTIFY numericValueChanged)
    /// 0 valid, 1 not yet valid, 2 invalid.
    VIEW_WRITABLE_PROPERTY(int, validationResult, ValidationResult, SetValidationResult, NOTIFY validationResultChanged)
    /// Minutes, at least 1.
    Q_PROPERTY(int stepValue MEMBER stepValue_ NOTIFY stepValueChanged)
    /// Of the value in minutes to the text shown while the box is not focused.
    VIEW_WRITABLE_PROPERTY(QJSValue, formatInputFunc, FormatInputFunc, SetFormatInputFunc,
                           NOTIFY formatInputFuncChanged)

public:
    using TypedTextBox::TypedTextBox;

    QString NumericValue() const { return value_ ? value_->ToString() : QString(); }
    void SetNumericValue(const QString& value);
    int ValidationResult() const { return validationResult_; }
    void SetValidationResult(int result);
    QJSValue FormatInputFunc() const { return formatInputFunc_; }
    void SetFormatInputFunc(const QJSValue& function);

    void TextEditedImpl(const QString& text) override;
    bool FocusedImpl() override;
    void UnfocusedImpl() override;

Q_SIGNALS:
    void numericValueChanged();
    void validationResultChanged();
    void stepValueChanged();
    void formatInputFuncChanged();
    /// The typed text has no value, and the value was empty already, so no change tells it.
    void enforceValidation();

private:
    bool IsValueValid() const { return value_ && validationResult_ == 0; }
    bool SetValue(const std::optional<Decimal>& value);
    void SetDisplayFormat();

    std::optional<Decimal> value_;
    Decimal lastValue_;
    QJSValue formatInputFunc_;
    int validationResult_ = 0;
    int stepValue_ = 0;
    bool hasFocus_ = false;
};

} // namespace Korvid
