#pragma once

#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"

#include <functional>

namespace Quillmark {

/// Runs the last function of a burst of calls once they have stopped for an interval, and gives its result to all
/// callers of the burst. A call made while that function runs begins the next burst; functions never overlap.
///
/// Belongs to the thread that calls it, where the functions run. Destroying it cancels a waiting burst.
template <class T>
class TypedDebounceDispatcher : public LifetimeBound {
public:
    explicit TypedDebounceDispatcher(std::chrono::milliseconds interval) : interval_(interval) {}

    Task<T> DebounceAsync(std::function<Task<T>()> function) {
        function_ = std::move(function);
        lastInvokeTime_ = SteadyNow();
        if (waiting_)
            return waiting_->GetTask();
        const TaskCompletionSource<T> burst = waiting_.emplace();
        Detach(RunBurstAsync());
        return burst.GetTask();
    }

private:
    std::chrono::milliseconds TimeToWait() const {
        return std::chrono::ceil<std::chrono::milliseconds>(lastInvokeTime_ + interval_ - SteadyNow());
    }

    Task<> RunBurstAsync() {
        while (TimeToWait() > 0ms || !running_.IsCompleted()) {
            co_await Delay(TimeToWait());
            co_await ErrorOf(running_);
        }
        const TaskCompletionSource<T> burst = *std::exchange(waiting_, std::nullopt);
        auto function = std::exchange(function_, nullptr);
        running_ = burst.GetTask();
        (void)Detail::CallInto(burst, function);
    }

    const std::chrono::milliseconds interval_;
    Timers::TimePoint lastInvokeTime_;
    std::function<Task<T>()> function_;
    std::optional<TaskCompletionSource<T>> waiting_;
    Task<> running_;
};

class DebounceDispatcher : public TypedDebounceDispatcher<void> {
public:
    using TypedDebounceDispatcher::DebounceAsync;
    using TypedDebounceDispatcher::TypedDebounceDispatcher;

    /// The same for an action that returns nothing.
    template <typename Action>
        requires std::is_void_v<std::invoke_result_t<Action&>>
    Task<> DebounceAsync(Action action) {
        return TypedDebounceDispatcher::DebounceAsync([action = std::move(action)]() mutable {
            action();
            return Task<>();
        });
    }
};

} // namespace Quillmark
