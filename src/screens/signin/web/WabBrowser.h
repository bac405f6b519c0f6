#pragma once

#include "screens/signin/web/CheckedBrowser.h"

namespace Korvid {

class IWebAuthenticationBroker;

/// Signs the user in through the web-authentication broker, outside the application. Nothing in the application
/// chooses it: the sign-in uses `WaBrowser`. Belongs to the UI thread.
class WabBrowser final : public CheckedBrowser {
public:
    explicit WabBrowser(std::shared_ptr<IWebAuthenticationBroker> broker, bool useCorporateNetwork = false);

protected:
    Task<BrowserResult> CoreAsync(BrowserOptions options, bool silent, CancellationToken token) override;

private:
    const std::shared_ptr<IWebAuthenticationBroker> broker_;
    const bool useCorporateNetwork_;
};

} // namespace Korvid
