/*
 * Registers the sample element `noteEdit` and checks its text natively against a length limit read
 * from the script's props.
 */
#include "NoteEditModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("noteEdit", NoteEditModel, NoteEditViewModel, "Tambrel.EditSamples", "NoteEditView");

void NoteEditModel::Update(const IJsObject& props, const IJsObject&) {
    UpdateEditDefinition(props);
    // An update without `maxLength` removes an earlier limit.
    maxLength_ = props.GetOr<std::optional<int>>("maxLength", std::nullopt);
}

ValidationResult NoteEditModel::PreValidation(const QString& value) {
    // With a limit of 5, five characters pass and six fail.
    if (maxLength_ && value.size() > *maxLength_)
        return {.Status = ValidationResultOption::Invalid, .AssistiveText = u"Too long"_s};
    return {};
}

} // namespace Korvid
