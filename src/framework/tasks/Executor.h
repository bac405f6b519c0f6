#pragma once

#include "framework/tasks/TaskCompletionSource.h"

#include <atomic>
#include <cstdint>

namespace Quillmark {

namespace Detail {

template <class Returned>
struct TaskOf {
    using Type = Task<Returned>;
};

template <class T>
struct TaskOf<Task<T>> {
    using Type = Task<T>;
};

} // namespace Detail

/// The task that stands for a call of `Function`, which returns a plain result or a task.
template <class Function>
using TaskFor = typename Detail::TaskOf<std::decay_t<std::invoke_result_t<Function&>>>::Type;

namespace Detail {

/// Calls `function` and completes `source` with what it returns or throws. Gives the task that it returned, if any.
template <class T, class Function>
Task<> CallInto(const TaskCompletionSource<T>& source, Function& function) {
    using Returned = std::decay_t<std::invoke_result_t<Function&>>;
    try {
        if constexpr (std::is_same_v<Returned, Task<T>>) {
            // Should the function be a coroutine lambda, its captures must outlive it.
            auto kept = std::make_unique<Function>(std::move(function));
            Task<T> task = (*kept)();
            Task<> running = task;
            running.OnCompleted([kept = std::move(kept)](const std::exception_ptr&) {});
            source.Follow(std::move(task));
            return running;
        } else if constexpr (std::is_void_v<T>) {
            function();
            source.TrySetCompleted();
        } else {
            source.TrySetResult(function());
        }
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return {};
}

} // namespace Detail

/// A place where work runs: one thread, in the order of posting, or the pool. Used from any thread.
class Executor {
public:
    using Work = UniqueFunction<void()>;

    virtual ~Executor() = default;

    /// The application's main thread.
    static std::shared_ptr<Executor> Ui();

    /// For work that owns no state, such as reading a file. A coroutine there may resume on any of its threads.
    static std::shared_ptr<Executor> Pool();

    /// Waits for the pool's work and ends its threads. A program calls it before it returns from main: a library's exit
    /// clean-up, such as OpenSSL's, frees the thread state that a pool thread would otherwise release after it.
    static void EndPool();

    /// The calling thread's executor; the pool for a thread without an event loop.
    static std::shared_ptr<Executor> Current();

    bool IsCurrent() const { return Current().get() == this; }

    /// Queues `work` and logs its failure. Once the thread has ended, the work is destroyed without running.
    virtual void Post(Work work) = 0;

    /// How many items of posted work have ended here, so that two readings tell whether anything ran between them.
    std::uint64_t ItemsRun() const { return itemsRun_.load(std::memory_order_acquire); }

    /// Queues `function`, which returns a result or a task. The task is cancelled if the thread ends first.
    template <class Function>
    TaskFor<Function> RunAsync(Function function) {
        const TaskCompletionSource<typename TaskFor<Function>::ResultType> source;
        auto task = source.GetSoleTask();
        Post([source, function = std::move(function)]() mutable { (void)Detail::CallInto(source, function); });
        return task;
    }

    /// Like RunAsync, but calls `function` at once when this is the calling thread's executor.
    template <class Function>
    TaskFor<Function> InvokeAsync(Function function) {
        if (!IsCurrent())
            return RunAsync(std::move(function));
        const TaskCompletionSource<typename TaskFor<Function>::ResultType> source;
        (void)Detail::CallInto(source, function);
        return source.GetSoleTask();
    }

protected:
    /// Runs `work`, logs its failure and counts it.
    void RunLogged(const Work& work);

private:
    std::atomic<std::uint64_t> itemsRun_ = 0;
};

/// Awaiting it lets the work that is queued for this thread run first.
Task<> Yield();

} // namespace Quillmark
