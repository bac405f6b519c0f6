#pragma once

#include "framework/tasks/Timers.h"

namespace Quillmark {

/// Completes when all tasks have; if some failed, it fails as the first of them in the list did.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same with the results, in the order of the tasks.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks)
        results.push_back(std::move(task).Result());
    co_return results;
}

/// The index of the first task to complete, in whatever way.
Task<size_t> WhenAny(const std::vector<Task<>>& tasks);

/// Waits without throwing and gives the task's error or null: the way to await something after a failure, which a
/// catch block cannot do.
Task<std::exception_ptr> ErrorOf(const Task<>& task);

/// Stops waiting when `token` is cancelled. The operation itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
    const TaskCompletionSource<T> source;
    source.Follow(std::move(task));
    source.CancelOn(token);
    return source.GetSoleTask();
}

/// Fails with a TimeoutException when the task takes longer than `timeout`. The operation itself goes on.
template <class T>
Task<T> WithTimeout(Task<T> task, std::chrono::milliseconds timeout) {
    const TaskCompletionSource<T> source;
    const CancellationSource timer;
    task.OnCompleted([timer](const std::exception_ptr&) { timer.Cancel(); });
    source.Follow(std::move(task));
    Delay(timeout, timer.Token()).OnCompleted([source](const std::exception_ptr& withdrawn) {
        if (!withdrawn)
            source.TrySetException(std::make_exception_ptr(TimeoutException()));
    });
    return source.GetSoleTask();
}

} // namespace Quillmark
