#pragma once

#include "screens/signin/web/CheckedBrowser.h"

namespace Korvid {

class WebAuthenticationPageProvider;

/// Signs the user in on a page inside the application. Belongs to the UI thread.
class WaBrowser final : public CheckedBrowser {
public:
    explicit WaBrowser(std::shared_ptr<WebAuthenticationPageProvider> pages);

protected:
    /// A hidden sign-in shows its page all the same: the page cannot sign in unseen.
    Task<BrowserResult> CoreAsync(BrowserOptions options, bool silent, CancellationToken token) override;

private:
    const std::shared_ptr<WebAuthenticationPageProvider> pages_;
};

} // namespace Korvid
