#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"
#include "framework/tasks/ThreadAffinity.h"

#include <memory>

namespace Korvid {

/// Times the first chunks of one answer for the usage statistics. Every watch ends with the same laps, however many
/// chunks there were. Used on the synchronization thread.
class BatchLaps {
public:
    explicit BatchLaps(std::unique_ptr<ITelemetryAnalyticsWatch> watch);
    ~BatchLaps();

    /// Called twice for each chunk: when it has been processed, and when it has been written.
    void Lap();

private:
    const std::unique_ptr<ITelemetryAnalyticsWatch> watch_;
    int recordedLaps_ = 0;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
