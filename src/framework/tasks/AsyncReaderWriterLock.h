#pragma once

#include "framework/tasks/AsyncSemaphore.h"

#include <limits>

namespace Quillmark {

/// Admits many readers or one writer, in the order of asking. So a waiting writer holds back later readers, and a
/// reader must not ask a second time. Any thread.
class AsyncReaderWriterLock {
public:
    Task<AsyncLockGuard> ReaderLockAsync(const CancellationToken& token = {}) { return permits_.AcquireAsync(token); }
    Task<AsyncLockGuard> WriterLockAsync(const CancellationToken& token = {}) {
        return permits_.AcquireAsync(token, AllPermits);
    }

private:
    static constexpr int AllPermits = std::numeric_limits<int>::max();

    AsyncSemaphore permits_{AllPermits};
};

} // namespace Quillmark
