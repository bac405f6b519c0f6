#pragma once

#include "framework/tasks/AsyncSemaphore.h"

#include <limits>
#include <optional>

namespace Quillmark {

/// Lets work through until it is closed. Closing waits for the work that passed and turns away all later work, so work
/// that outlived its owner's end cannot reach what comes after it. Passes are taken and released on any thread; it is
/// closed on its owner's.
///
///     const AsyncLockGuard pass = attempt->Fence.Enter();   // throws once closing has begun
///     co_await WriteAsync();
class WorkFence {
public:
    /// A pass to hold until the work has ended. Throws `OperationCanceledException` once closing has begun.
    AsyncLockGuard Enter();
    /// Complete once every pass handed out before the first call has been released.
    Task<> CloseAsync();

private:
    static constexpr int AllPasses = std::numeric_limits<int>::max();

    AsyncSemaphore passes_{AllPasses};
    std::optional<Task<>> closing_;
    std::shared_ptr<AsyncLockGuard> held_ = std::make_shared<AsyncLockGuard>();
};

} // namespace Quillmark
