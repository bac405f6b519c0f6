#pragma once

#include "framework/tasks/Task.h"
#include "telemetry/TelemetryRecord.h"

namespace Korvid {

/// Takes records to the crash and usage service. Any thread.
///
/// It takes every record that it is given: whether a usage event may go is the user's consent, which the telemetry
/// manager keeps and alone decides. When the consent is withdrawn, the usage events that still wait are dropped.
class ITelemetryChannel {
public:
    virtual ~ITelemetryChannel() = default;

    virtual void Enqueue(TelemetryRecord record) = 0;
    /// As `Enqueue`, ending once the record is stored to be sent, and failing when it cannot be stored; for what must
    /// not be lost with its source. Without an address it ends at once: nothing is ever queued then.
    virtual Task<> EnqueueAsync(TelemetryRecord record) = 0;
    /// Ends when the usage events that wait are gone; errors and crashes stay.
    virtual Task<> DropUsageEventsAsync() = 0;
    /// Ends the send in flight and sends nothing more; what waits stays queued for the next run.
    virtual void Close() = 0;
};

} // namespace Korvid
