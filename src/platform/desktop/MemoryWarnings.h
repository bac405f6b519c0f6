#pragma once

#include "framework/events/Event.h"
#include "framework/events/Subscription.h"
#include "platform/desktop/MemoryUsageLevel.h"

#include <memory>

namespace Korvid {

class IPlatformServices;
class ITelemetryManager;

/// Sends the usage event "MemoryWarning" with the process's memory figures each time `usage` reports the
/// application over its memory limit. It releases nothing and logs nothing; whether the event leaves the device is
/// the user's consent. UI thread.
class MemoryWarnings {
public:
    MemoryWarnings(const Event<MemoryUsageLevel>& usage, std::shared_ptr<IPlatformServices> platform,
                   std::shared_ptr<ITelemetryManager> telemetry);

private:
    const std::shared_ptr<IPlatformServices> platform_;
    const std::shared_ptr<ITelemetryManager> telemetry_;
    Subscription subscription_;
};

} // namespace Korvid
