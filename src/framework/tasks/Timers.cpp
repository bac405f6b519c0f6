/*
 * Keeps the running delays in a map sorted by due time and ends them through completion sources.
 * DelayAsync adds an entry and then calls OnDelayAdded; CompleteDueDelays, meant for a derived
 * clock, works off the front of the map and returns the next due time. The free functions go
 * through the current clock, which has a mutex of its own, apart from the one that guards each
 * clock's delays.
 */
#include "framework/tasks/Timers.h"

#include "framework/tasks/SystemTimers.h"

namespace Quillmark {
namespace {

// Long enough to mean "never", short enough to be added to a time point.
constexpr std::chrono::milliseconds LongestDelay = std::chrono::years(100);

std::mutex replacementMutex;
std::shared_ptr<Timers> replacement;

} // namespace

std::shared_ptr<Timers> Timers::Current() {
    const std::scoped_lock lock(replacementMutex);
    return replacement ? replacement : SystemTimers::Instance();
}

void Timers::Replace(std::shared_ptr<Timers> timers) {
    const std::scoped_lock lock(replacementMutex);
    // Swapped rather than assigned, so the former clock, if this was its last reference, is
    // destroyed after the lock is released.
    replacement.swap(timers);
}

Task<> Timers::DelayAsync(std::chrono::milliseconds duration, const CancellationToken& token) {
    const TaskCompletionSource<> source;
    source.CancelOn(token);
    if (duration <= 0ms)
        source.TrySetCompleted();
    if (source.IsCompleted())
        return source.GetTask();

    Key key{Now() + std::min(duration, LongestDelay), 0};
    {
        const std::scoped_lock lock(mutex_);
        // The id keeps two delays with the same due time apart in the map and sorts them in the
        // order they were added.
        key.second = nextId_++;
        delays_.emplace(key, source);
    }
    // A cancelled delay removes its own entry, while a completed one has already been extracted.
    // The weak pointer keeps a pending delay from prolonging the clock's life.
    source.GetTask().OnCompleted([weak = weak_from_this(), key](const std::exception_ptr& canceled) {
        if (const auto self = weak.lock(); self && canceled)
            self->Take(key);
    });
    OnDelayAdded();
    return source.GetTask();
}

std::vector<Timers::TimePoint> Timers::DueTimes() const {
    const std::scoped_lock lock(mutex_);
    std::vector<TimePoint> times;
    for (const auto& [key, source] : delays_)
        times.push_back(key.first);
    return times;
}

std::optional<Timers::TimePoint> Timers::CompleteDueDelays() {
    while (true) {
        std::unique_lock lock(mutex_);
        if (delays_.empty())
            return std::nullopt;
        if (const TimePoint due = delays_.begin()->first.first; due > Now())
            return due;
        const auto ended = delays_.extract(delays_.begin());
        // Unlocked before completing, in case code that waits for the delay runs at once and adds
        // another, which locks the same mutex.
        lock.unlock();
        ended.mapped().TrySetCompleted();
    }
}

Timers::Delays::node_type Timers::Take(const Key& key) {
    const std::scoped_lock lock(mutex_);
    return delays_.extract(key);
}

Task<> Delay(std::chrono::milliseconds duration, const CancellationToken& token) {
    return Timers::Current()->DelayAsync(duration, token);
}

Timers::TimePoint SteadyNow() {
    return Timers::Current()->Now();
}

} // namespace Quillmark
