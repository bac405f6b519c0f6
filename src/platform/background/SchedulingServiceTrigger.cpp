#include "platform/background/SchedulingServiceTrigger.h"

#include "foundation/lifecycle/IScheduleServiceTask.h"

namespace Korvid {

Task<> SchedulingServiceTrigger::RunAsync(CancellationToken token) {
    co_await scheduleServiceTask_->RunInSuspendedModeAsync(std::move(token));
}

} // namespace Korvid
