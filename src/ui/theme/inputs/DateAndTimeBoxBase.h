#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/inputs/TypedTextBox.h"

#include <optional>

namespace Korvid {

/// The cycle between the text of a date or time box and its value. While the edit's model holds the focus, typed text
/// drives the value; otherwise the value drives the text. Text that does not make a whole value is kept as typed and
/// empties the value, so the edit can flag it. Values are ISO texts, empty for none. Belongs to the UI thread.
class DateAndTimeBoxBase : public TypedTextBox {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A date or a time box.")
    VIEW_WRITABLE_PROPERTY(QString, value, Value, SetValue, NOTIFY valueChanged)
    VIEW_WRITABLE_PROPERTY(bool, isModelFocused, IsModelFocused, SetIsModelFocused, NOTIFY isModelFocusedChanged)
    VIEW_WRITABLE_PROPERTY(QString, editorText, EditorText, SetEditorText, NOTIFY editorTextChanged)

public:
    QString Value() const { return value_; }
    void SetValue(const QString& value);
    bool IsModelFocused() const { return isModelFocused_; }
    void SetIsModelFocused(bool focused);
    QString EditorText() const { return editorText_; }
    void SetEditorText(const QString& text);

    void TextEditedImpl(const QString& text) override;
    bool FocusedImpl() override { return !IsReadOnly(); }
    void UnfocusedImpl() override;
    /// Empties the text and leaves the value.
    VIEW_INVOKABLE(void, clear, (), AssignText({}))

Q_SIGNALS:
    void valueChanged();
    void isModelFocusedChanged();
    void editorTextChanged();
    /// The value became empty through the box, or the box was left while its model did not hold the focus. Raised
    /// also when an empty value stays empty, which no change notification tells.
    void enforceValidation();

protected:
    using TypedTextBox::TypedTextBox;

    /// The typed text cleaned, for example with separators put in.
    virtual QString HandleInput(const QString& text) const = 0;
    /// The value as ISO text, or nothing when the text is not a whole valid value.
    virtual std::optional<QString> ParseInput(const QString& text) const = 0;
    virtual QString GetTextBasedOnValue() const = 0;

    /// The text the box wrote last, none since the box was left. Tells typing from deleting.
    const std::optional<QString>& PreviousText() const { return previousText_; }

private:
    void AssignText(const QString& text);
    void AssignTextBasedOnValue() { AssignText(GetTextBasedOnValue()); }
    void AssignNewValue(const QString& value);
    void ParseTextAndAssignNewValue(const QString& text, bool reformat);

    QString value_;
    QString editorText_;
    std::optional<QString> previousText_;
    bool isModelFocused_ = false;
};

} // namespace Korvid
