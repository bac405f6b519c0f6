#pragma once

#include "foundation/telemetry/QuietTelemetryManager.h"
#include "sync/runs/NoSyncTelemetry.h"

namespace Korvid {

/// Stands in for crash and usage reports until the application has them: it reports nothing. Any thread.
class TelemetryNotAvailable final : public QuietTelemetryManager, public NoSyncTelemetry {
public:
    using QuietTelemetryManager::GetWatch;
    using QuietTelemetryManager::TrackEvent;
};

} // namespace Korvid
