#pragma once

#include "framework/tasks/AsyncSemaphore.h"

namespace Quillmark {

/// Orders asynchronous work: `const auto guard = co_await mutex_.LockAsync();`. Fair and not recursive. Any thread.
class AsyncMutex {
public:
    bool IsLocked() const { return semaphore_.AvailablePermits() == 0; }
    Task<AsyncLockGuard> LockAsync(const CancellationToken& token = {}) { return semaphore_.AcquireAsync(token); }

    /// An empty guard when the mutex is taken.
    AsyncLockGuard TryLock() { return semaphore_.TryAcquire(); }

    /// See `AsyncSemaphore`.
    Task<> SomeoneWaitsAsync(const CancellationToken& token = {}) { return semaphore_.SomeoneWaitsAsync(token); }
    Task<> NobodyWaitsAsync(const CancellationToken& token = {}) { return semaphore_.NobodyWaitsAsync(token); }

private:
    AsyncSemaphore semaphore_{1};
};

} // namespace Quillmark
