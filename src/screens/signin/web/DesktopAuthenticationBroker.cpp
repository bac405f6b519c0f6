#include "screens/signin/web/DesktopAuthenticationBroker.h"

#include "auth/login/AuthenticationManagerUtils.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/desktop/ISystemBrowser.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/http/LoopbackRedirectReceiver.h"
#include "screens/signin/web/SilentSignIn.h"

#include <QUrlQuery>

namespace Korvid {
namespace {

/// What the desktop's browser shows once the sign-in has come back. The text is in the application's language, and the
/// page follows the desktop's light or dark scheme.
QByteArray ReturnPage() {
    static constexpr char Frame[] = R"html(<!DOCTYPE html>
<html lang="%1">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light dark">
<link rel="icon" href="data:,">
<title>Tambrel</title>
<style>
body { margin: 0; min-height: 100vh; display: grid; place-items: center; padding: 24px; box-sizing: border-box;
       font: 17px/1.5 Inter, system-ui, sans-serif; background: Canvas; color: CanvasText; }
main { max-width: 30em; text-align: center; }
h1 { font-size: 22px; font-weight: 600; margin: 0 0 8px; }
</style>
<main><h1>Tambrel</h1><p>%2</p></main>
</html>
)html";
    return QString::fromLatin1(Frame)
        .arg(Texts::Language().LanguageCode().toHtmlEscaped(),
             Texts::General(u"SignInReturnToApplication"_s).toHtmlEscaped())
        .toUtf8();
}

/// Clears the running flag however the sign-in ends.
struct RunningSignIn {
    explicit RunningSignIn(bool& running) : running_(running) {
        if (running_)
            throw InvalidOperationException(u"A sign-in runs already."_s);
        running_ = true;
    }
    ~RunningSignIn() { running_ = false; }
    bool& running_;
};

} // namespace

DesktopAuthenticationBroker::DesktopAuthenticationBroker(std::shared_ptr<ISystemBrowser> browser,
                                                         std::shared_ptr<IHttpClientProvider> http)
    : browser_(std::move(browser)), http_(std::move(http)) {}

QUrl DesktopAuthenticationBroker::CallbackUri() const {
    return QUrl(AuthenticationManagerUtils::OidcClientOptionsRedirectUri);
}

Task<WebAuthenticationResult> DesktopAuthenticationBroker::AuthenticateAsync(WebAuthenticationOptions options,
                                                                             QUrl startUri, CancellationToken token) {
    return AuthenticateAsync(options, std::move(startUri), CallbackUri(), std::move(token));
}

Task<WebAuthenticationResult> DesktopAuthenticationBroker::AuthenticateAsync(WebAuthenticationOptions options,
                                                                             QUrl startUri, QUrl endUri,
                                                                             CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    const bool loopback = LoopbackRedirectReceiver::IsLoopback(endUri);
    if (!loopback && endUri.scheme() != CallbackUri().scheme())
        throw ArgumentException(u"This desktop hands back a sign-in only at a '"_s + CallbackUri().scheme() +
                                u":' address or at an http address on this machine with its port, such as "
                                "http://127.0.0.1:8400/callback, not at "_s +
                                endUri.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment) +
                                u"."_s);
    if (!loopback && options.testFlag(WebAuthenticationOption::UseHttpPost))
        throw ArgumentException(u"A form post needs an end address on this machine, such as "
                                "http://127.0.0.1:8400/callback."_s);
    const RunningSignIn running(running_);
    try {
        if (options.testFlag(WebAuthenticationOption::SilentMode))
            co_return co_await SilentSignIn(http_->GetHttpClient()).RunAsync(startUri, endUri, token);
        const QString response = loopback ? co_await LoopbackAsync(startUri, endUri, token)
                                          : co_await HandedBackAsync(startUri, endUri, token);
        co_return WebAuthenticationResult{WebAuthenticationStatus::Success, response};
    } catch (const OperationCanceledException&) {
        if (!token.IsCancellationRequested())
            throw;
    }
    co_return WebAuthenticationResult{WebAuthenticationStatus::UserCancel};
}

Task<QString> DesktopAuthenticationBroker::LoopbackAsync(QUrl startUri, QUrl endUri, CancellationToken token) {
    // Only the answer to this request ends the wait: any program of the machine can reach the port.
    const LoopbackRedirectReceiver receiver(endUri, ReturnPage(),
                                            QUrlQuery(startUri).queryItemValue(u"state"_s, QUrl::FullyDecoded));
    co_await browser_->OpenAsync(startUri);
    co_return co_await receiver.ReceivedAsync(token);
}

Task<QString> DesktopAuthenticationBroker::HandedBackAsync(QUrl startUri, QUrl endUri, CancellationToken token) {
    const TaskCompletionSource<QString> redirect;
    waiting_ = Waiting{.EndUri = endUri, .Redirect = redirect};
    std::exception_ptr failure;
    QString response;
    try {
        co_await browser_->OpenAsync(startUri);
        response = co_await WithCancellation(redirect.GetTask(), token);
    } catch (...) {
        failure = std::current_exception();
    }
    waiting_.reset();
    if (failure)
        std::rethrow_exception(failure);
    co_return response;
}

void DesktopAuthenticationBroker::SetCallbackResult(BrowserResult result) {
    thread_.Check();
    if (!waiting_ || QUrl(result.Response).scheme() != waiting_->EndUri.scheme())
        return;
    if (!waiting_->Redirect.TrySetResult(result.Response))
        throw InvalidOperationException(u"The sign-in has its result already."_s);
}

} // namespace Korvid
