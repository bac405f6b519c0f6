#include "sync/runs/SuspendGate.h"

#include "foundation/logging/Log.h"

namespace Korvid {

Task<> SuspendGate::WaitIfSyncIsSuspendedAsync(const CancellationToken& token) {
    if (!IsSuspended())
        return {};
    Log::LogInfo("Sync is suspended, waiting for it to get resumed before continuing");
    return open_.WaitAsync(token);
}

} // namespace Korvid
