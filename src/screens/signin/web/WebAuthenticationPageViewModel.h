#pragma once

#include "auth/browser/IAuthenticationBrowser.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/theme/overlays/PopupViewModel.h"

#include <QUrl>

namespace Korvid {

class ISystemBrowser;

/// The identity provider's sign-in page in a popup, which waits for the redirect to the end address. Its result is
/// whatever comes first: that redirect, one handed over by `SetResult`, or the popup's close, which is a user cancel.
/// Belongs to the UI thread.
class WebAuthenticationPageViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Starts as the start address; the page's web view writes back where it went.
    STORED_PROPERTY(QUrl, Uri)
    COMMAND(Close, CloseAsync())
    /// Leaves the page open.
    COMMAND(OpenInExternalBrowser, OpenInExternalBrowserAsync())

public:
    WebAuthenticationPageViewModel(QUrl startUri, QUrl endUri, std::shared_ptr<ISystemBrowser> systemBrowser);

    /// True for an address in the end address's scheme, which is then the result and is not loaded.
    VIEW_INVOKABLE(bool, ShouldOverrideUrlLoading, (const QUrl& uri), ShouldOverrideUrlLoadingImpl(uri))
    bool ShouldOverrideUrlLoadingImpl(const QUrl& uri);
    /// Shows the page, and closes it once there is a result.
    Task<BrowserResult> GetCurrentCallbackResultAsync();
    /// Throws InvalidOperationException when there is a result already, which stays.
    void SetResult(BrowserResult result);

private:
    Task<> OpenInExternalBrowserAsync();

    const QUrl endUri_;
    const std::shared_ptr<ISystemBrowser> systemBrowser_;
    const TaskCompletionSource<BrowserResult> result_;
    Subscription closing_;
};

} // namespace Korvid
