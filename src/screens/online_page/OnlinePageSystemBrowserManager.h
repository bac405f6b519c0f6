#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "screens/online_page/IOnlinePageSystemBrowserManager.h"

#include <memory>

namespace Korvid {

class IAuthenticationManager;
class INavigationManager;
class ISystemBrowser;

/// Opens online pages in the desktop's browser: an absolute address as it is, a page of the backend only through the
/// sign-in's one-time redirect, so that the browser is signed in and no token travels in the address. One for the
/// application; UI thread.
class OnlinePageSystemBrowserManager final : public IOnlinePageSystemBrowserManager {
public:
    OnlinePageSystemBrowserManager(std::shared_ptr<IAuthenticationManager> authentication,
                                   std::shared_ptr<ISystemBrowser> browser,
                                   std::shared_ptr<INavigationManager> navigation)
        : authentication_(std::move(authentication)),
          browser_(std::move(browser)),
          navigation_(std::move(navigation)) {}

    Task<> OpenAsync(OnlinePageUri uri) override;

private:
    Task<bool> OpenInBrowserAsync(OnlinePageUri uri);

    const std::shared_ptr<IAuthenticationManager> authentication_;
    const std::shared_ptr<ISystemBrowser> browser_;
    // Weak: the navigation keeps the page provider that keeps this.
    const std::weak_ptr<INavigationManager> navigation_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
