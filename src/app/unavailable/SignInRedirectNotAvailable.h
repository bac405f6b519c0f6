#pragma once

#include "foundation/logging/Log.h"
#include "ui/shell/links/ISignInRedirectReceiver.h"

namespace Korvid {

/// Stands in for the sign-in page until the application has one: no page waits for a redirect, so one that arrives
/// is dropped, with a line in the log that does not show it. UI thread.
class SignInRedirectNotAvailable final : public ISignInRedirectReceiver {
public:
    void SetCallbackResult(BrowserResult) override { Log::LogInfo("No sign-in waits for the redirect: it is dropped"); }
};

} // namespace Korvid
