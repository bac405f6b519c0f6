#pragma once

#include "sync/facades/ISyncTelemetry.h"

namespace Korvid {

/// The one way from the synchronization to the features that only watch it: the usage statistics, their stopwatches
/// and the network figures. Every call answers at once and never throws; what fails there is logged once, with its
/// cause, and stays there, and what takes time there goes on without the run. The stage events (`SyncRunEvents`, and
/// the manager's events raised from them) are the other way out; a handler that fails there is logged by the event.
/// Any thread.
class SideFeatures final : public ISyncTelemetry {
public:
    explicit SideFeatures(std::shared_ptr<ISyncTelemetry> telemetry);

    /// Never null; a watch that cannot be made measures nothing.
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override;
    void TrackEvent(const QString& name, const QMap<QString, QString>& properties) override;
    void TrackError(const std::exception_ptr& error) override;
    void StartReceiving() override;
    /// Completed at once.
    Task<> StopReceivingAsync() override;

private:
    const std::shared_ptr<ISyncTelemetry> telemetry_;
};

} // namespace Korvid
