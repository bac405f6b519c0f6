#pragma once

#include "ui/edits/input/TextualInputEditModel.h"

namespace Korvid {

/// The model of the text edits: the value is the typed text itself, never empty: an empty text is null where null is
/// allowed and the empty text otherwise. Belongs to the UI thread.
class AbstractTextEditModel : public TextualInputEditModel<QString> {
public:
    /// Only the first definition's "value" counts; later ones keep what the user or the page set.
    void Update(const IJsObject& props, const IJsObject& children) override;

protected:
    QString GetValueInternal(QString value) const override { return GetValueInternalForStringValue(value); }
    /// Anything but a text is no value.
    QString GetInitialValue(const Korvid::Value& value) const override;
    QString GetValueFromText(const QString& text) override { return text; }
    ValidationResult PreValidation(const QString&) override { return PreValidationForCharCount(); }
};

/// A single line of text, the keyword "textEdit".
class TextEditModel : public AbstractTextEditModel {};

/// Several lines of text, the keyword "longTextEdit". It reads the text edit's keys, though its view offers neither a
/// keyboard choice nor a scanner.
class LongTextEditModel : public AbstractTextEditModel {};

} // namespace Korvid
