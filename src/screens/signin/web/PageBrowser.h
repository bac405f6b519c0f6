#pragma once

#include "auth/browser/IAuthenticationBrowser.h"

namespace Korvid {

class WebAuthenticationPageProvider;

/// Signs the user in on a page inside the application. Belongs to the UI thread.
class PageBrowser final : public IAuthenticationBrowser {
public:
    explicit PageBrowser(std::shared_ptr<WebAuthenticationPageProvider> pages);

    /// Throws ArgumentException for options without start or end address; every later failure is a result of kind
    /// UnknownError. A hidden sign-in that does not succeed has timed out.
    Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) override;

private:
    Task<BrowserResult> RunAsync(BrowserOptions options, CancellationToken token);

    const std::shared_ptr<WebAuthenticationPageProvider> pages_;
};

} // namespace Korvid
