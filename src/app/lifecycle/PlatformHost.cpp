/*
 * Passes each request of the platform services on to whoever can meet it: notices and the share
 * dialog go to the view services, redirects to the authentication manager, files to the portal's
 * picker and sharing, and names of external apps to telemetry.
 */
#include "app/lifecycle/PlatformHost.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "navigation/IViewServices.h"
#include "ui/dialogs/selection/ShareDialog.h"

namespace Korvid {

void PlatformHost::ShowSnackbar(const QString& text) {
    Service::ViewServices->ShowSnackbar(text);
}

Task<std::optional<QUrl>> PlatformHost::PickFileAsync(FilePickerOptions options) {
    return filePicker_.PickFileAsync(std::move(options), u"Tambrel"_s);
}

Task<std::optional<QUrl>> PlatformHost::CreateSafeAuthenticatedRedirectUrlAsync(QString url) {
    return authentication_->CreateSafeAuthenticatedRedirectUrlAsync(std::move(url));
}

void PlatformHost::TrackExternalApp(const QString& name) {
    // Telemetry is optional here: while none is set, the name is dropped silently.
    if (Service::Telemetry.IsSet())
        Service::Telemetry->TrackExternalApp(name);
}

Task<std::optional<ShareTarget>> PlatformHost::ChooseShareTargetAsync(QString title) {
    // A coroutine, since the dialog's answer has to be turned into a target after the wait.
    co_return ShareDialog::TargetOf(co_await Service::ViewServices->ShowSelectionDialogAsync(
        std::move(title), ShareDialog::Message(), ShareDialog::Options()));
}

Task<> PlatformHost::ShareFileAsync(ShareTarget target, QString path, QString title) {
    return sharing_.ShareAsync(target, std::move(path), std::move(title));
}

} // namespace Korvid
