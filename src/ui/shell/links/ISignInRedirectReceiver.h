#pragma once

#include "auth/browser/IAuthenticationBrowser.h"

namespace Korvid {

/// The sign-in page that waits for the identity provider's redirect through the desktop. Start-up connects it to the
/// sign-in. Belongs to the UI thread.
class ISignInRedirectReceiver {
public:
    virtual ~ISignInRedirectReceiver() = default;

    /// Completes the waiting page's result; ignored while no page waits. Throws for a page that has its result.
    virtual void SetCallbackResult(BrowserResult result) = 0;
};

} // namespace Korvid
