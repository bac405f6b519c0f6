#pragma once

#include "framework/tasks/TaskCompletionSource.h"

#include <map>

namespace Quillmark {

/// The monotonic clock behind every delay and time-out of the process; tests replace it. Any thread.
class Timers : public std::enable_shared_from_this<Timers> {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Timers() = default;

    static std::shared_ptr<Timers> Current();

    /// Makes `timers` the current ones; null brings back the system's.
    static void Replace(std::shared_ptr<Timers> timers);

    virtual TimePoint Now() const = 0;
    Task<> DelayAsync(std::chrono::milliseconds duration, const CancellationToken& token);

    /// When the running delays end, earliest first.
    std::vector<TimePoint> DueTimes() const;

protected:
    virtual void OnDelayAdded() {}

    /// Completes the delays that have ended, and tells when the next one will.
    std::optional<TimePoint> CompleteDueDelays();

private:
    using Key = std::pair<TimePoint, uint64_t>;
    using Delays = std::map<Key, TaskCompletionSource<>>;

    Delays::node_type Take(const Key& key);

    mutable std::mutex mutex_;
    Delays delays_;
    uint64_t nextId_ = 0;
};

/// Completes after `duration`, or is cancelled with `token`.
Task<> Delay(std::chrono::milliseconds duration, const CancellationToken& token = {});

/// The time for measuring intervals.
Timers::TimePoint SteadyNow();

} // namespace Quillmark
