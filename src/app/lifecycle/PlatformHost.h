#pragma once

#include "platform/desktop/IPlatformHost.h"
#include "platform/desktop/PortalFilePicker.h"

namespace Korvid {

/// What the platform services ask of the views: the file dialog, and notices for the user. UI thread.
class PlatformHost final : public IPlatformHost {
public:
    void ShowSnackbar(const QString& text) override;
    /// The desktop's own dialog.
    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options) override;
    /// Fails: without a sign-in there is no session to hand to the browser.
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString url) override;
    /// Reported to the usage statistics.
    void TrackExternalApp(const QString& name) override;

private:
    PortalFilePicker filePicker_;
};

} // namespace Korvid
