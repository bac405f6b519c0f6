/*
 * Hands out counted permits in the order of asking. AcquireAsync takes them at once when nobody
 * queues and enough are free; otherwise Wait queues a completion source. Queuing, releasing and
 * cancelling all lead to Admit, which serves the queue from the front and then answers those who
 * watch whether anyone waits. Each guard shares ownership of the state, so permits can be returned
 * after the semaphore itself is gone.
 */
#include "framework/tasks/AsyncSemaphore.h"

#include "framework/tasks/TaskCompletionSource.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Quillmark {

class Detail::SemaphoreState : public std::enable_shared_from_this<SemaphoreState> {
public:
    explicit SemaphoreState(int permits) : available_(permits) {}

    // Read without the lock, so the number may be outdated once the caller sees it.
    int Available() const { return available_; }

    AsyncLockGuard TryAcquire(int permits) {
        const std::scoped_lock lock(mutex_);
        // Free permits alone are not enough: with 1 free and a waiter asking for 2, a request for
        // 1 is refused, or small requests could starve large ones.
        return waiters_.empty() && available_ >= permits ? Take(permits) : AsyncLockGuard();
    }

    Task<AsyncLockGuard> Wait(int permits, const CancellationToken& token) {
        const TaskCompletionSource<AsyncLockGuard> source;
        source.CancelOn(token);
        {
            const std::scoped_lock lock(mutex_);
            waiters_.push_back({source, permits});
        }
        // A waiter that gives up may have been holding back the ones behind it.
        source.GetTask().OnCompleted([weak = weak_from_this()](const std::exception_ptr& canceled) {
            // The weak reference avoids a cycle, as the state's queue holds the source this
            // callback hangs on. A granted waiter arrives without an exception and needs no
            // further admission.
            if (const auto self = weak.lock(); self && canceled)
                self->Admit();
        });
        // Permits may have come back between the failed attempt and the queuing, and no later
        // Release might come to admit this waiter.
        Admit();
        return source.GetTask();
    }

    void Release(int permits) {
        {
            const std::scoped_lock lock(mutex_);
            available_ += permits;
        }
        Admit();
    }

    Task<> WaitersAsync(bool present, const CancellationToken& token) {
        const TaskCompletionSource<> source;
        source.CancelOn(token);
        {
            const std::scoped_lock lock(mutex_);
            // Checked under the same lock that adds the watcher, so no change of the queue slips
            // in between.
            if (HasWaiters() != present) {
                // Those that gave up would pile up where nobody ever waits.
                std::erase_if(watchers_, [](const Watcher& watcher) { return watcher.Source.IsCompleted(); });
                watchers_.push_back({source, present});
                return source.GetTask();
            }
        }
        source.TrySetCompleted();
        return source.GetTask();
    }

private:
    struct Waiter {
        TaskCompletionSource<AsyncLockGuard> Source;
        int Permits;
    };
    struct Watcher {
        TaskCompletionSource<> Source;
        bool WaitersPresent;
    };

    AsyncLockGuard Take(int permits) {
        available_ -= permits;
        return {shared_from_this(), permits};
    }

    /// A cancelled waiter stays in the queue until it reaches the front.
    bool HasWaiters() const {
        return std::ranges::any_of(waiters_, [](const Waiter& waiter) { return !waiter.Source.IsCompleted(); });
    }

    void Admit() {
        AdmitWaiters();
        std::vector<Watcher> answered;
        {
            const std::scoped_lock lock(mutex_);
            // Judged after admission, so a waiter that was served at once does not count as
            // waiting.
            const bool present = HasWaiters();
            for (auto watcher = watchers_.begin(); watcher != watchers_.end();) {
                if (watcher->WaitersPresent == present || watcher->Source.IsCompleted()) {
                    answered.push_back(std::move(*watcher));
                    watcher = watchers_.erase(watcher);
                } else {
                    ++watcher;
                }
            }
        }
        // Outside the lock, because a continuation may use the semaphore again.
        for (const Watcher& watcher : answered)
            watcher.Source.TrySetCompleted();
    }

    void AdmitWaiters() {
        while (true) {
            std::unique_lock lock(mutex_);
            while (!waiters_.empty() && waiters_.front().Source.IsCompleted())
                waiters_.pop_front();
            // Only the front counts: with 3 free and waiters for 5 and then 1, neither passes
            // until 5 are free.
            if (waiters_.empty() || waiters_.front().Permits > available_)
                return;
            const Waiter next = std::move(waiters_.front());
            waiters_.pop_front();
            AsyncLockGuard guard = Take(next.Permits);
            // The mutex is not recursive, and a guard dropped during the hand-over locks it again
            // in Release.
            lock.unlock();
            // If it was cancelled just now, or nobody holds its task any more, the guard gives the permits back.
            next.Source.TrySetResult(std::move(guard));
        }
    }

    std::mutex mutex_;
    std::atomic<int> available_;
    std::deque<Waiter> waiters_;
    std::vector<Watcher> watchers_;
};

AsyncLockGuard& AsyncLockGuard::operator=(AsyncLockGuard&& other) noexcept {
    if (this != &other) {
        // The permits held so far go back first, as the next lines overwrite the record of them.
        Release();
        semaphore_ = std::move(other.semaphore_);
        permits_ = other.permits_;
    }
    return *this;
}

void AsyncLockGuard::Release() {
    // Emptying semaphore_ first makes a second Release do nothing.
    if (const auto semaphore = std::exchange(semaphore_, nullptr))
        semaphore->Release(permits_);
}

AsyncSemaphore::AsyncSemaphore(int permits) : state_(std::make_shared<Detail::SemaphoreState>(permits)) {}

int AsyncSemaphore::AvailablePermits() const {
    return state_->Available();
}

Task<AsyncLockGuard> AsyncSemaphore::AcquireAsync(const CancellationToken& token, int permits) {
    // With a cancelled token, free permits are not taken here; Wait ties the request to the token
    // before it queues.
    if (!token.IsCancellationRequested()) {
        if (AsyncLockGuard guard = TryAcquire(permits))
            return TaskFromResult(std::move(guard));
    }
    return state_->Wait(permits, token);
}

AsyncLockGuard AsyncSemaphore::TryAcquire(int permits) {
    return state_->TryAcquire(permits);
}

Task<> AsyncSemaphore::SomeoneWaitsAsync(const CancellationToken& token) {
    return state_->WaitersAsync(true, token);
}

Task<> AsyncSemaphore::NobodyWaitsAsync(const CancellationToken& token) {
    return state_->WaitersAsync(false, token);
}

} // namespace Quillmark
