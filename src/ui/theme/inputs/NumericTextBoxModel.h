#pragma once

#include "foundation/culture/Culture.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/inputs/NumericTextInput.h"
#include "ui/theme/inputs/TypedTextBox.h"

#include <QJSValue>

namespace Korvid {

/// The text of a numeric box and its exact decimal value. A keystroke that would make the text invalid is undone;
/// while focused the box shows every digit the value holds, and when left, the display format. Values are decimal
/// texts with a point, "-12.50", empty for none. Belongs to the UI thread.
class NumericTextBoxModel : public TypedTextBox {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QString, numericValue, NumericValue, SetNumericValue, NOTIFY numericValueChanged)
    /// Of a value to its shown text; without it the value is shown with `maxNumberOfDecimalDigits` decimals.
    VIEW_WRITABLE_PROPERTY(QJSValue, formatInputFunc, FormatInputFunc, SetFormatInputFunc, NOTIFY formatChanged)
    /// Negative for no limit, and then leaving the box leaves its text as typed.
    VIEW_WRITABLE_PROPERTY(int, maxNumberOfDecimalDigits, MaxNumberOfDecimalDigits, SetMaxNumberOfDecimalDigits,
                           NOTIFY formatChanged)
    VIEW_WRITABLE_PROPERTY(QString, minNumericValue, MinNumericValue, SetMinNumericValue, NOTIFY minNumericValueChanged)
    Q_PROPERTY(bool isNullAllowed MEMBER isNullAllowed_ NOTIFY isNullAllowedChanged)

public:
    explicit NumericTextBoxModel(QObject* parent = nullptr);

    QString NumericValue() const { return value_ ? value_->ToString() : QString(); }
    void SetNumericValue(const QString& value);
    int MaxNumberOfDecimalDigits() const { return limits_.MaxDecimalDigits.value_or(-1); }
    void SetMaxNumberOfDecimalDigits(int digits);
    QJSValue FormatInputFunc() const { return formatInputFunc_; }
    void SetFormatInputFunc(const QJSValue& function) {
        thread_.Check();
        formatInputFunc_ = function;
        Q_EMIT formatChanged();
    }
    QString MinNumericValue() const { return limits_.MinValue.ToString(); }
    void SetMinNumericValue(const QString& value);

    void TextEditedImpl(const QString& text) override;
    bool FocusedImpl() override;
    void UnfocusedImpl() override;
    /// Puts a minus in front or takes it away, as a keystroke would.
    VIEW_INVOKABLE(void, toggleSign, (), ToggleSignImpl())
    void ToggleSignImpl();

Q_SIGNALS:
    void numericValueChanged();
    void formatChanged();
    void minNumericValueChanged();
    void isNullAllowedChanged();

private:
    NumericTextInput::Limits CurrentLimits() const;
    /// Takes `text` in place of `previous` when it may stand.
    void Accept(const QString& previous, const QString& text);
    void SetEditFormat();
    void SetDisplayFormat();

    const Culture culture_;
    std::optional<Decimal> value_;
    NumericTextInput::Limits limits_;
    QJSValue formatInputFunc_;
    bool isNullAllowed_ = false;
    bool hasFocus_ = false;
};

} // namespace Korvid
