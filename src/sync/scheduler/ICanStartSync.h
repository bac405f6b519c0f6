#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// How a request for a run was served.
struct SyncOutcome {
    bool Succeeded = false;
    std::chrono::minutes MinutesUntilNextSync;
};

/// Where the foreground timer and the background run make their requests. UI thread.
class ICanStartSync {
public:
    virtual ~ICanStartSync() = default;

    /// Completes when the run that serves the request has ended, in whatever way. All requests until then share that
    /// run, and the token of any that came before its start cancels it.
    virtual Task<SyncOutcome> StartSyncAsync(CancellationToken token) = 0;

    /// Lets runs start although no sign-in was announced. Fails when there is no user.
    virtual Task<> UnblockAuthenticationManualResetEventAsync() = 0;
};

} // namespace Korvid
