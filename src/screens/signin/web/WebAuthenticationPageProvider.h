#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/shell/links/ISignInRedirectReceiver.h"

#include <QUrl>

namespace Korvid {

class ISystemBrowser;
class WebAuthenticationPageViewModel;

/// Opens the sign-in page, one at a time, and hands it a redirect that reaches the application through the desktop.
/// There is one for the application. Belongs to the UI thread.
class WebAuthenticationPageProvider final : public ISignInRedirectReceiver {
public:
    explicit WebAuthenticationPageProvider(std::shared_ptr<ISystemBrowser> systemBrowser);

    /// Ends with the page's result, once the page has closed. A cancelled token closes the page, as the user may.
    Task<BrowserResult> GetCurrentCallbackResultAsync(QUrl startUri, QUrl endUri, CancellationToken token);
    void SetCallbackResult(BrowserResult result) override;

    /// Null while no page is open.
    std::shared_ptr<WebAuthenticationPageViewModel> CurrentPage() const {
        thread_.Check();
        return page_;
    }

private:
    const std::shared_ptr<ISystemBrowser> systemBrowser_;
    std::shared_ptr<WebAuthenticationPageViewModel> page_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
