#pragma once

#include "framework/tasks/OrderedQueue.h"

#include <functional>

class QThread;

namespace Quillmark {

/// A named thread with a Qt event loop, and a first-in-first-out queue of work for it. Any thread.
class BackgroundTaskQueue {
public:
    /// Returns when `initialize` has run on the new thread, and throws its failure.
    explicit BackgroundTaskQueue(QString name = {}, const std::function<void(BackgroundTaskQueue&)>& initialize = {});
    ~BackgroundTaskQueue();

    /// Queues `function` as OrderedQueue::Enqueue does: if it returns a task, later items wait for that.
    template <class Function>
    TaskFor<Function> EnqueueBackgroundTask(Function function) {
        return items_->Enqueue(std::move(function));
    }

    /// The thread itself, for asynchronous work that may overlap: its RunAsync() orders only the starts.
    const std::shared_ptr<Executor>& GetExecutor() const { return executor_; }

    bool IsRunningOnQueueThread() const;

    /// Blocks until the items queued so far are done or the time is up.
    void WaitForBackgroundQueue(std::chrono::milliseconds timeout);

    void DisposeAfterTasksCompleted(std::chrono::milliseconds timeout);

    /// Cancels the waiting items, lets the work already posted to the executor run, and ends the thread. Coroutines
    /// suspended on it are cancelled. Blocks until then, unless called on that thread.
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
