#pragma once

#include "framework/tasks/Task.h"

#include <chrono>

namespace Korvid {

/// Lets the work that the threads have queued run to its end once the event loop has stopped, while every object
/// that it reaches is still there: the UI thread's posted work and deferred deletions, the queue of every named
/// thread (the script, database, synchronization, log and view-cache threads among them) and the pool. Work that is
/// queued as a result, such as a page's query that a save started and that goes from the script thread to the
/// database and back, is waited for too. UI thread.
class QueuedWorkDrain {
public:
    /// Waits until a few rounds of barriers in a row find that no thread ran anything but the barriers, or until
    /// `patience` has passed; whether the threads were found idle. Work that reaches a thread by other means than its
    /// executor, such as a queued signal, is not counted, and may still run later and find the components gone.
    static bool Run(std::chrono::milliseconds patience);
    /// Lets the threads run, as `Run` does, until `work` has completed, or at most `bound`, which only guards against
    /// a hang and is logged as an error when reached; whether `work` completed. Both measure time on `SteadyNow`.
    static bool RunUntil(const Task<>& work, std::chrono::milliseconds bound);
};

} // namespace Korvid
