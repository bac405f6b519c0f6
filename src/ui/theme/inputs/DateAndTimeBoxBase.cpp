#include "ui/theme/inputs/DateAndTimeBoxBase.h"

namespace Korvid {

void DateAndTimeBoxBase::SetValue(const QString& value) {
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT valueChanged();
    if (!isModelFocused_)
        AssignTextBasedOnValue();
}

void DateAndTimeBoxBase::SetIsModelFocused(bool focused) {
    if (focused == isModelFocused_)
        return;
    isModelFocused_ = focused;
    Q_EMIT isModelFocusedChanged();
}

void DateAndTimeBoxBase::SetEditorText(const QString& text) {
    if (text == editorText_)
        return;
    editorText_ = text;
    Q_EMIT editorTextChanged();
}

void DateAndTimeBoxBase::textEdited(const QString& text) {
    // The entry shows the edit already; the box's own text must follow it, or a later assignment of the same text
    // would not reach the entry.
    if (text_ != text) {
        text_ = text;
        Q_EMIT textChanged();
    }
    if (isReadOnly_ || !isModelFocused_)
        return;
    if (text.isEmpty()) {
        AssignText({});
        AssignNewValue({});
        return;
    }
    const QString cleaned = HandleInput(text);
    AssignText(cleaned);
    ParseTextAndAssignNewValue(cleaned, false);
}

void DateAndTimeBoxBase::unfocused() {
    if (isReadOnly_)
        return;
    previousText_.reset();
    if (isModelFocused_) {
        ParseTextAndAssignNewValue(text_, true);
    } else {
        AssignTextBasedOnValue();
        Q_EMIT enforceValidation();
    }
}

void DateAndTimeBoxBase::AssignText(const QString& text) {
    SetEditorText(text);
    previousText_ = text;
    if (text_ != text) {
        text_ = text;
        Q_EMIT textChanged();
    }
}

void DateAndTimeBoxBase::AssignNewValue(const QString& value) {
    if (value != value_) {
        value_ = value;
        Q_EMIT valueChanged();
    }
    if (value.isEmpty())
        Q_EMIT enforceValidation();
}

void DateAndTimeBoxBase::ParseTextAndAssignNewValue(const QString& text, bool reformat) {
    const std::optional<QString> value = ParseInput(text);
    AssignNewValue(value.value_or(QString()));
    if (value && reformat)
        AssignTextBasedOnValue();
}

} // namespace Korvid
