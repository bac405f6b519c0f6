/*
 * Runs a signature dialog from request to result. GetSignatureAsync admits one request at a time,
 * and ShowAsync builds the page and view-model, links them, waits for the dialog to end and reads
 * the outcome from the view-model. A request made while a dialog is open gets nothing, which
 * differs from a Signature marked as cancelled.
 */
#include "ui/dialogs/signature/SignaturePadProvider.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/components/ComponentContainer.h"
#include "ui/dialogs/signature/SignaturePadPage.h"

#include <QScopeGuard>

namespace Korvid {

Task<std::optional<Signature>> SignaturePadProvider::GetSignatureAsync(QString caption, QString signatureLabel,
                                                                       QString legalNotice, bool autoRotate,
                                                                       SignatureAcceptance accept) {
    thread_.Check();
    // Tested and set before the first wait, so two taps in a row cannot both open a dialog.
    if (isDialogOpen_)
        co_return std::nullopt;
    isDialogOpen_ = true;
    const auto self = shared_from_this();
    // Clears the flag on every way out, exceptions included. It is declared after self, so it is
    // destroyed first and the provider still exists when it runs.
    const auto closed = qScopeGuard([this] { isDialogOpen_ = false; });
    co_return co_await ShowAsync(std::move(caption), std::move(signatureLabel), std::move(legalNotice), autoRotate,
                                 std::move(accept));
}

Task<Signature> SignaturePadProvider::ShowAsync(QString caption, QString signatureLabel, QString legalNotice,
                                                bool autoRotate, SignatureAcceptance accept) {
    // The container, and with it the page and view-model, goes once the dialog is over.
    ComponentContainer container(repository_);
    const auto page = container.ResolveInstance<SignaturePadPage>();
    const auto viewModel = container.ResolveInstance<SignaturePadViewModel>();

    const QString fallback = Texts::General(u"SignaturePad_Signature"_s);
    // An empty label and an empty caption each fall back to the same text.
    if (signatureLabel.isEmpty())
        signatureLabel = fallback;
    viewModel->SetAcceptType(SignaturePadAcceptType::Use);
    viewModel->SetAcceptance(std::move(accept));
    viewModel->Caption = caption.isEmpty() ? fallback : caption;
    const bool large = IsLarge();
    viewModel->SetPadStyle(large ? SignaturePadStyle::Large : SignaturePadStyle::Small);
    page->SetLabels(Texts::General(u"SignaturePad_SignHere"_s), signatureLabel, legalNotice);
    page->SetModel(viewModel);
    // The view-model holds the page only weakly, so the two do not keep each other alive.
    viewModel->SetView(page);

    // Landscape is forced only if the caller asks for rotation and the display is not large.
    co_await page->ShowDialogAsync(autoRotate && !large ? Orientation::Landscape : Orientation::None);
    // Done leaves the drawing and no cancel mark, the close button sets the mark, and the back
    // button leaves an empty drawing without it.
    co_return Signature{.ImageDataUrl = viewModel->Signature, .WasCancelled = viewModel->IsCancelled};
}

// Either test is enough: a display of 800 by 1280 has a shorter side of 800 and is large, while
// one of 390 by 844 is large only if the device's own check says so.
bool SignaturePadProvider::IsLarge() {
    const IDeviceConfiguration& device = *Service::DeviceConfiguration.Get();
    // At least 600 units on the shorter side counts as a large display.
    return device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() ||
           std::min(device.GetDisplayHeight(), device.GetDisplayWidth()) >= 600.0;
}

} // namespace Korvid
