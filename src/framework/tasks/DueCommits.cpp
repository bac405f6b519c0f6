/*
 * Counts the commits under way in one process-wide state and completes the waiting tasks when the
 * count falls to zero. The count and the list of waiters change under one mutex, so a wait cannot
 * slip in between the last commit's end and the release.
 */
#include "framework/tasks/DueCommits.h"

#include "framework/tasks/TaskCompletionSource.h"

#include <mutex>

namespace Quillmark {
namespace {

struct State {
    std::mutex Mutex;
    int UnderWay = 0;
    std::vector<TaskCompletionSource<>> Waiters;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

Subscription DueCommits::Begin() {
    State& state = Shared();
    {
        const std::scoped_lock lock(state.Mutex);
        ++state.UnderWay;
    }
    return Subscription([&state] {
        std::vector<TaskCompletionSource<>> released;
        {
            const std::scoped_lock lock(state.Mutex);
            // With two commits open, the first end goes from 2 to 1 and releases nobody; the
            // second reaches 0 and takes the whole list.
            if (--state.UnderWay == 0)
                released.swap(state.Waiters);
        }
        // Outside the lock: a waiter that resumes here may begin a commit of its own.
        for (const auto& waiter : released)
            waiter.TrySetCompleted();
    });
}

Task<> DueCommits::SettledAsync(const CancellationToken& token) {
    State& state = Shared();
    const TaskCompletionSource<> waiter;
    waiter.CancelOn(token);
    const std::scoped_lock lock(state.Mutex);
    if (state.UnderWay == 0) {
        waiter.TrySetCompleted();
    } else {
        // Cancelled waiters stay listed until this sweep or the next release.
        std::erase_if(state.Waiters, [](const auto& earlier) { return earlier.IsCompleted(); });
        state.Waiters.push_back(waiter);
    }
    return waiter.GetTask();
}

} // namespace Quillmark
