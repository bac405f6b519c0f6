#pragma once

#include "foundation/time/ISchedulerService.h"

namespace Korvid {

/// Timers on top of `Delay`, so that tests move them with all others. Any thread.
class SchedulerService final : public ISchedulerService {
public:
    CancellationSource SetTimeout(TimeSpan delay, UniqueFunction<void()> callback) override;
};

} // namespace Korvid
