#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"

#include <QStringList>

namespace Korvid {

/// Notes its name, each lap and "done" when it is handed in, in the list that a test reads.
class LapRecordingWatch final : public ITelemetryAnalyticsWatch {
public:
    LapRecordingWatch(QStringList& laps, const QString& name) : laps_(laps) { laps_.append(name); }
    ~LapRecordingWatch() override { laps_.append(QStringLiteral("done")); }
    void Start() override {}
    void Lap(const QString& label) override { laps_.append(label); }

private:
    QStringList& laps_;
};

} // namespace Korvid
