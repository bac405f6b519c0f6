#pragma once

#include "auth/browser/IAuthenticationBrowser.h"

namespace Korvid {

/// A sign-in that may wait for the identity provider's redirect through the desktop: the sign-in page, or the broker
/// of the desktop's browser. Start-up connects them to the sign-in. Belongs to the UI thread.
class ISignInRedirectReceiver {
public:
    virtual ~ISignInRedirectReceiver() = default;

    /// Completes the waiting sign-in's result; ignored while none waits. Throws for one that has its result.
    virtual void SetCallbackResult(BrowserResult result) = 0;
};

} // namespace Korvid
