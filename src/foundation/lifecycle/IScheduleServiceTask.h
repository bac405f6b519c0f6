#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// The work that the background trigger starts while the application is paused. UI thread.
class IScheduleServiceTask {
public:
    virtual ~IScheduleServiceTask() = default;

    /// Whether all of it was done. Never fails.
    virtual Task<bool> RunInSuspendedModeAsync(CancellationToken token) = 0;
};

} // namespace Korvid
