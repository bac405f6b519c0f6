#include "framework/tasks/AsyncSemaphore.h"

#include "framework/tasks/TaskCompletionSource.h"

#include <deque>

namespace Quillmark {

class Detail::SemaphoreState : public std::enable_shared_from_this<SemaphoreState> {
public:
    explicit SemaphoreState(int permits) : available_(permits) {}

    int Available() const { return available_; }

    AsyncLockGuard TryAcquire(int permits) {
        const std::scoped_lock lock(mutex_);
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
            if (const auto self = weak.lock(); self && canceled)
                self->Admit();
        });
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

private:
    struct Waiter {
        TaskCompletionSource<AsyncLockGuard> Source;
        int Permits;
    };

    AsyncLockGuard Take(int permits) {
        available_ -= permits;
        return {shared_from_this(), permits};
    }

    void Admit() {
        while (true) {
            std::unique_lock lock(mutex_);
            while (!waiters_.empty() && waiters_.front().Source.IsCompleted())
                waiters_.pop_front();
            if (waiters_.empty() || waiters_.front().Permits > available_)
                return;
            const Waiter next = std::move(waiters_.front());
            waiters_.pop_front();
            AsyncLockGuard guard = Take(next.Permits);
            lock.unlock();
            // If it was cancelled just now, or nobody holds its task any more, the guard gives the permits back.
            next.Source.TrySetResult(std::move(guard));
        }
    }

    std::mutex mutex_;
    std::atomic<int> available_;
    std::deque<Waiter> waiters_;
};

AsyncLockGuard& AsyncLockGuard::operator=(AsyncLockGuard&& other) noexcept {
    if (this != &other) {
        Release();
        semaphore_ = std::move(other.semaphore_);
        permits_ = other.permits_;
    }
    return *this;
}

void AsyncLockGuard::Release() {
    if (const auto semaphore = std::exchange(semaphore_, nullptr))
        semaphore->Release(permits_);
}

AsyncSemaphore::AsyncSemaphore(int permits) : state_(std::make_shared<Detail::SemaphoreState>(permits)) {}

int AsyncSemaphore::AvailablePermits() const {
    return state_->Available();
}

Task<AsyncLockGuard> AsyncSemaphore::AcquireAsync(const CancellationToken& token, int permits) {
    if (!token.IsCancellationRequested()) {
        if (AsyncLockGuard guard = TryAcquire(permits))
            return TaskFromResult(std::move(guard));
    }
    return state_->Wait(permits, token);
}

AsyncLockGuard AsyncSemaphore::TryAcquire(int permits) {
    return state_->TryAcquire(permits);
}

} // namespace Quillmark
