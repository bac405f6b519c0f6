/*
 * Runs a callback on the pool once a delay has passed, unless the returned source is cancelled
 * first.
 */
#include "foundation/time/SchedulerService.h"

#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

CancellationSource SchedulerService::SetTimeout(TimeSpan delay, UniqueFunction<void()> callback) {
    const CancellationSource timer;
    Delay(delay.ToChrono(), timer.Token())
        .OnCompleted([timer, callback = std::move(callback)](const std::exception_ptr& withdrawn) mutable {
            if (withdrawn)
                return;
            Executor::Pool()->Post([timer, callback = std::move(callback)] {
                // Asked again here because the caller may cancel after the delay has ended but
                // before the pool gets to this work.
                if (!timer.IsCancellationRequested())
                    callback();
            });
        });
    return timer;
}

} // namespace Korvid
