#pragma once

#include "framework/tasks/Task.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace Korvid {

/// Blocks until a task that needs only other threads has completed.
template <class T>
T Finish(Task<T> task) {
    if (!task.WaitFor(1min))
        throw TimeoutException();
    return std::move(task).Result();
}

/// The middle of several runs, which other processes on the machine disturb the least.
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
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
