#include "sync/runs/SuspendGate.h"

#include "foundation/logging/Log.h"

namespace Korvid {

Task<> SuspendGate::WaitIfSyncIsSuspendedAsync(const CancellationToken& token) {
    if (!IsSuspended())
        return {};
    // Written as soon as the gate is found closed, with no grace for a closing that ends within milliseconds: whether
    // the line appears is then decided by the order of events, not by how busy the machine is.
    Log::LogInfo("Sync is suspended, waiting for it to get resumed before continuing");
    return open_.WaitAsync(token);
}

} // namespace Korvid
