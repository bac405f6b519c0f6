#include "sync/runs/SuspendGate.h"

#include <gtest/gtest.h>

namespace Korvid {

TEST(SuspendGate, AWaitEndsWhenTheGateOpensOrItsTokenIsCancelled) {
    SuspendGate gate;
    gate.Suspend();
    gate.Suspend();
    const CancellationSource source;
    const Task<> cancelled = gate.WaitIfSyncIsSuspended(source.Token());
    const Task<> patient = gate.WaitIfSyncIsSuspended({});

    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(patient.IsCompleted());

    gate.Resume();
    EXPECT_TRUE(patient.IsCompletedSuccessfully());
}

} // namespace Korvid
