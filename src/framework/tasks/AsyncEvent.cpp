/*
 * Waiters queue as completion sources while the gate is closed; Set opens it and completes them
 * all, and Reset only affects later callers.
 */
#include "framework/tasks/AsyncEvent.h"

namespace Quillmark {

void AsyncEvent::Set() {
    // Completed after unlocking, since a continuation may call this event again.
    std::vector<TaskCompletionSource<>> released;
    {
        const std::scoped_lock lock(mutex_);
        isSet_ = true;
        released.swap(waiters_);
    }
    for (const auto& waiter : released)
        waiter.TrySetCompleted();
}

void AsyncEvent::Reset() {
    const std::scoped_lock lock(mutex_);
    isSet_ = false;
}

Task<> AsyncEvent::WaitAsync(const CancellationToken& token) {
    const TaskCompletionSource<> waiter;
    waiter.CancelOn(token);

    const std::scoped_lock lock(mutex_);
    if (isSet_) {
        waiter.TrySetCompleted();
    } else {
        // Cancelled waiters would otherwise pile up until Set.
        std::erase_if(waiters_, [](const auto& earlier) { return earlier.IsCompleted(); });
        waiters_.push_back(waiter);
    }
    return waiter.GetTask();
}

} // namespace Quillmark
