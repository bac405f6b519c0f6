#pragma once

#include <QString>

namespace Korvid {

/// A named stopwatch whose laps are reported as one analytics event when it is destroyed. One thread at a time.
class ITelemetryAnalyticsWatch {
public:
    virtual ~ITelemetryAnalyticsWatch() = default;

    virtual void Start() = 0;
    virtual void Lap(const QString& label) = 0;
};

/// Measures nothing, where the application has no usage statistics.
class NoAnalyticsWatch final : public ITelemetryAnalyticsWatch {
public:
    void Start() override {}
    void Lap(const QString&) override {}
};

} // namespace Korvid
