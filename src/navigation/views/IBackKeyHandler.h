#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// What the shell does with the back key before the stack of pages goes back. UI thread.
class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;

    /// Offers the key to an open popup, else to the current page; true when one of them handled it.
    virtual bool HandleBackButtonPress() = 0;
    /// Asks the front-most page's close guard; false keeps the page.
    virtual Task<bool> MayLeaveCurrentViewAsync() = 0;
};

} // namespace Korvid
