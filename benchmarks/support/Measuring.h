#pragma once

#include "framework/tasks/Task.h"

#include <chrono>
#include <limits>

namespace Korvid {

/// Blocks until a task that needs only other threads has completed.
template <class T>
T Finish(Task<T> task) {
    if (!task.WaitFor(1min))
        throw TimeoutException();
    return std::move(task).Result();
}

/// Keeps the fastest of several runs, which is the one that other processes disturbed least.
class Fastest {
public:
    template <class Work>
    void Run(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds_ = std::min(seconds_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    double Seconds() const { return seconds_; }

private:
    double seconds_ = std::numeric_limits<double>::max();
};

} // namespace Korvid
