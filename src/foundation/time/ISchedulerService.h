#pragma once

#include "foundation/values/TimeSpan.h"
#include "framework/tasks/Cancellation.h"

namespace Korvid {

/// One-shot timers for code that is no coroutine; a coroutine awaits `Delay`. Any thread.
class ISchedulerService {
public:
    virtual ~ISchedulerService() = default;

    /// Calls `callback` once, on the pool, unless the result is cancelled first. Dropping the result cancels nothing.
    virtual CancellationSource SetTimeout(TimeSpan delay, UniqueFunction<void()> callback) = 0;
};

} // namespace Korvid
