#pragma once

#include "platform/desktop/IPlatformHost.h"
#include "platform/desktop/PortalFilePicker.h"
#include "platform/desktop/PortalSharing.h"

namespace Korvid {

class IAuthenticationManager;

/// What the platform services ask of the views: the file dialog, the share dialog, and notices for the user. UI
/// thread.
class PlatformHost final : public IPlatformHost {
public:
    explicit PlatformHost(std::shared_ptr<IAuthenticationManager> authentication)
        : authentication_(std::move(authentication)) {}

    void ShowSnackbar(const QString& text) override;
    /// The desktop's own dialog.
    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options) override;
    /// The authentication service's redirect for the signed-in user; nothing without one.
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString url) override;
    /// Reported to the usage statistics.
    void TrackExternalApp(const QString& name) override;
    /// A selection dialog of the application's own, which offers what the desktop portal can do with a file.
    Task<std::optional<ShareTarget>> ChooseShareTargetAsync(QString title) override;
    Task<> ShareFileAsync(ShareTarget target, QString path, QString title) override;

private:
    const std::shared_ptr<IAuthenticationManager> authentication_;
    PortalFilePicker filePicker_;
    PortalSharing sharing_;
};

} // namespace Korvid
