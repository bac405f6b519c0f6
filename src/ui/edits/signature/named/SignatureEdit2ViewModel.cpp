/*
 * Registers the signature edit with a name and the views of its two parts, and finds a part's
 * view-model by its id.
 */
#include "ui/edits/signature/named/SignatureEdit2ViewModel.h"

#include "framework/errors/Exception.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("signatureEdit2", SignatureEdit2Model, SignatureEdit2ViewModel, "Tambrel.Edits", "SignatureEdit2View");
// The parts add nothing to the plain edits' view-models.
REGISTER_ELEMENT_VIEW_MODEL(EmbeddedTextEditModel, TextEditViewModel, "Tambrel.Edits", "TextEditView");
REGISTER_ELEMENT_VIEW_MODEL(EmbeddedSingleSignatureEditModel, SingleSignatureEditViewModel, "Tambrel.Edits",
                            "SingleSignatureEditView");

SignatureEdit2ViewModel::SignatureEdit2ViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                 std::shared_ptr<SignatureEdit2Model> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

// Only a null id means the composite itself; an empty one matches neither part and ends in the
// exception.
const EditViewModelBase* SignatureEdit2ViewModel::GetEditById(const QString& subId) const {
    auto* self = const_cast<SignatureEdit2ViewModel*>(this);
    if (subId.isNull())
        return this;
    if (subId == NameEditId)
        return self->TextEditViewModel().get();
    // While the edit is read-only the signature has no view-model, so its id gives null and does
    // not throw.
    if (subId == SignatureEditId)
        return self->SignatureEditViewModel().get();
    throw Exception(
        u"Id '%1' does not match the Id's of the Edits, Refer to the documentation for assistance."_s.arg(subId));
}

} // namespace Korvid
