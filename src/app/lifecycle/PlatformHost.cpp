#include "app/lifecycle/PlatformHost.h"

#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"

namespace Korvid {

void PlatformHost::ShowSnackbar(const QString& text) {
    Service::ViewServices->ShowSnackbar(text);
}

Task<std::optional<QUrl>> PlatformHost::PickFileAsync(FilePickerOptions options) {
    return filePicker_.PickFileAsync(std::move(options), u"Tambrel"_s);
}

Task<std::optional<QUrl>> PlatformHost::CreateSafeAuthenticatedRedirectUrlAsync(QString) {
    return Task<std::optional<QUrl>>::FromException(
        std::make_exception_ptr(NotSupportedException(u"Signing the browser in is not available."_s)));
}

void PlatformHost::TrackExternalApp(const QString& name) {
    if (Service::Telemetry.IsSet())
        Service::Telemetry->TrackExternalApp(name);
}

} // namespace Korvid
