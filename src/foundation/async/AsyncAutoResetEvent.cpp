/*
 * Hands each signal to the waits queued at that moment, or stores it in a flag that the next wait
 * takes, with one mutex over both.
 */
#include "foundation/async/AsyncAutoResetEvent.h"

#include "foundation/async/CancellationExtensions.h"

namespace Korvid {
namespace {

void CancelAfter(const TaskCompletionSource<>& waiter, std::chrono::milliseconds timeout) {
    const CancellationSource limit;
    auto registration =
        RegisterWithIdentifier(limit.Token(), u"AsyncAutoResetEvent"_s, [waiter] { waiter.TrySetCanceled(); });
    limit.CancelAfter(timeout);
    // The callback owns the registration, so the time limit lasts until the waiter completes
    // rather than ending with this function.
    waiter.GetTask().OnCompleted([kept = std::move(registration)](const std::exception_ptr&) {});
}

} // namespace

void AsyncAutoResetEvent::Set() {
    std::unique_lock lock(mutex_);
    // A signal is used up only by a wait that it really ends.
    while (!waiters_.empty()) {
        // The waiters are completed without the lock, so code that continues from one can call
        // back in here.
        const auto waiters = std::exchange(waiters_, {});
        lock.unlock();
        bool releasedAny = false;
        for (const auto& waiter : waiters)
            releasedAny |= waiter.TrySetCompleted();
        if (releasedAny)
            return;
        lock.lock();
    }
    isSet_ = true;
}

Task<> AsyncAutoResetEvent::WaitAsync(std::chrono::milliseconds timeout, const CancellationToken& token) {
    const TaskCompletionSource<> waiter;
    waiter.CancelOn(token);
    {
        const std::scoped_lock lock(mutex_);
        // The order matters: a wait that is already cancelled must leave the signal for another.
        if (!waiter.IsCompleted() && std::exchange(isSet_, false))
            return {};
        std::erase_if(waiters_, [](const auto& earlier) { return earlier.IsCompleted(); });
        waiters_.push_back(waiter);
    }
    if (timeout != 0ms)
        CancelAfter(waiter, timeout);
    return waiter.GetTask();
}

} // namespace Korvid
