/*
 * Lets a composite edit drive this text edit: the composite hands over its settings, which are
 * validated at once, and later awaits the full validation that ends in leaving the field.
 */
#include "ui/edits/text/EmbeddedTextEditModel.h"

#include "foundation/texts/Texts.h"

namespace Korvid {

EmbeddedTextEditModel::EmbeddedTextEditModel(const QString& name, EditModelBase* parent) : parent_(parent) {
    SetShallEditAdaptAppearance(false);
    AssignInitialValue(name.isNull() ? Korvid::Value::Null() : Korvid::Value(name));
    firstUpdate_ = false;
}

void EmbeddedTextEditModel::SetValues(bool readOnly, const QString& caption, JsObjectPtr validate,
                                      std::optional<double> charMaxLength, std::optional<double> maximumNumberOfChars,
                                      bool nameRequired, std::optional<bool> isCaptionEmphasized) {
    // Stored before anything below validates, since PreValidation and IgnoreValueComparison both
    // read it.
    nameRequired_ = nameRequired;
    TextualInputEditModel::SetValues(readOnly, caption, {}, charMaxLength, maximumNumberOfChars, {}, nullptr, false);
    SetValidateInput(std::move(validate));
    SetIsCaptionEmphasized(isCaptionEmphasized);
    ValidateCurrentValueNative(false);
}

Task<> EmbeddedTextEditModel::VerifyAsync() {
    // Keeps the model alive across the await, so that OnUnfocused still has an object to run on.
    const auto self = Shared(this);
    co_await ValidateCurrentValueAsync(true);
    OnUnfocused(true, true);
}

ValidationResult EmbeddedTextEditModel::PreValidation(const QString& value) {
    // Comes before the character count, so a required text of three spaces is reported as missing.
    if (nameRequired_ && value.trimmed().isEmpty() && !ReadOnly())
        return {.Status = ValidationResultOption::Invalid,
                .AssistiveText = Texts::General(u"SignatureNameHelperText"_s)};
    return PreValidationForCharCount();
}

} // namespace Korvid
