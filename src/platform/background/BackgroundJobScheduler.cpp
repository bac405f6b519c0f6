#include "platform/background/BackgroundJobScheduler.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "platform/background/ISystemBackgroundTrigger.h"
#include "platform/connectivity/IConnectivity.h"

#include <QDateTime>

namespace Korvid {

BackgroundJobScheduler::BackgroundJobScheduler(std::shared_ptr<IScheduleServiceTrigger> schedulingService,
                                               std::shared_ptr<IConnectivity> connectivity,
                                               std::shared_ptr<ISystemBackgroundTrigger> system)
    : schedulingService_(std::move(schedulingService)),
      connectivity_(std::move(connectivity)),
      system_(std::move(system)) {}

BackgroundJobScheduler::~BackgroundJobScheduler() {
    Unregister();
}

Task<> BackgroundJobScheduler::RegisterAsync() {
    thread_.Check();
    const std::shared_ptr<AsyncMutex> registering = registering_;
    const AsyncLockGuard turn = co_await registering->LockAsync();
    Unregister();
    if (co_await TryRegisterWithTheSystemAsync() != SystemRegistration::Unavailable)
        co_return;
    try {
        registration_.emplace();
        Detach(TriggerLoopAsync(registration_->Token()));
        Log::LogInfo("Registered the background task '{}' every {} minutes", BackgroundTaskName, FreshnessTime.count());
    } catch (...) {
        Log::LogErrorException(std::current_exception());
    }
}

Task<BackgroundJobScheduler::SystemRegistration> BackgroundJobScheduler::TryRegisterWithTheSystemAsync() {
    if (!system_)
        co_return SystemRegistration::Unavailable;
    try {
        co_await system_->RegisterAsync(FreshnessTime);
        Log::LogInfo("Registered the background task '{}' with the system every {} minutes", BackgroundTaskName,
                     FreshnessTime.count());
        co_return SystemRegistration::Taken;
    } catch (const BackgroundAccessDeniedException& denied) {
        // The user's choice: the application then synchronizes only while the user works with it.
        Log::LogWarn("Background access denied. Status: {}", denied.Status());
        co_return SystemRegistration::Denied;
    } catch (const NotSupportedException& unsupported) {
        Log::LogInfo("{} The background task runs only while the application does.", unsupported.Message());
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               u"The system did not take the background task, which runs only while the application "
                               u"does."_s);
    }
    co_return SystemRegistration::Unavailable;
}

Task<> BackgroundJobScheduler::UnregisterAsync() {
    thread_.Check();
    const std::shared_ptr<AsyncMutex> registering = registering_;
    const AsyncLockGuard turn = co_await registering->LockAsync();
    Unregister();
    if (!system_)
        co_return;
    try {
        co_await system_->UnregisterAsync();
        Log::LogInfo("Unregistered the background task '{}' from the system", BackgroundTaskName);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The background task could not be unregistered."_s);
    }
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
        Fire();
    }
}

std::shared_ptr<BackgroundActivation> BackgroundJobScheduler::Fire() {
    thread_.Check();
    if (!ConditionsHold()) {
        Log::LogInfo("The background task waits: the user is there or the Internet cannot be reached");
        return nullptr;
    }
    if (running_ && !running_->IsCompleted()) {
        Log::LogInfo("The background task is still running");
        return nullptr;
    }
    running_ = std::make_shared<BackgroundActivation>();
    const std::shared_ptr<BackgroundActivation> activation = running_;
    Activated.Raise(activation);
    return activation;
}

bool BackgroundJobScheduler::ConditionsHold() const {
    return !isUserPresent_ && (!connectivity_ || connectivity_->NetworkAccess() == NetworkAccess::Internet);
}

void BackgroundJobScheduler::RunAsync(std::shared_ptr<BackgroundActivation> activation) {
    thread_.Check();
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
