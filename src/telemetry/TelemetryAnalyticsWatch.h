#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"
#include "framework/tasks/Timers.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace Korvid {

class LongTermAnalysis;

/// Measures one operation and its laps, on the injected monotonic clock, and hands the times to the long-term usage
/// metrics when it is disposed. One flow at a time; no operation ever throws.
class TelemetryAnalyticsWatch final : public ITelemetryAnalyticsWatch {
public:
    /// Laps beyond this many are refused.
    static constexpr qsizetype MaxLaps = 17;

    TelemetryAnalyticsWatch(QString eventName, std::weak_ptr<LongTermAnalysis> metrics);
    /// Disposes the watch unless that was done already.
    ~TelemetryAnalyticsWatch() override;

    void Start() override;
    /// The time since the start is recorded under a name that must not be empty.
    void Lap(const QString& lapName) override;
    /// Stops the watch and exports "Total" and the laps; nothing while tracking is off.
    void Dispose();
    /// Ends the measurement without handing anything on.
    void Discard() { isDisposed_ = true; }

    /// "Total: 400ms", then one "Load: +120ms (=120ms)" per lap.
    static QStringList GetTimes(const QStringList& lapLabels, const QList<qint64>& watchTimes);

private:
    qint64 ElapsedMilliseconds() const;
    void Export();

    const QString eventName_;
    const std::weak_ptr<LongTermAnalysis> metrics_;
    std::optional<Quillmark::Timers::TimePoint> startedAt_;
    std::chrono::milliseconds stoppedElapsed_{0};
    QList<qint64> watchTimes_;
    QStringList lapLabels_;
    bool isDisposed_ = false;
};

} // namespace Korvid
