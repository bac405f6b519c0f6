#pragma once

#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformHost.h"

#include <QStringList>

namespace Korvid {

/// The platform services' host of a test: it writes down each snackbar and, when the view services are set, shows it
/// there as the application's host does. It picks no file, signs nothing in and shares nothing.
class SnackbarHost final : public IPlatformHost {
public:
    void ShowSnackbar(const QString& text) override {
        Snackbars.append(text);
        if (Service::ViewServices.IsSet())
            Service::ViewServices->ShowSnackbar(text);
    }
    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions) override { co_return std::nullopt; }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString) override { co_return std::nullopt; }
    void TrackExternalApp(const QString&) override {}
    Task<std::optional<ShareTarget>> ChooseShareTargetAsync(QString) override { co_return std::nullopt; }
    Task<> ShareFileAsync(ShareTarget, QString, QString) override { co_return; }

    QStringList Snackbars;
};

} // namespace Korvid
