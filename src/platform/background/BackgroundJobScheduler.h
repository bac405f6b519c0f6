#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/background/IBackgroundJobScheduler.h"

namespace Korvid {

class IConnectivity;
class ISystemBackgroundTrigger;

/// Fires the background trigger every 15 minutes while the user is away from the application and the Internet can be
/// reached. The system's trigger starts the application for it also while it is not running; where the system has
/// none, the trigger is a timer of this process. UI thread.
class BackgroundJobScheduler final : public IBackgroundJobScheduler, public LifetimeBound {
public:
    static constexpr auto BackgroundTaskName = "BackgroundTask";
    static constexpr std::chrono::minutes FreshnessTime{15};

    /// Without `connectivity` the Internet counts as available; without `system` the trigger stays in the process.
    explicit BackgroundJobScheduler(std::shared_ptr<IScheduleServiceTrigger> schedulingService,
                                    std::shared_ptr<IConnectivity> connectivity = nullptr,
                                    std::shared_ptr<ISystemBackgroundTrigger> system = nullptr);
    ~BackgroundJobScheduler() override;

    Task<> RegisterAsync() override;
    Task<> UnregisterAsync() override;
    std::shared_ptr<BackgroundActivation> Fire() override;
    void RunAsync(std::shared_ptr<BackgroundActivation> activation) override;

    void SetUserPresent(bool isPresent) override {
        thread_.Check();
        isUserPresent_ = isPresent;
    }

private:
    /// Stops the timer of the process and the run in progress.
    void Unregister();
    enum class SystemRegistration { Taken, Denied, Unavailable };
    /// Where the system cannot take the trigger, it stays in the process; where the system denies it, there is none.
    Task<SystemRegistration> TryRegisterWithTheSystemAsync();
    Task<> TriggerLoopAsync(CancellationToken token);
    Task<> RunJobAsync(std::shared_ptr<BackgroundActivation> activation);
    bool ConditionsHold() const;

    const std::shared_ptr<IScheduleServiceTrigger> schedulingService_;
    const std::shared_ptr<IConnectivity> connectivity_;
    const std::shared_ptr<ISystemBackgroundTrigger> system_;
    /// Registrations and their withdrawal, one after the other. Shared, so that a turn ends well after this object.
    const std::shared_ptr<AsyncMutex> registering_ = std::make_shared<AsyncMutex>();
    std::optional<CancellationSource> registration_;
    std::shared_ptr<BackgroundActivation> running_;
    bool isUserPresent_ = true;
    const ThreadAffinity thread_;
};

} // namespace Korvid
