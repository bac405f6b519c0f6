#pragma once

#include "framework/tasks/TaskCombinators.h"

namespace Korvid {

/// What a change of the shown pages tells its caller once the pages stand in their new order, while their transition
/// may still run: from then on the next change may begin. A change that fails before fails its task instead, and one
/// that never tells counts as placed when it ends. Copies share their state. UI thread.
class PagesPlaced {
public:
    void Tell() const { placed_.TrySetCompleted(); }

    /// Completes once `change` has placed its pages or has ended, and fails with a change that failed before.
    static Task<> AwaitAsync(Task<> change, PagesPlaced placed) {
        co_await WhenAny({change, placed.placed_.GetTask()});
        if (change.IsCompleted())
            co_await change;
    }

private:
    TaskCompletionSource<> placed_;
};

} // namespace Korvid
