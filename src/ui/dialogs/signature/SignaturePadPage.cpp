/*
 * Owns the strokes of one signature dialog and ties them to the prompt and to the view-model's
 * buttons. The first stroke hides the prompt and enables the buttons, and Clear reverses both.
 * Showing and closing go through the navigation helper, while GetDataAsync renders the strokes on
 * demand.
 */
#include "ui/dialogs/signature/SignaturePadPage.h"

#include "foundation/services/Service.h"
#include "navigation/signature/SignatureDataUrl.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(SignaturePadPage, "Tambrel.Dialogs", "SignaturePadView");

SignaturePadPage::SignaturePadPage(SignatureInk ink) : ink_(ink) {
    QObject::connect(&strokes_, &SignatureStrokes::strokeStarted, this, [this] { OnStrokeStarted(); });
}

Task<> SignaturePadPage::ShowDialogAsync(Orientation orientation) {
    // Holds the page for as long as the modal is open.
    const auto self = Shared(this);
    co_await Service::NavigationHelper->PushModalAsync(
        self,
        {.WaitForClose = true, .Animate = true, .Settings = {.LockToOrientation = orientation, .ForceAwake = true}});
}

Task<> SignaturePadPage::CloseDialogAsync() {
    return Service::NavigationHelper->CloseModalAsync(Shared(this));
}

void SignaturePadPage::Clear() {
    strokes_.Clear();
    SetSignHereVisible(true);
    // The model is set after construction, so the page has to work without one.
    if (Model())
        Model()->SetButtonsActive(false);
}

Task<QString> SignaturePadPage::GetDataAsync() {
    const QByteArray png = strokes_.RenderPng(ink_.StrokeWidth, ink_.Margin);
    // A null PNG becomes a null string, by which SendAsync tells that there is no drawing to hand
    // over.
    co_return png.isNull() ? QString() : SignatureDataUrl::FromPng(png);
}

void SignaturePadPage::SetLabels(QString /*caption*/, QString name, QString legalNotice) {
    SetName(std::move(name));
    SetLegalNotice(std::move(legalNotice));
}

bool SignaturePadPage::HandleBackButton() {
    // Goes through the model so that its refusal to close during acceptance holds here too; the
    // press is still answered as handled.
    Detach(Model() ? Model()->CloseAsync() : CloseDialogAsync());
    return true;
}

void SignaturePadPage::OnStrokeStarted() {
    SetSignHereVisible(false);
    if (Model())
        Model()->SetButtonsActive(true);
}

} // namespace Korvid
