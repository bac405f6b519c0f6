/*
 * Chooses the line under a name entry and the image of a signature area from the models' flags.
 */
#include "ui/edits/signature/pair/SignatureViewModel.h"

#include "navigation/signature/SignatureDataUrl.h"

namespace Korvid {

QString EntryNameViewModel::LineText() const {
    // With both flags set, the error text wins.
    if (model_->ShowError())
        return model_->ErrorText;
    if (model_->ShowHelperText())
        return model_->AssistiveText;
    return {};
}

QString EntrySignatureViewModel::ShownImage() const {
    const QString image = model_->SourceBase64();
    return model_->IsImageVisible() && SignatureDataUrl::IsImageBase64(image) ? image : QString();
}

} // namespace Korvid
