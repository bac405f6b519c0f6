#pragma once

#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// A signal that releases the waits in progress, or else the next one, and is then unset again. Any thread.
class AsyncAutoResetEvent {
public:
    void Set();

    /// Ends as cancelled with `token`, or when a `timeout` other than zero passes first. The time limit ends this wait
    /// alone: a wait beside it, with a later limit or none, goes on, and no `Set` is lost to a wait that ended.
    Task<> WaitAsync(std::chrono::milliseconds timeout = 0ms, const CancellationToken& token = {});

private:
    std::mutex mutex_;
    bool isSet_ = false;
    std::vector<TaskCompletionSource<>> waiters_;
};

} // namespace Korvid
