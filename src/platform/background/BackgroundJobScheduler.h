#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "platform/background/IBackgroundJobScheduler.h"

namespace Korvid {

class IConnectivity;

/// Fires the background trigger every 15 minutes while the user is away from the application and the Internet can be
/// reached. A desktop keeps the process running, so the trigger is a timer of the process itself. UI thread.
class BackgroundJobScheduler final : public IBackgroundJobScheduler, public LifetimeBound {
public:
    static constexpr auto BackgroundTaskName = "BackgroundTask";
    static constexpr std::chrono::minutes FreshnessTime{15};

    /// Without `connectivity` the Internet counts as available.
    explicit BackgroundJobScheduler(std::shared_ptr<IScheduleServiceTrigger> schedulingService,
                                    std::shared_ptr<IConnectivity> connectivity = nullptr);
    ~BackgroundJobScheduler() override;

    Task<> RegisterAsync() override;
    void RunAsync(std::shared_ptr<BackgroundActivation> activation) override;

    void SetUserPresent(bool isPresent) override { isUserPresent_ = isPresent; }

private:
    void Unregister();
    Task<> TriggerLoopAsync(CancellationToken token);
    Task<> RunJobAsync(std::shared_ptr<BackgroundActivation> activation);
    bool ConditionsHold() const;

    const std::shared_ptr<IScheduleServiceTrigger> schedulingService_;
    const std::shared_ptr<IConnectivity> connectivity_;
    std::optional<CancellationSource> registration_;
    std::shared_ptr<BackgroundActivation> running_;
    bool isUserPresent_ = true;
};

} // namespace Korvid
