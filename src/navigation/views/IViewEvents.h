#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// Tells a view when it comes into sight and leaves it. UI thread.
class IViewEvents {
public:
    virtual ~IViewEvents() = default;

    virtual void NotifyGetVisible() = 0;
    /// Ends once the view has done what it does on leaving sight: covered by another (`isClose` false) or closed for
    /// good (`isClose` true).
    virtual Task<> NotifyGetHiddenAsync(bool isClose) = 0;
};

} // namespace Korvid
