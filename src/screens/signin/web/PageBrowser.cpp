/*
 * Checks the options, lets the page provider run the sign-in and shapes what comes back.
 * InvokeAsync throws for a missing address before it asks for a page; RunAsync then turns whatever
 * the provider throws into an UnknownError result.
 */
#include "screens/signin/web/PageBrowser.h"

#include "framework/errors/Exception.h"
#include "screens/signin/web/WebAuthenticationPageProvider.h"

namespace Korvid {

PageBrowser::PageBrowser(std::shared_ptr<WebAuthenticationPageProvider> pages) : pages_(std::move(pages)) {}

Task<BrowserResult> PageBrowser::InvokeAsync(BrowserOptions options, CancellationToken token) {
    if (options.StartUrl.isEmpty())
        throw ArgumentException(u"Missing StartUrl"_s);
    if (options.EndUrl.isEmpty())
        throw ArgumentException(u"Missing EndUrl"_s);
    BrowserResult result = co_await RunAsync(options, std::move(token));
    // A hidden sign-in reports one kind of failure: a UserCancel or an UnknownError becomes a
    // Timeout, while the Error text stays.
    if (options.IsHidden && result.ResultType != BrowserResultType::Success)
        result.ResultType = BrowserResultType::Timeout;
    co_return result;
}

Task<BrowserResult> PageBrowser::RunAsync(BrowserOptions options, CancellationToken token) {
    try {
        co_return co_await pages_->GetCurrentCallbackResultAsync(options.StartUrl, options.EndUrl, std::move(token));
    } catch (...) {
        co_return BrowserResult{.ResultType = BrowserResultType::UnknownError,
                                .Error = Describe(std::current_exception())};
    }
}

} // namespace Korvid
