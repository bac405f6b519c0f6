#pragma once

#include "framework/tasks/Task.h"
#include "telemetry/TelemetryRecord.h"

namespace Korvid {

/// Takes records to the crash and usage service. Any thread.
///
/// Usage events pass only while analytics is on, a stored switch that is off until a consent turns it on; turning it
/// off drops the events that still wait. Errors and crashes always pass.
class ITelemetryChannel {
public:
    virtual ~ITelemetryChannel() = default;

    virtual bool IsAnalyticsEnabled() const = 0;
    /// Ends when the switch is stored.
    virtual Task<> SetAnalyticsEnabledAsync(bool enabled) = 0;
    virtual void Enqueue(TelemetryRecord record) = 0;
    /// Ends the send in flight and sends nothing more; what waits stays queued for the next run.
    virtual void Close() = 0;
};

} // namespace Korvid
