/*
 * Registers the two-signer signature edit and runs the capture of one signer's signature. The
 * view's two commands both end in CaptureAsync, which checks the read-only state and the name,
 * waits for the pad, reduces the drawing and hands it to the signer's model. The bound view-models
 * show the result from there.
 */
#include "ui/edits/signature/pair/SignatureEditViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "navigation/IEditService.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "platform/images/IImageService.h"
#include "ui/edits/signature/SignatureEditUtils.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("signatureEdit", SignatureEditModel, SignatureEditViewModel, "Tambrel.Edits", "SignatureEditView");

SignatureEditViewModel::SignatureEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                               std::shared_ptr<SignatureEditModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

Task<> SignatureEditViewModel::CaptureAsync(std::shared_ptr<SignatureModel> signer, bool isEngineer) {
    // Keeps this view-model alive over the waits below, after which its id is still read.
    const auto self = Shared(this);
    if (model_->IsReadOnly())
        co_return;
    const std::shared_ptr<EntryNameModel> name = signer->EntryName();
    if (name->Name().Current().isEmpty()) {
        name->SetHasError(true);
        // This flag puts the error text in the line under the entry, ahead of any helper text.
        name->SetShowError(true);
        // A page that gives the engineer's name hides the entry; without the name it shows, with its fault.
        if (isEngineer)
            name->SetIsVisible(true);
        co_return;
    }
    const char* const role = isEngineer ? "engineer" : "customer";
    Log::LogDebug("Signature edit {}: the pad opens for the {}", Id(), role);
    Service::EditService->NotifyLeftFocusObsolete();
    const auto pad = Service::ComponentProvider->ResolveInstance<ISignaturePadProvider>();
    const std::optional<Signature> signature =
        co_await pad->GetSignatureAsync({}, name->Name().Current(), signer->LegalNotice(), true);
    // A cancelled or empty result leaves the signature shown so far as it is.
    if (!signature || signature->ImageDataUrl.isNull() || signature->WasCancelled)
        co_return;
    QString image = signature->ImageDataUrl;
    try {
        // The assignment happens only when the reduction succeeds, so after a throw the variable
        // still holds the drawing.
        image = co_await SignatureEditUtils::ResizeAsync(image,
                                                         Service::ComponentProvider->ResolveInstance<IImageService>());
    } catch (...) {
        // The signature as drawn is kept: it is larger, but nothing the user did is lost.
        Log::LogErrorException(std::current_exception(), u"The signature could not be reduced."_s);
    }
    signer->Capture(image);
    Log::LogDebug("Signature edit {}: the {} signed", Id(), role);
}

} // namespace Korvid
