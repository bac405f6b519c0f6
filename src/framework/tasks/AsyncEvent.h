#pragma once

#include "framework/tasks/TaskCompletionSource.h"

namespace Quillmark {

/// A gate that lets all waiters pass from Set() until Reset(). Destroying it cancels them. Any thread.
class AsyncEvent {
public:
    explicit AsyncEvent(bool isSet = false) : isSet_(isSet) {}

    bool IsSet() const { return isSet_; }
    void Set();
    void Reset();
    Task<> WaitAsync(const CancellationToken& token = {});

private:
    std::mutex mutex_;
    std::atomic<bool> isSet_;
    std::vector<TaskCompletionSource<>> waiters_;
};

} // namespace Quillmark
