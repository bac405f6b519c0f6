/*
 * OpenAsync hands the task of OpenInBrowserAsync, together with the weak navigation, to
 * BrowserHandOver, so errors are not handled here; the task's result tells whether an address was
 * passed to the browser.
 */
#include "screens/online_page/OnlinePageSystemBrowserManager.h"

#include "auth/facades/IAuthenticationManager.h"
#include "platform/desktop/ISystemBrowser.h"
#include "screens/online_page/BrowserHandOver.h"

namespace Korvid {

Task<> OnlinePageSystemBrowserManager::OpenAsync(OnlinePageUri uri) {
    thread_.Check();
    return BrowserHandOver::OpenOrShowErrorAsync(navigation_, OpenInBrowserAsync(std::move(uri)));
}

Task<bool> OnlinePageSystemBrowserManager::OpenInBrowserAsync(OnlinePageUri uri) {
    if (uri.IsAbsolute()) {
        co_await browser_->OpenAsync(uri.Uri());
        co_return true;
    }
    // Fully encoded, spaces and non-ASCII characters travel as percent sequences.
    const std::optional<QUrl> redirect =
        co_await authentication_->CreateSafeAuthenticatedRedirectUrlAsync(uri.Uri().toString(QUrl::FullyEncoded));
    if (!redirect)
        co_return false;
    co_await browser_->OpenAsync(*redirect);
    co_return true;
}

} // namespace Korvid
