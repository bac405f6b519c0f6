#pragma once

#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/DueCommits.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"

#include <functional>

namespace Quillmark {

/// What a burst that still waits when the application closes does. Each dispatcher says, so that none that holds back
/// the user's work can lose it to a close.
enum class AtClose {
    /// Its function runs at once, while every thread is still there: it keeps what the user did, such as a commit.
    Run,
    /// It is left: its function only shows, refreshes or tidies, which the next start does afresh.
    Drop,
};

/// Runs the last function of a burst of calls once they have stopped for an interval, and gives its result to all
/// callers of the burst. A call made while that function runs begins the next burst; functions never overlap.
///
/// Belongs to the thread that calls it, where the functions run. Destroying it cancels a waiting burst.
template <class T>
class TypedDebounceDispatcher : public LifetimeBound {
public:
    TypedDebounceDispatcher(std::chrono::milliseconds interval, AtClose atClose)
        : interval_(interval), atClose_(atClose) {}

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
        // A burst that keeps the user's work is a commit under way until its function has ended.
        const Subscription due = atClose_ == AtClose::Run ? DueCommits::Begin() : Subscription();
        const CancellationToken closing = atClose_ == AtClose::Run ? ApplicationClosing::Token() : CancellationToken();
        while ((TimeToWait() > 0ms && !closing.IsCancellationRequested()) || !running_.IsCompleted()) {
            co_await ErrorOf(Delay(TimeToWait(), closing));
            co_await ErrorOf(running_);
        }
        const TaskCompletionSource<T> burst = *std::exchange(waiting_, std::nullopt);
        auto function = std::exchange(function_, nullptr);
        running_ = burst.GetTask();
        (void)Detail::CallInto(burst, function);
        co_await ErrorOf(burst.GetTask());
    }

    const std::chrono::milliseconds interval_;
    const AtClose atClose_;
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
