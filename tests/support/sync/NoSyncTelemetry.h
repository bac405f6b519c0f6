#pragma once

#include "sync/facades/ISyncTelemetry.h"

namespace Korvid {

/// Reports nothing: for tests of the synchronization that do not look at its figures. Any thread.
class NoSyncTelemetry : public ISyncTelemetry {
public:
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString&) override { return std::make_unique<Watch>(); }
    void TrackEvent(const QString&, const QMap<QString, QString>&) override {}
    void TrackError(const std::exception_ptr&) override {}
    void StartReceiving() override {}
    Task<> StopReceivingAsync() override { return {}; }

private:
    class Watch final : public ITelemetryAnalyticsWatch {
        void Start() override {}
        void Lap(const QString&) override {}
    };
};

} // namespace Korvid
