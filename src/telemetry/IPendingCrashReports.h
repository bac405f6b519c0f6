#pragma once

#include "framework/tasks/Task.h"
#include "telemetry/TelemetryRecord.h"

#include <vector>

namespace Korvid {

/// The crashes of earlier runs that wait for the user's answer. Any thread.
class IPendingCrashReports {
public:
    virtual ~IPendingCrashReports() = default;

    virtual bool HasPending() const = 0;
    /// The waiting reports, read and made readable, and removed from the disk.
    virtual Task<std::vector<TelemetryRecord>> TakePendingAsync() = 0;
    virtual void DeletePending() = 0;
};

} // namespace Korvid
