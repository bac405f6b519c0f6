#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// One run of the background trigger. The trigger cancels it when it is withdrawn. UI thread.
class BackgroundActivation {
public:
    CancellationToken Token() const { return cancellation_.Token(); }
    void Cancel() const { cancellation_.Cancel(); }

    bool IsCompleted() const { return isCompleted_; }
    /// The run has ended, whatever its outcome.
    void Complete() {
        isCompleted_ = true;
        Completed.Raise();
    }

    Event<> Completed;

private:
    CancellationSource cancellation_;
    bool isCompleted_ = false;
};

/// The recurring trigger of the background synchronization. UI thread.
class IBackgroundJobScheduler {
public:
    virtual ~IBackgroundJobScheduler() = default;

    /// Replaces an earlier registration of the trigger, with the system where it can start the application, else in
    /// this process; where the system denies the background, there is none. Never fails: failures are logged.
    virtual Task<> RegisterAsync() = 0;
    /// Withdraws the registration, such as at a logout, and cancels a run in progress. Never fails: failures are
    /// logged.
    virtual Task<> UnregisterAsync() = 0;
    /// The trigger has fired, in this process or in a start of the application for a background run: raises
    /// `Activated` when the user is away, the Internet can be reached and no run goes on. The activation, or null.
    virtual std::shared_ptr<BackgroundActivation> Fire() = 0;
    /// Runs the scheduled work for an activation and completes the activation when it has ended. Does not wait.
    virtual void RunAsync(std::shared_ptr<BackgroundActivation> activation) = 0;
    /// Whether the user is working with the application, such as while its window is active. The trigger waits while
    /// they are.
    virtual void SetUserPresent(bool isPresent) = 0;

    /// The trigger has fired: the application is to run in the background. Its handler ends in `RunAsync`.
    Event<std::shared_ptr<BackgroundActivation>> Activated;
};

/// Starts the scheduled work. UI thread.
class IScheduleServiceTrigger {
public:
    virtual ~IScheduleServiceTrigger() = default;

    virtual Task<> RunAsync(CancellationToken token) = 0;
};

} // namespace Korvid
