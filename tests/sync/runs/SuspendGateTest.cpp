/*
 * Suspends a gate twice and resumes it once, to check that cancelling its own token ends one wait
 * while the other lasts until the gate opens.
 */
#include "sync/runs/SuspendGate.h"

#include <gtest/gtest.h>

namespace Korvid {

TEST(SuspendGate, AWaitEndsWhenTheGateOpensOrItsTokenIsCancelled) {
    SuspendGate gate;
    gate.Suspend();
    // Suspensions are not counted: the one Resume() below undoes both.
    gate.Suspend();
    const CancellationSource source;
    const Task<> cancelled = gate.WaitIfSyncIsSuspendedAsync(source.Token());
    const Task<> patient = gate.WaitIfSyncIsSuspendedAsync({});

    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(patient.IsCompleted());

    gate.Resume();
    EXPECT_TRUE(patient.IsCompletedSuccessfully());
}

} // namespace Korvid
