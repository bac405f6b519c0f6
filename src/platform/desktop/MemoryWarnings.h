#pragma once

#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Korvid {

class IPlatformServices;
class ITelemetryManager;
class PortalMemoryMonitor;

/// Sends the usage event "MemoryWarning" with the process's memory figures each time the monitor reports the
/// application over its memory limit. It releases nothing and logs nothing; whether the event leaves the device is
/// the user's consent. UI thread.
class MemoryWarnings {
public:
    MemoryWarnings(PortalMemoryMonitor& monitor, std::shared_ptr<IPlatformServices> platform,
                   std::shared_ptr<ITelemetryManager> telemetry);

private:
    const std::shared_ptr<IPlatformServices> platform_;
    const std::shared_ptr<ITelemetryManager> telemetry_;
    Subscription subscription_;
};

} // namespace Korvid
