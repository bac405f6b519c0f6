#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "platform/crashes/CrashReportFolder.h"
#include "telemetry/IPendingCrashReports.h"

#include <mutex>

namespace Korvid {

/// The crashes of earlier runs that the crash handlers left in their folder, made into records for the crash service:
/// the frames named, the crashed run's last log lines attached. Any thread; the disk is read on the pool, one call at
/// a time.
class PendingCrashReports final : public IPendingCrashReports {
public:
    explicit PendingCrashReports(QString folder);

    /// At start, before this run's log begins: keeps with each new report the end of the log of the run that
    /// crashed, without the lines that carry a usage event's private properties, and drops the reports beyond
    /// the folder's limit.
    static void KeepLogOfCrashedRun(const QString& folder, const QString& logFile);
    static TelemetryRecord ToRecord(const CrashDump& dump);

    bool HasPending() const override;
    Task<> HandOverPendingAsync(std::function<Task<>(TelemetryRecord)> store) override;
    void DeletePending() override;

private:
    /// The calls' work outlives them, on the pool; it holds copies of these.
    const CrashReportFolder folder_;
    const std::shared_ptr<std::mutex> diskMutex_ = std::make_shared<std::mutex>();
    const std::shared_ptr<AsyncMutex> handOver_ = std::make_shared<AsyncMutex>();
};

} // namespace Korvid
