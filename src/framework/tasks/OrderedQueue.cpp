/*
 * Keeps waiting functions in a deque with at most one in progress. Append starts the chain when it
 * is idle, RunNext takes the front item, and OnItemDone posts the next turn once that item's task
 * has completed. The posted callbacks share ownership of Items, so an item under way can finish
 * after the queue object is gone.
 */
#include "framework/tasks/OrderedQueue.h"

#include <deque>

namespace Quillmark {

class OrderedQueue::Items : public std::enable_shared_from_this<Items> {
public:
    using Item = UniqueFunction<Task<>()>;

    explicit Items(std::shared_ptr<Executor> executor) : executor_(std::move(executor)) {}

    void Append(Item item) {
        std::unique_lock lock(mutex_);
        if (isDisposed_)
            throw ObjectDisposedException(u"Task queue was disposed"_s);
        waiting_.push_back(std::move(item));
        // Only the append that flips the flag posts a turn: of three quick appends, the first
        // schedules and the others just queue.
        const bool wasIdle = !std::exchange(isRunning_, true);
        lock.unlock();
        if (wasIdle)
            ScheduleNext();
    }

    void Dispose() {
        // Declared before the lock, so the dropped items are destroyed after the mutex is
        // released; their destructors may complete tasks and run continuations.
        std::deque<Item> canceled;
        const std::scoped_lock lock(mutex_);
        isDisposed_ = true;
        canceled.swap(waiting_);
    }

private:
    // One item per turn of the event loop, so that a long queue starves nothing else on the thread.
    void ScheduleNext() {
        executor_->Post([self = shared_from_this()] { self->RunNext(); });
    }

    void RunNext() {
        std::unique_lock lock(mutex_);
        if (waiting_.empty())
            return;
        const Item item = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        item().OnCompleted([self = shared_from_this()](const std::exception_ptr&) { self->OnItemDone(); });
    }

    void OnItemDone() {
        std::unique_lock lock(mutex_);
        // Test and flag change share one lock, so a concurrent Append is either seen here or finds
        // the queue idle.
        const bool hasMore = isRunning_ = !waiting_.empty();
        lock.unlock();
        if (hasMore)
            ScheduleNext();
    }

    const std::shared_ptr<Executor> executor_;
    std::mutex mutex_;
    std::deque<Item> waiting_;
    bool isRunning_ = false;
    bool isDisposed_ = false;
};

OrderedQueue::OrderedQueue(std::shared_ptr<Executor> executor) : items_(std::make_shared<Items>(std::move(executor))) {}

OrderedQueue::~OrderedQueue() {
    Dispose();
}

void OrderedQueue::Dispose() {
    items_->Dispose();
}

void OrderedQueue::Append(UniqueFunction<Task<>()> item) {
    items_->Append(std::move(item));
}

} // namespace Quillmark
