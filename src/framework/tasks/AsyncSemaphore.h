#pragma once

#include "framework/tasks/Task.h"

namespace Quillmark {

namespace Detail {
class SemaphoreState;
}

/// A hold on an asynchronous lock. It may be moved, outlive the lock and be released on any thread.
class [[nodiscard]] AsyncLockGuard {
public:
    AsyncLockGuard() = default;
    AsyncLockGuard(AsyncLockGuard&&) noexcept = default;
    AsyncLockGuard& operator=(AsyncLockGuard&& other) noexcept;
    ~AsyncLockGuard() { Release(); }

    explicit operator bool() const { return semaphore_ != nullptr; }
    void Release();

private:
    friend class Detail::SemaphoreState;
    AsyncLockGuard(std::shared_ptr<Detail::SemaphoreState> semaphore, int permits)
        : semaphore_(std::move(semaphore)), permits_(permits) {}

    std::shared_ptr<Detail::SemaphoreState> semaphore_;
    int permits_ = 0;
};

/// Hands out a fixed number of permits, strictly in the order of asking. Any thread.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int permits);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    int AvailablePermits() const;
    Task<AsyncLockGuard> AcquireAsync(const CancellationToken& token = {}, int permits = 1);

    /// An empty guard when the caller would have to wait.
    AsyncLockGuard TryAcquire(int permits = 1);

    /// Complete once somebody waits for permits, or once nobody does; at once if that is so already. For a holder that
    /// may keep them for long, but should not keep others waiting for long.
    Task<> SomeoneWaitsAsync(const CancellationToken& token = {});
    Task<> NobodyWaitsAsync(const CancellationToken& token = {});

private:
    std::shared_ptr<Detail::SemaphoreState> state_;
};

} // namespace Quillmark
