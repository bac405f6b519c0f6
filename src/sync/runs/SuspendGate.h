#pragma once

#include "framework/tasks/AsyncEvent.h"

namespace Korvid {

/// Holds a run at its safe points, between transactions, while the user needs the database. Open at first. Any thread.
class SuspendGate {
public:
    bool IsSuspended() const { return !open_.IsSet(); }
    void Suspend() { open_.Reset(); }
    /// Suspensions are not counted: this ends them all.
    void Resume() { open_.Set(); }

    /// Completes when the gate is open. Cancelling `token` ends the wait, but an open gate does not look at it.
    Task<> WaitIfSyncIsSuspendedAsync(const CancellationToken& token);

private:
    AsyncEvent open_{true};
};

} // namespace Korvid
