#pragma once

#include "framework/tasks/OrderedQueue.h"

#include <functional>

class QThread;

namespace Quillmark {

/// A named thread with a Qt event loop, and a first-in-first-out queue of work for it. Any thread.
///
/// A task runs from the moment it is made, so there is no unstarted task to queue: queue the function that makes it.
/// A task carries one error, so an operation that was cancelled ends its item's task as cancelled. Every failure of
/// an item goes to its task, so the thread's loop meets none of its own.
class BackgroundTaskQueue {
public:
    /// Returns when `initialize` has run on the new thread, and throws its failure.
    explicit BackgroundTaskQueue(QString name = {}, const std::function<void(BackgroundTaskQueue&)>& initialize = {});
    ~BackgroundTaskQueue();

    /// Queues `function`, whose failure goes to the returned task only. If it returns a `Task<>`, later items wait for
    /// that, so that two such operations never overlap; one that returns a task with a result holds the queue only
    /// while it is being started, and its work may overlap what follows. Throws once the queue is disposed.
    template <class Function>
    TaskFor<Function> EnqueueBackgroundTask(Function function) {
        using Result = typename TaskFor<Function>::ResultType;
        using Returned = std::decay_t<std::invoke_result_t<Function&>>;
        if constexpr (std::is_same_v<Returned, Task<Result>> && !std::is_void_v<Result>) {
            const TaskCompletionSource<Result> source;
            auto task = source.GetSoleTask();
            // The item ends with the start; the source follows the operation from there.
            (void)items_->Enqueue(
                [source, function = std::move(function)]() mutable { (void)Detail::CallInto(source, function); });
            return task;
        } else {
            return items_->Enqueue(std::move(function));
        }
    }

    /// The thread itself, for asynchronous work that may overlap: its RunAsync() orders only the starts.
    const std::shared_ptr<Executor>& GetExecutor() const { return executor_; }

    bool IsRunningOnQueueThread() const;

    /// Blocks until the items queued so far are done or the time is up, and not a moment longer: for an idle queue,
    /// also one that never ran an item, that is one turn of its thread. A call on that thread returns at once, as it
    /// could only wait for itself.
    void WaitForBackgroundQueue(std::chrono::milliseconds timeout);

    void DisposeAfterTasksCompleted(std::chrono::milliseconds timeout);

    /// Cancels the waiting items, lets the work already posted to the executor run, and ends the thread. Coroutines
    /// suspended on it are cancelled. Blocks until then, unless called on that thread. A waiting item is not run,
    /// also when the thread is busy with the item before it: its task says cancelled, which must mean not done.
    void Dispose();

    QString ToString() const;

    struct Running {
        QString Name;
        std::shared_ptr<Executor> Executor;
    };
    /// The queues whose threads run now, in the order of their start, so that the end of the application can let
    /// their queued work finish before the objects that it reaches go.
    static std::vector<Running> RunningQueues();

private:
    const QString name_;
    std::unique_ptr<QThread> thread_;
    std::shared_ptr<Executor> executor_;
    std::optional<OrderedQueue> items_;
};

} // namespace Quillmark
