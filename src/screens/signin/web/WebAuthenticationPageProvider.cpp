/*
 * Keeps the one open sign-in page and waits for its result. GetCurrentCallbackResultAsync creates
 * the page and holds it in page_ until it has ended; meanwhile SetCallbackResult can hand it a
 * redirect from outside.
 */
#include "screens/signin/web/WebAuthenticationPageProvider.h"

#include "framework/errors/Exception.h"
#include "screens/signin/web/WebAuthenticationPageViewModel.h"

namespace Korvid {

WebAuthenticationPageProvider::WebAuthenticationPageProvider(std::shared_ptr<ISystemBrowser> systemBrowser)
    : systemBrowser_(std::move(systemBrowser)) {}

Task<BrowserResult> WebAuthenticationPageProvider::GetCurrentCallbackResultAsync(QUrl startUri, QUrl endUri,
                                                                                 CancellationToken token) {
    thread_.Check();
    if (page_)
        throw InvalidOperationException(u"A sign-in page is open already."_s);
    // Set before the first await, so that a second call meanwhile is refused. The local copy keeps
    // the page alive while this call waits.
    const auto page = page_ =
        Make<WebAuthenticationPageViewModel>(std::move(startUri), std::move(endUri), systemBrowser_);
    // The weak pointer lets a late cancellation find the page gone and do nothing.
    const CancellationRegistration closeOnCancel = token.RegisterOnCurrentThread([weak = std::weak_ptr(page)] {
        if (const auto open = weak.lock())
            Detach(open->CloseAsync());
    });
    std::exception_ptr failure;
    BrowserResult result;
    try {
        result = co_await page->GetCurrentCallbackResultAsync();
    } catch (...) {
        // Kept until page_ is cleared; otherwise a failed page would block each later sign-in.
        failure = std::current_exception();
    }
    if (page_ == page)
        page_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

void WebAuthenticationPageProvider::SetCallbackResult(BrowserResult result) {
    thread_.Check();
    // A redirect that arrives while no page is open is dropped.
    if (page_)
        page_->SetResult(std::move(result));
}

} // namespace Korvid
