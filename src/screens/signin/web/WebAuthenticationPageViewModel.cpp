/*
 * Shows the sign-in page and waits on result_, which the redirect, SetResult and the popup's
 * closing compete to complete. GetCurrentCallbackResultAsync awaits that one result and then
 * closes the popup if it is still open.
 */
#include "screens/signin/web/WebAuthenticationPageViewModel.h"

#include "foundation/logging/Log.h"
#include "platform/desktop/ISystemBrowser.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WebAuthenticationPageViewModel, "Tambrel.Screens", "WebAuthenticationPageView");

namespace {

/// An address of the sign-in as the log may have it: its query and fragment carry codes, states and tokens.
QString ForLog(const QUrl& uri) {
    return uri.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

WebAuthenticationPageViewModel::WebAuthenticationPageViewModel(QUrl startUri, QUrl endUri,
                                                               std::shared_ptr<ISystemBrowser> systemBrowser)
    : endUri_(std::move(endUri)), systemBrowser_(std::move(systemBrowser)) {
    SetUri(std::move(startUri));
    // TrySetResult, because closing also follows a sign-in that has its result already; the cancel
    // then changes nothing.
    closing_ = OnClosing.Subscribe([this] { result_.TrySetResult({.ResultType = BrowserResultType::UserCancel}); });
}

bool WebAuthenticationPageViewModel::ShouldOverrideUrlLoadingImpl(const QUrl& uri) {
    if (uri.scheme() == endUri_.scheme()) {
        // A further redirect in this scheme is still kept from loading, but the first result
        // stays.
        result_.TrySetResult({.ResultType = BrowserResultType::Success, .Response = uri.toString(QUrl::FullyEncoded)});
        return true;
    }
    Log::LogInfo("ShouldOverrideUrlLoading is called with {}", ForLog(uri));
    return false;
}

Task<BrowserResult> WebAuthenticationPageViewModel::GetCurrentCallbackResultAsync() {
    // Keeps the view model alive across the awaits, even if the caller lets go of it.
    const auto self = Shared(this);
    co_await ShowAsync();
    BrowserResult result = co_await result_.GetTask();
    // A popup that the user closed is no longer shown and must not be closed again.
    if (IsShown())
        co_await CloseAsync();
    co_return result;
}

void WebAuthenticationPageViewModel::SetResult(BrowserResult result) {
    result_.SetResult(std::move(result));
}

Task<> WebAuthenticationPageViewModel::OpenInExternalBrowserAsync() {
    // The address the page has reached by now, which need not be the start address. Only the log
    // gets it shortened; the system browser needs the query.
    const QUrl uri = Uri();
    Log::LogInfo("Open in system preferred browser, Uri: {}", ForLog(uri));
    co_await systemBrowser_->OpenAsync(uri);
}

} // namespace Korvid
