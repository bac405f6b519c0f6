#include "ui/edits/signature/single/SingleSignatureEditViewModel.h"

#include "navigation/signature/SignatureDataUrl.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("singleSignatureEdit", SingleSignatureEditModel, SingleSignatureEditViewModel, "Tambrel.Edits",
                 "SingleSignatureEditView");

SingleSignatureEditViewModel::SingleSignatureEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<SingleSignatureEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

QString SingleSignatureEditViewModel::ShownImage() const {
    const QString image = model_->SignatureImageAsString();
    // Anything but a PNG data URL shows no image.
    return SignatureDataUrl::IsImageBase64(image) ? image : QString();
}

} // namespace Korvid
