#pragma once

#include "framework/tasks/Timers.h"

namespace Quillmark {

/// While it exists, time stands still for every delay and time-out of the process until the test moves it on.
class ManualTimers {
public:
    ManualTimers();
    ManualTimers(const ManualTimers&) = delete;
    ~ManualTimers();

    /// Ends the delays on the way in order, running this thread's queued work before and after each.
    void Advance(std::chrono::milliseconds duration);

    /// What is left of each running delay, shortest first.
    std::vector<std::chrono::milliseconds> PendingDelays() const;

    /// Waits until a delay with exactly `duration` left is running, as when another thread is about to start one.
    void WaitForDelay(std::chrono::milliseconds duration,
                      std::source_location where = std::source_location::current()) const;

private:
    class Clock;
    std::shared_ptr<Clock> clock_;
};

} // namespace Quillmark
