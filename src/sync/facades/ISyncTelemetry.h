#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"
#include "framework/tasks/Task.h"

#include <QMap>

namespace Korvid {

/// What the synchronization reports to the usage statistics. Called on any thread.
class ISyncTelemetry {
public:
    virtual ~ISyncTelemetry() = default;

    /// Not started yet.
    virtual std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) = 0;
    virtual void TrackEvent(const QString& name, const QMap<QString, QString>& properties) = 0;
    virtual void TrackError(const std::exception_ptr& error) = 0;

    /// The downloads between these two make one measurement of the network. After a failure the second is left out.
    virtual void StartReceiving() = 0;
    virtual Task<> StopReceivingAsync() = 0;
};

} // namespace Korvid
