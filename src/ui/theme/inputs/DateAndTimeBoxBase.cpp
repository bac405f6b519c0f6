/*
 * Keeps text and value in step, with the subclasses supplying the cleaning, parsing and
 * formatting. Typed text is cleaned, written back and parsed into the value; a value set from
 * outside becomes text only while the model does not hold the focus.
 */
#include "ui/theme/inputs/DateAndTimeBoxBase.h"

namespace Korvid {

void DateAndTimeBoxBase::SetValue(const QString& value) {
    thread_.Check();
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT valueChanged();
    if (!isModelFocused_)
        AssignTextBasedOnValue();
}

void DateAndTimeBoxBase::SetIsModelFocused(bool focused) {
    thread_.Check();
    if (focused == isModelFocused_)
        return;
    isModelFocused_ = focused;
    Q_EMIT isModelFocusedChanged();
}

void DateAndTimeBoxBase::SetEditorText(const QString& text) {
    thread_.Check();
    if (text == editorText_)
        return;
    editorText_ = text;
    Q_EMIT editorTextChanged();
}

void DateAndTimeBoxBase::TextEditedImpl(const QString& text) {
    thread_.Check();
    TakeEditedText(text);
    if (IsReadOnly() || !isModelFocused_)
        return;
    if (text.isEmpty()) {
        AssignText({});
        AssignNewValue({});
        return;
    }
    const QString cleaned = HandleInput(text);
    AssignText(cleaned);
    // Not reformatted while typing: with the pattern M/d/yyyy, 1/2/20 already parses as 2020, and
    // rewriting it would get in the way of going on to 1/2/2024.
    ParseTextAndAssignNewValue(cleaned, false);
}

void DateAndTimeBoxBase::UnfocusedImpl() {
    thread_.Check();
    if (IsReadOnly())
        return;
    previousText_.reset();
    if (isModelFocused_) {
        // Now the entry is finished, so a whole value is rewritten in its standard form, 9:30 as
        // 09:30 in a time box.
        ParseTextAndAssignNewValue(Text(), true);
    } else {
        AssignTextBasedOnValue();
        Q_EMIT enforceValidation();
    }
}

void DateAndTimeBoxBase::AssignText(const QString& text) {
    SetEditorText(text);
    previousText_ = text;
    SetText(text);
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
