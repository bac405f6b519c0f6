/*
 * Switches a signature area from its placeholder to an image, and judges whether a required
 * signature is missing.
 */
#include "ui/edits/signature/pair/EntrySignatureModel.h"

#include "framework/observables/ChangeBatch.h"

namespace Korvid {

void EntrySignatureModel::Show(const QString& dataUrl, bool captured) {
    const ChangeBatch batch;
    SetSourceBase64(dataUrl.trimmed());
    SetIsImageVisible(true);
    SetPlaceholder({});
    SetHasError(false);
    captured_ = captured_ || captured;
}

bool EntrySignatureModel::Validate() {
    SetHasError(SourceBase64().isEmpty() && !IsOptional);
    // A hidden area passes even with its error flag set.
    return IsOptional || !IsVisible() || !HasError();
}

} // namespace Korvid
