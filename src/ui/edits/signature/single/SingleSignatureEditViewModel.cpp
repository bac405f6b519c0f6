/*
 * Connects the signature edit's view-model to its model and derives the image that the view shows
 * from the signature text the model holds.
 */
#include "ui/edits/signature/single/SingleSignatureEditViewModel.h"

#include "ui/edits/signature/SignatureEditUtils.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("singleSignatureEdit", SingleSignatureEditModel, SingleSignatureEditViewModel, "Tambrel.Edits",
                 "SingleSignatureEditView");

// The base is initialised before `model_`, so it gets `model` itself and only the member may move
// from it.
SingleSignatureEditViewModel::SingleSignatureEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<SingleSignatureEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

QString SingleSignatureEditViewModel::ShownImage() const {
    // Anything but a PNG data URL shows no image.
    return SignatureEditUtils::ConvertBase64ImageString(model_->SignatureImageAsString());
}

} // namespace Korvid
