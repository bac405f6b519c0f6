#pragma once

#include "foundation/uris/OnlinePageUri.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// Hands online pages to the desktop's browser. UI thread.
class IOnlinePageSystemBrowserManager {
public:
    virtual ~IOnlinePageSystemBrowserManager() = default;

    /// A page of the backend goes through the sign-in's redirect, so that the browser arrives signed in. Never fails:
    /// what goes wrong ends on the error page.
    virtual Task<> OpenAsync(OnlinePageUri uri) = 0;
};

} // namespace Korvid
