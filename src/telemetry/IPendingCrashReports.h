#pragma once

#include "framework/tasks/Task.h"
#include "telemetry/TelemetryRecord.h"

#include <functional>

namespace Korvid {

/// The crashes of earlier runs that wait for the user's answer. Any thread.
class IPendingCrashReports {
public:
    virtual ~IPendingCrashReports() = default;

    virtual bool HasPending() const = 0;
    /// Hands each waiting report, read and made readable, to `store`, and removes it from the disk only once its
    /// `store` has ended; one whose `store` fails stays for the next start. One hand-over at a time, so that no report
    /// is handed over twice.
    virtual Task<> HandOverPendingAsync(std::function<Task<>(TelemetryRecord)> store) = 0;
    virtual void DeletePending() = 0;
};

} // namespace Korvid
