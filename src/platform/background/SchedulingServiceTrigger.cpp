#include "platform/background/SchedulingServiceTrigger.h"

#include "foundation/lifecycle/IScheduleServiceTask.h"

namespace Korvid {

Task<> SchedulingServiceTrigger::RunAsync(CancellationToken token) {
    thread_.Check();
    co_await scheduleServiceTask_->RunInSuspendedModeAsync(std::move(token));
}

} // namespace Korvid
