#pragma once

#include "framework/tasks/Timers.h"

namespace Quillmark {

/// Lets an action through at most once per interval and drops the calls in between. Belongs to the calling thread.
class ThrottleDispatcher {
public:
    explicit ThrottleDispatcher(std::chrono::milliseconds interval) : interval_(interval) {}

    void Throttle(const std::invocable auto& action, bool force = false) {
        const Timers::TimePoint now = SteadyNow();
        if (!force && lastInvokeTime_ && now - *lastInvokeTime_ <= interval_)
            return;
        lastInvokeTime_ = now;
        action();
    }

private:
    const std::chrono::milliseconds interval_;
    std::optional<Timers::TimePoint> lastInvokeTime_;
};

} // namespace Quillmark
