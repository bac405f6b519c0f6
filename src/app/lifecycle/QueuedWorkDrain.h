#pragma once

#include <chrono>

namespace Korvid {

/// Lets the work that the threads have queued run to its end once the event loop has stopped, while every object
/// that it reaches is still there: the UI thread's posted work and deferred deletions, the queue of every named
/// thread (the script, database, synchronization, log and view-cache threads among them) and the pool. Work that is
/// queued as a result, such as a page's query that a save started and that goes from the script thread to the
/// database and back, is waited for too. UI thread.
class QueuedWorkDrain {
public:
    /// Waits until a few rounds in a row find every thread idle at once, or until `patience` has passed; whether the
    /// threads were found idle. Best effort: a round sees what was queued before it, so a long enough chain of quick
    /// jobs may still run later, and finds the components gone.
    static bool Run(std::chrono::milliseconds patience);
};

} // namespace Korvid
