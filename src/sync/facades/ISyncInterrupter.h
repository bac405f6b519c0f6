#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// An interruption that begins. Valid while the event is being raised.
struct SyncInterruptArgs {
    /// Whether the run in progress must end, and not just pause.
    bool InterruptRunningSync = false;
    /// Set by the handler: completes when that run has ended.
    Task<> AbortSyncTask = {};
};

/// Tells when the synchronization has to keep out of the user's way. UI thread, also for the events.
class ISyncInterrupter {
public:
    virtual ~ISyncInterrupter() = default;

    /// Starts listening; once, at start-up.
    virtual void Init() = 0;
    /// Raises `EndInterrupt` unless an editing session is open or a search page is shown.
    virtual Task<> VerifyEndInterruptConditionsAsync() = 0;

    Event<SyncInterruptArgs&> StartInterrupt;
    /// Ends any number of interruptions.
    Event<> EndInterrupt;
};

} // namespace Korvid
