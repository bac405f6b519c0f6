/*
 * Hands the sign-in straight to the page provider and returns its task as it is, so a failure
 * there reaches the awaiting caller unchanged.
 */
#include "screens/signin/web/WaBrowser.h"

#include "screens/signin/web/WebAuthenticationPageProvider.h"

namespace Korvid {

WaBrowser::WaBrowser(std::shared_ptr<WebAuthenticationPageProvider> pages) : pages_(std::move(pages)) {}

Task<BrowserResult> WaBrowser::CoreAsync(BrowserOptions options, bool, CancellationToken token) {
    return pages_->GetCurrentCallbackResultAsync(options.StartUrl, options.EndUrl, std::move(token));
}

} // namespace Korvid
