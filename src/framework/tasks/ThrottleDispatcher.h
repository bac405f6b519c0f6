#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Timers.h"

#include <functional>

namespace Quillmark {

/// Lets an action through at most once per interval. One that comes sooner waits for the end of the interval, in
/// place of any that waited before it, so the last action of a burst always runs (dropping it left a transfer's
/// progress showing a value long gone); a forced one runs at once, and the one that waited, being older, never does.
/// Belongs to the calling thread, where the actions run; destroying it drops the one that waits.
class ThrottleDispatcher : public LifetimeBound {
public:
    explicit ThrottleDispatcher(std::chrono::milliseconds interval) : interval_(interval) {}

    void Throttle(std::function<void()> action, bool force = false) {
        if (force || TimeToWait() <= std::chrono::milliseconds::zero()) {
            waiting_ = nullptr;
            Run(action);
            return;
        }
        waiting_ = std::move(action);
        if (!isTimed_)
            Detach(RunWaitingAsync());
    }

private:
    std::chrono::milliseconds TimeToWait() const {
        if (!lastInvokeTime_)
            return std::chrono::milliseconds::zero();
        return std::chrono::ceil<std::chrono::milliseconds>(*lastInvokeTime_ + interval_ - SteadyNow());
    }

    void Run(const std::function<void()>& action) {
        lastInvokeTime_ = SteadyNow();
        action();
    }

    Task<> RunWaitingAsync() {
        isTimed_ = true;
        // A forced action meanwhile starts the interval anew.
        while (TimeToWait() > std::chrono::milliseconds::zero())
            co_await Delay(TimeToWait());
        isTimed_ = false;
        if (waiting_)
            Run(std::exchange(waiting_, nullptr));
    }

    const std::chrono::milliseconds interval_;
    std::optional<Timers::TimePoint> lastInvokeTime_;
    std::function<void()> waiting_;
    bool isTimed_ = false;
};

} // namespace Quillmark
