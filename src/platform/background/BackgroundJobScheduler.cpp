#include "platform/background/BackgroundJobScheduler.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "platform/connectivity/IConnectivity.h"

#include <QDateTime>

namespace Korvid {

BackgroundJobScheduler::BackgroundJobScheduler(std::shared_ptr<IScheduleServiceTrigger> schedulingService,
                                               std::shared_ptr<IConnectivity> connectivity)
    : schedulingService_(std::move(schedulingService)), connectivity_(std::move(connectivity)) {}

BackgroundJobScheduler::~BackgroundJobScheduler() {
    Unregister();
}

Task<> BackgroundJobScheduler::RegisterAsync() {
    try {
        Unregister();
        registration_.emplace();
        Detach(TriggerLoopAsync(registration_->Token()));
        Log::LogInfo("Registered the background task '{}' every {} minutes", BackgroundTaskName, FreshnessTime.count());
    } catch (...) {
        Log::LogErrorException(std::current_exception());
    }
    co_return;
}

void BackgroundJobScheduler::Unregister() {
    if (registration_)
        std::exchange(registration_, std::nullopt)->Cancel();
    if (running_ && !running_->IsCompleted())
        running_->Cancel();
}

Task<> BackgroundJobScheduler::TriggerLoopAsync(CancellationToken token) {
    for (;;) {
        co_await Delay(FreshnessTime, token);
        if (!ConditionsHold() || (running_ && !running_->IsCompleted()))
            continue;
        running_ = std::make_shared<BackgroundActivation>();
        Activated.Raise(running_);
    }
}

bool BackgroundJobScheduler::ConditionsHold() const {
    return !isUserPresent_ && (!connectivity_ || connectivity_->NetworkAccess() == NetworkAccess::Internet);
}

void BackgroundJobScheduler::RunAsync(std::shared_ptr<BackgroundActivation> activation) {
    Detach(RunJobAsync(std::move(activation)));
}

Task<> BackgroundJobScheduler::RunJobAsync(std::shared_ptr<BackgroundActivation> activation) {
    const CancellationSource run = CancellationSource::Linked({activation->Token()});
    const auto registration = RegisterWithIdentifier(run.Token(), u"BackgroundJobScheduler"_s);
    try {
        co_await schedulingService_->RunAsync(run.Token());
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               u"Exception was thrown in BackgroundTask. It will be logged and ignored"_s);
    }
    activation->Complete();
    Log::LogDebug("Task completed called at: {}", QDateTime::currentDateTime().toString(Qt::ISODate));
}

} // namespace Korvid
