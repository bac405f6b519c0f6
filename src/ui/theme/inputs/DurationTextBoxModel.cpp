/*
 * Turns typed digits into a duration in minutes and a validation result, and tidies both when the
 * box is left. While focused, the box shows hours and minutes, and each edit goes through Digits
 * and Read. Leaving it turns surplus minutes into hours, aligns a changed value to the step, tells
 * the user and then hands the text to the script's format function.
 */
#include "ui/theme/inputs/DurationTextBoxModel.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "ui/theme/inputs/DurationTextInput.h"

namespace Korvid {

using namespace DurationTextInput;

void DurationTextBoxModel::SetNumericValue(const QString& value) {
    thread_.Check();
    // Setting the value the box already holds leaves the text alone. After typing 00:75 the value
    // is 75, and a binding that hands 75 back does not turn the text into 01:15 under the user's
    // hands.
    if (SetValue(value.isEmpty() ? std::nullopt : Decimal::TryParse(value)) && IsValueValid())
        SetText(DurationText(*value_));
}

void DurationTextBoxModel::SetValidationResult(int result) {
    thread_.Check();
    if (result == validationResult_)
        return;
    validationResult_ = result;
    Q_EMIT validationResultChanged();
}

void DurationTextBoxModel::SetFormatInputFunc(const QJSValue& function) {
    thread_.Check();
    formatInputFunc_ = function;
    Q_EMIT formatInputFuncChanged();
    if (!hasFocus_)
        SetDisplayFormat();
}

bool DurationTextBoxModel::SetValue(const std::optional<Decimal>& value) {
    if (value == value_)
        return false;
    value_ = value;
    Q_EMIT numericValueChanged();
    return true;
}

void DurationTextBoxModel::TextEditedImpl(const QString& text) {
    thread_.Check();
    // Read before the edit is taken, so that a refused key can be undone below.
    const QString previous = Text();
    TakeEditedText(text);
    if (IsReadOnly() || !hasFocus_)
        return;
    if (text.trimmed().isEmpty()) {
        SetValidationResult(int(ValidationResultOption::Valid));
        // Clearing the box while typing means a duration of zero, not an empty value.
        SetValue(Decimal());
        SetText(u"00:00"_s);
        return;
    }
    const std::optional<QString> digits = Digits(text);
    // A letter or a fifth significant digit brings the former text back and leaves value and
    // validation result as they were.
    if (!digits) {
        SetText(previous);
        return;
    }
    const Reading reading = Read(*digits);
    // Set before the value, so that a handler of numericValueChanged already sees the result that
    // belongs to it.
    SetValidationResult(int(reading.Status));
    const bool wasEmpty = !value_;
    SetValue(reading.Minutes);
    if (!reading.Minutes && wasEmpty)
        Q_EMIT enforceValidation();
    SetText(reading.Text);
}

bool DurationTextBoxModel::FocusedImpl() {
    thread_.Check();
    if (IsReadOnly())
        return false;
    // Remembered so that merely entering and leaving the box changes nothing: a value of 7 with a
    // step of 5 stays 7.
    lastValue_ = value_.value_or(Decimal());
    hasFocus_ = true;
    SetText(value_ ? DurationText(*value_) : QString());
    return true;
}

void DurationTextBoxModel::UnfocusedImpl() {
    thread_.Check();
    if (IsReadOnly())
        return;
    hasFocus_ = false;
    if (IsValueValid() && *value_ != lastValue_) {
        // Minutes typed without hours, such as 00:75, are shown as 01:15.
        const bool converted = Text().startsWith(u"00:") && Text().mid(3).toInt() > 59;
        if (converted)
            SetText(DurationText(*value_));
        // With a step of 15, a typed 00:76 is first shown as 01:16 and then aligned to 75 minutes,
        // 01:15; both changes are told in one message.
        const Decimal aligned = AlignToStep(*value_, stepValue_);
        const bool rounded = aligned != *value_;
        if (rounded) {
            SetValue(aligned);
            SetText(DurationText(aligned));
        }
        if (Service::ViewServices.IsSet() && (converted || rounded)) {
            const QString message = converted && rounded
                                        ? Texts::General(u"DurationEdit_DurationConvertedAndRounded"_s, stepValue_)
                                    : converted ? Texts::General(u"DurationEdit_DurationConverted"_s)
                                                : Texts::General(u"DurationEdit_DurationRounded"_s, stepValue_);
            Service::ViewServices->ShowSnackbar(message);
        }
    }
    // Comes last, because the formatted text replaces the hours and minutes set above.
    SetDisplayFormat();
}

void DurationTextBoxModel::SetDisplayFormat() {
    if (formatInputFunc_.isCallable()) {
        const QJSValue result =
            formatInputFunc_.call({value_ ? QJSValue(value_->ToString()) : QJSValue(QJSValue::NullValue)});
        // If the script throws, the text stays as it is.
        if (!result.isError())
            SetText(result.toString());
    }
}

} // namespace Korvid
