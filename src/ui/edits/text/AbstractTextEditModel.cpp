/*
 * Turns a text edit's definition into the model's state: one call reads the properties into
 * locals, and the setters then take them over in a fixed order. The initial value and typed text
 * pass through the same conversion, so both follow one rule for empty text.
 */
#include "ui/edits/text/AbstractTextEditModel.h"

#include "ui/edits/typed/ReadOnlyFlag.h"
namespace Korvid {

void AbstractTextEditModel::Update(const IJsObject& props, const IJsObject&) {
    ReadOnlyFlag readOnly;
    std::optional<bool> isNullAllowed, isCaptionEmphasized;
    QString caption, assistiveText, keyboardType;
    JsObjectPtr barcodeScanner;
    JsFunctionPtr valueCommitted, validateInput;
    std::optional<double> charMaxLength, maximumNumberOfChars;
    props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "valueCommitted",
                        valueCommitted, "isNullAllowed", isNullAllowed, "validateInput", validateInput,
                        "isCaptionEmphasized", isCaptionEmphasized, "keyboardType", keyboardType, "barcodeScanner",
                        barcodeScanner, "charMaxLength", charMaxLength, "maximumNumberOfChars", maximumNumberOfChars);
    SetValues(readOnly.IsSet, caption, assistiveText, charMaxLength, maximumNumberOfChars, keyboardType,
              std::move(barcodeScanner), isNullAllowed);
    // Follows SetValues, so that this definition's own null rule and length limits are already set
    // when the first value is taken in.
    FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(NameOfJsValueProperty()));
    SetValueCommitted(std::move(valueCommitted));
    SetValidateInput(std::move(validateInput));
    SetIsCaptionEmphasized(isCaptionEmphasized);
}

// Goes the way of typed text: an initial "" becomes null where null is allowed.
QString AbstractTextEditModel::GetInitialValue(const Korvid::Value& value) const {
    return GetValueInternalForStringValue(TextOfDefinition(value));
}

} // namespace Korvid
