#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/background/IBackgroundJobScheduler.h"

namespace Korvid {

class IScheduleServiceTask;

/// Hands a run of the trigger to the one component that does the background work. UI thread.
class SchedulingServiceTrigger final : public IScheduleServiceTrigger {
public:
    explicit SchedulingServiceTrigger(std::shared_ptr<IScheduleServiceTask> scheduleServiceTask)
        : scheduleServiceTask_(std::move(scheduleServiceTask)) {}

    Task<> RunAsync(CancellationToken token) override;

private:
    const std::shared_ptr<IScheduleServiceTask> scheduleServiceTask_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
