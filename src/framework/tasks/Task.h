#pragma once

#include "framework/errors/Exception.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskState.h"

#include <source_location>

namespace Quillmark {

template <class T = void>
class Task;

template <class T>
class TaskCompletionSource;

/// What all tasks can do, whatever their result.
class TaskBase {
public:
    bool IsCompleted() const { return !state_ || state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !Error(); }
    bool IsCanceled() const { return IsCancellation(Error()); }
    bool IsFaulted() const { return Error() && !IsCanceled(); }

    /// Null while the task runs and after a success.
    std::exception_ptr Error() const { return state_ && state_->IsCompleted() ? state_->Error : nullptr; }

    /// For building primitives: calls `callback` with Error() on whichever thread completes the task, or at once.
    void OnCompleted(Detail::TaskStateBase::Continuation callback) const;

    /// Blocks the calling thread and tells whether the task completed in time. For shutting down and dying; see Wait().
    bool WaitFor(std::chrono::milliseconds timeout) const;

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Detail::TaskStateBase> state) : state_(std::move(state)) {}

    void Block() const;
    void ThrowIfFailed() const;

    std::shared_ptr<Detail::TaskStateBase> state_;
};

/// The result of an operation that has already started; the return type of every coroutine.
///
/// It may be copied, awaited by several and completed from any thread. Awaiting a completed task goes straight on.
/// Otherwise the awaiter is queued to the thread where it suspended, so completing a task never runs foreign code.
/// Any task converts to Task<>, and a default Task<> has succeeded.
template <class T>
class [[nodiscard]] Task : public TaskBase {
    using State = Detail::TaskState<T>;

public:
    using ResultType = T;

    class promise_type : public Detail::ReturningPromise<T> {
    public:
        promise_type() : Detail::ReturningPromise<T>(std::make_shared<State>(), nullptr) {}
        promise_type(const LifetimeBound& owner, const auto&...)
            : Detail::ReturningPromise<T>(std::make_shared<State>(), &owner) {}

        Task get_return_object() { return Task(this->state_); }
    };

    Task()
        requires std::is_void_v<T>
    = default;

    template <class Other>
        requires(std::is_void_v<T> && !std::is_void_v<Other>)
    Task(const Task<Other>& other) : TaskBase(other) {}

    Task(const Task& other) : TaskBase(other) {
        if constexpr (!std::is_void_v<T>)
            TypedState().Share();
    }
    Task(Task&&) noexcept = default;
    Task& operator=(const Task& other) { return *this = Task(other); }
    Task& operator=(Task&&) noexcept = default;

    template <class Given = T>
    static Task FromResult(Given&& value) {
        auto state = std::make_shared<State>();
        state->Result.emplace(std::forward<Given>(value));
        state->Publish();
        return Task(std::move(state));
    }

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TryFail(std::move(error));
        return Task(std::move(state));
    }

    /// The result of a completed task; throws its error.
    T Result() const& { return Task(*this).Result(); }
    T Result() && {
        ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return TypedState().TakeResult();
    }

    /// Blocks a worker thread until the result is there. The task must not need that thread, as does a coroutine that
    /// was started on it.
    T Wait() && {
        Block();
        return std::move(*this).Result();
    }

    auto operator co_await() const& { return Awaiter{*this}; }
    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    friend class TaskCompletionSource<T>;

    struct Awaiter {
        // Never, as only the promise knows whether the call that made the task has destroyed the coroutine's object.
        bool await_ready() const { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
            return coroutine.promise().ResumeAfter(Awaited.state_, coroutine);
        }
        T await_resume() { return std::move(Awaited).Result(); }

        Task Awaited;
    };

    explicit Task(std::shared_ptr<Detail::TaskStateBase> state) : TaskBase(std::move(state)) {}
    State& TypedState() const { return static_cast<State&>(*state_); }
};

template <class T>
Task<std::decay_t<T>> TaskFromResult(T&& value) {
    return Task<std::decay_t<T>>::FromResult(std::forward<T>(value));
}

/// Lets a task run on with nobody awaiting it. Its failure is logged; its cancellation is not.
void Detach(const Task<>& task, std::source_location where = std::source_location::current());

using DetachedFailureHandler = void (*)(const std::exception_ptr& error, std::source_location where);

/// Lets the logger take over the failures of detached tasks. Returns the previous handler.
DetachedFailureHandler SetDetachedFailureHandler(DetachedFailureHandler handler);

} // namespace Quillmark
