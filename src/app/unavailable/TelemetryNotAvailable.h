#pragma once

#include "foundation/telemetry/ITelemetryManager.h"
#include "sync/runs/NoSyncTelemetry.h"

namespace Korvid {

/// Stands in for crash and usage reports until the application has them: it reports nothing. Any thread.
class TelemetryNotAvailable final : public ITelemetryManager, public NoSyncTelemetry {
public:
    void TrackEvent(const QString&, const QMap<QString, QString>&) override {}
};

} // namespace Korvid
