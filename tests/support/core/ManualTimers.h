#pragma once

#include "framework/tasks/Timers.h"

#include <functional>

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

    /// Ends each delay of exactly `duration` that starts until `ended` holds, as for a time-out of silence that starts
    /// again after each news of activity: that news may come from another thread after the clock moved, as the whole
    /// request's does after the server has it, and then a single Advance leaves the new silence running.
    void Outwait(std::chrono::milliseconds duration, const std::function<bool()>& ended,
                 std::source_location where = std::source_location::current());

private:
    class Clock;
    std::shared_ptr<Clock> clock_;
};

} // namespace Quillmark
