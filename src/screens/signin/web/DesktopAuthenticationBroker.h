#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "screens/signin/web/IWebAuthenticationBroker.h"
#include "ui/shell/links/ISignInRedirectReceiver.h"

#include <optional>

namespace Korvid {

class ISystemBrowser;
class IHttpClientProvider;

/// The web-authentication broker of this desktop. The desktop's browser shows the sign-in, which ends either at an
/// address in the sign-in's own scheme, which the desktop hands back to the running application and start-up passes
/// on as for the sign-in page, or at a loopback address that the broker listens on while the sign-in runs; a form
/// post needs the latter, as no browser posts to another scheme. A silent sign-in shows nothing: it follows the
/// identity provider's answers with the application's cookies. The desktop's browser answers the network's own
/// sign-in by itself, so UseCorporateNetwork changes nothing here.
///
/// Made with make_shared: a running sign-in keeps it alive. One sign-in at a time; a cancelled one ends as UserCancel,
/// and the browser's page stays where it is. Belongs to the UI thread.
class DesktopAuthenticationBroker final : public IWebAuthenticationBroker,
                                          public ISignInRedirectReceiver,
                                          public std::enable_shared_from_this<DesktopAuthenticationBroker> {
public:
    DesktopAuthenticationBroker(std::shared_ptr<ISystemBrowser> browser, std::shared_ptr<IHttpClientProvider> http);

    /// "tambrelauth://callback".
    QUrl CallbackUri() const override;
    Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri,
                                                    CancellationToken token) override;
    /// Throws ArgumentException for an end address that this machine cannot receive, and InvalidOperationException
    /// while another sign-in runs.
    Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri, QUrl endUri,
                                                    CancellationToken token) override;

    /// A redirect in the scheme of the waiting sign-in's end address ends it; others are ignored.
    void SetCallbackResult(BrowserResult result) override;

private:
    struct Waiting {
        QUrl EndUri;
        TaskCompletionSource<QString> Redirect;
    };

    Task<QString> LoopbackAsync(QUrl startUri, QUrl endUri, CancellationToken token);
    Task<QString> HandedBackAsync(QUrl startUri, QUrl endUri, CancellationToken token);

    const ThreadAffinity thread_;
    const std::shared_ptr<ISystemBrowser> browser_;
    const std::shared_ptr<IHttpClientProvider> http_;
    std::optional<Waiting> waiting_;
    bool running_ = false;
};

} // namespace Korvid
