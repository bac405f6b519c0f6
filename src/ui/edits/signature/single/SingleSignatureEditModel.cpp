/*
 * Runs the single signature edit: opening the pad, taking the drawing and clearing it again. The
 * pad gets TakeSignatureAsync as its step for a drawing, which stores the shown image and the
 * reduced value, validates, commits a change, and then runs the caller's step. Validation goes by
 * the shown image, so taking and clearing both change that image before they validate.
 */
#include "ui/edits/signature/single/SingleSignatureEditModel.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "platform/images/IImageService.h"
#include "ui/edits/signature/SignatureEditUtils.h"

namespace Korvid {

SingleSignatureEditModel::SingleSignatureEditModel() {
    SetShallEditAdaptAppearance(false);
}

void SingleSignatureEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    QString caption, assistiveText, legalNotice;
    std::optional<bool> isCaptionEmphasized, autoRotate;
    props.GetProperties("caption", caption, "assistiveText", assistiveText, "isCaptionEmphasized", isCaptionEmphasized,
                        "legalNotice", legalNotice, "autoRotate", autoRotate);
    // An edit set up by a script requires a signature and has no check before the pad; without
    // "autoRotate", rotation is on.
    SetValues(caption, assistiveText, legalNotice, true, {}, autoRotate.value_or(true));
    SetIsCaptionEmphasized(isCaptionEmphasized);
}

void SingleSignatureEditModel::SetValues(const QString& caption, const QString& assistiveText,
                                         const QString& legalNotice, bool signatureRequired,
                                         OpenCheck isOpenSignaturePadAllowed, bool autoRotate) {
    // The fields are set ahead of the validation at the end, as PreValidation reads whether a
    // signature is required.
    legalNotice_ = legalNotice;
    signatureRequired_ = signatureRequired;
    isOpenSignaturePadAllowed_ = std::move(isOpenSignaturePadAllowed);
    autoRotate_ = autoRotate;
    EditModel::SetValues(false, caption, assistiveText, false);
    ValidateCurrentValueNative(false);
}

Task<> SingleSignatureEditModel::OpenSignatureAsync(SignedStep afterSigning) {
    if (ReadOnly())
        co_return;
    const auto self = Shared(this);
    QString name;
    // Without a check the pad opens at once, with an empty name.
    if (isOpenSignaturePadAllowed_) {
        const auto [allowed, signer] = co_await isOpenSignaturePadAllowed_();
        if (!allowed)
            co_return;
        name = signer;
    }
    const auto pad = Service::ComponentProvider->ResolveInstance<ISignaturePadProvider>();
    const std::optional<Signature> signature =
        co_await pad->GetSignatureAsync({}, name, legalNotice_, autoRotate_, [self, afterSigning](QString image) {
            // The captured pointer keeps the edit alive for as long as the pad holds this step.
            return self->TakeSignatureAsync(std::move(image), afterSigning);
        });
    // A drawing that Done took is the edit's already.
    if (!signature || signature->ImageDataUrl.isNull() || signature->WasCancelled)
        ValidateCurrentValueNative(true);
}

Task<> SingleSignatureEditModel::TakeSignatureAsync(QString image, SignedStep afterSigning) {
    const auto self = Shared(this);
    // A reduction that fails throws to the pad before anything changes, so what the page saves is still what it shows.
    const QString reduced =
        co_await SignatureEditUtils::ResizeAsync(image, Service::ComponentProvider->ResolveInstance<IImageService>());
    SetSignatureImageAsString(image);
    // A signature that reduces to the value the page has already heard of changes nothing to commit.
    const bool changed = reduced != Value();
    // The comparison above has to come first, as this assignment makes both sides equal. A second
    // drawing that reduces to the same text is shown and validated, but not committed again.
    AssignNewValueWithoutValidation(reduced, true, false);
    ValidateCurrentValueNative(true);
    if (changed)
        CommitValidValue(ValueChangedSource::User);
    // Runs last, so a step that throws leaves the new signature in place.
    if (afterSigning)
        co_await afterSigning();
}

void SingleSignatureEditModel::ClearSignature() {
    if (ReadOnly())
        return;
    // The image goes before the validation below, which judges it: where a signature is required,
    // the edit then reports it as missing.
    SetSignatureImageAsString({});
    AssignNewValueWithoutValidation({}, false, false);
    ValidateCurrentValueNative(true);
    CommitValidValue(ValueChangedSource::User);
}

Korvid::ValidationResult SingleSignatureEditModel::PreValidation(const QString& /*value*/) {
    if (ReadOnly() || !signatureRequired_ || !SignatureImageAsString().isEmpty())
        return {};
    return {.Status = ValidationResultOption::Invalid,
            .AssistiveText = Texts::General(u"SignatureEdit_SignatureMandatory"_s)};
}

} // namespace Korvid
