#pragma once

#include "framework/tasks/Executor.h"

namespace Quillmark {

/// Runs functions on an executor one after the other. One that returns a task holds the queue, though not the thread,
/// until that task has completed; so it must not await a later item. Any thread.
class OrderedQueue {
public:
    explicit OrderedQueue(std::shared_ptr<Executor> executor);
    OrderedQueue(const OrderedQueue&) = delete;
    OrderedQueue& operator=(const OrderedQueue&) = delete;
    ~OrderedQueue();

    /// The function's failure goes to the returned task only. Throws once the queue is disposed.
    template <class Function>
    TaskFor<Function> Enqueue(Function function) {
        const TaskCompletionSource<typename TaskFor<Function>::ResultType> source;
        auto task = source.GetSoleTask();
        Append([source, function = std::move(function)]() mutable { return Detail::CallInto(source, function); });
        return task;
    }

    /// Cancels the items that have not started.
    void Dispose();

private:
    class Items;

    void Append(UniqueFunction<Task<>()> item);

    std::shared_ptr<Items> items_;
};

} // namespace Quillmark
