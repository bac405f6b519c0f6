#include "ui/theme/inputs/NumericTextBoxModel.h"

#include "ui/theme/pickers/PickerFormats.h"

namespace Korvid {

using namespace NumericTextInput;

NumericTextBoxModel::NumericTextBoxModel(QObject* parent)
    : TypedTextBox(parent), culture_(PickerFormats::FormatCulture()) {
    connect(this, &NumericTextBoxModel::formatChanged, this, [this] {
        if (!hasFocus_)
            SetDisplayFormat();
    });
}

void NumericTextBoxModel::SetNumericValue(const QString& value) {
    thread_.Check();
    const std::optional<Decimal> number = value.isEmpty() ? std::nullopt : Decimal::TryParse(value);
    if (number == value_)
        return;
    value_ = number;
    Q_EMIT numericValueChanged();
    if (!hasFocus_) {
        SetDisplayFormat();
        return;
    }
    const QString separator = culture_.DecimalSeparator();
    if (value_ && value_->IsZero() && Text().startsWith(u'-') && !Text().endsWith(separator))
        SetText(QStringLiteral("-0"));
    else if (value_)
        SetText(culture_.FormatNumberToType(*value_));
    else if (Text() != u"-")
        SetText({});
}

void NumericTextBoxModel::SetMaxNumberOfDecimalDigits(int digits) {
    thread_.Check();
    const std::optional<int> limit = digits < 0 ? std::nullopt : std::optional(digits);
    if (limit == limits_.MaxDecimalDigits)
        return;
    limits_.MaxDecimalDigits = limit;
    Q_EMIT formatChanged();
}

void NumericTextBoxModel::SetMinNumericValue(const QString& value) {
    thread_.Check();
    const std::optional<Decimal> number = Decimal::TryParse(value);
    if (!number || *number == limits_.MinValue)
        return;
    limits_.MinValue = *number;
    Q_EMIT minNumericValueChanged();
}

NumericTextInput::Limits NumericTextBoxModel::CurrentLimits() const {
    Limits limits = limits_;
    limits.IsNullAllowed = isNullAllowed_;
    return limits;
}

void NumericTextBoxModel::TextEditedImpl(const QString& text) {
    thread_.Check();
    const QString previous = Text();
    TakeEditedText(text);
    Accept(previous, text);
}

void NumericTextBoxModel::Accept(const QString& previous, const QString& text) {
    if (IsReadOnly() || !hasFocus_)
        return;
    const QString normalized = NormalizeDecimalPoint(text, culture_.DecimalSeparator().front(), CurrentLimits());
    const Check check = CheckText(normalized, culture_, value_, CurrentLimits());
    if (!check.IsValid) {
        SetText(previous);
        return;
    }
    SetText(normalized);
    // What the user typed stays as typed: "1,50" keeps its zero and "12," its comma.
    if (check.Value != value_ && (check.Value || isNullAllowed_)) {
        value_ = check.Value;
        Q_EMIT numericValueChanged();
    }
}

bool NumericTextBoxModel::FocusedImpl() {
    thread_.Check();
    if (IsReadOnly())
        return false;
    hasFocus_ = true;
    SetEditFormat();
    return true;
}

void NumericTextBoxModel::UnfocusedImpl() {
    thread_.Check();
    if (IsReadOnly())
        return;
    hasFocus_ = false;
    SetDisplayFormat();
}

void NumericTextBoxModel::ToggleSignImpl() {
    thread_.Check();
    Accept(Text(), Text().startsWith(u'-') ? Text().mid(1) : QString(u'-') + Text());
}

void NumericTextBoxModel::SetEditFormat() {
    // The text being edited takes "-" for its minus, the key that the check and the sign button know; the text shown
    // while the box is left has the region's own. Without a number of decimals it holds every digit of the value: a
    // fixed format would cut it to the region's two, and the next keystroke would make the cut text the value.
    SetText(value_ ? culture_.FormatNumberToType(*value_, limits_.MaxDecimalDigits) : QString());
}

void NumericTextBoxModel::SetDisplayFormat() {
    if (!limits_.MaxDecimalDigits)
        return;
    const std::optional<Decimal> shown = value_ ? value_ : isNullAllowed_ ? std::nullopt : std::optional(Decimal());
    if (!shown) {
        SetText({});
    } else if (formatInputFunc_.isCallable()) {
        // A script's format that fails still shows the value, in the box's own format.
        const QJSValue result = formatInputFunc_.call({shown->ToString()});
        SetText(result.isError() ? culture_.FormatNumber(*shown, limits_.MaxDecimalDigits) : result.toString());
    } else {
        SetText(value_ ? culture_.FormatNumber(*value_, limits_.MaxDecimalDigits) : QString());
    }
}

} // namespace Korvid
