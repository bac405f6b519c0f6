#pragma once

#include "auth/browser/IAuthenticationBrowser.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// What every sign-in browser does around its own work: it refuses options without start or end address, turns each
/// failure of that work into a result of kind UnknownError, and reports a hidden sign-in that does not succeed as
/// timed out. Belongs to the UI thread.
class CheckedBrowser : public IAuthenticationBrowser {
public:
    /// Throws ArgumentException for options without start address, then for those without end address.
    Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) final;

protected:
    /// The browser's own work; `silent` for a hidden sign-in.
    virtual Task<BrowserResult> CoreAsync(BrowserOptions options, bool silent, CancellationToken token) = 0;

private:
    Task<BrowserResult> GuardedCoreAsync(BrowserOptions options, CancellationToken token);
    const ThreadAffinity thread_;
};

} // namespace Korvid
