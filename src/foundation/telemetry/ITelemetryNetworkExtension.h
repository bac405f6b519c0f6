#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// Measures the network for the usage statistics: the download rate during synchronizations and the offline periods.
/// Any thread. Everything it learns goes out through the telemetry manager, so nothing while tracking is off.
class ITelemetryNetworkExtension {
public:
    virtual ~ITelemetryNetworkExtension() = default;

    /// The downloads between this and `StopReceivingAsync` make one measurement.
    virtual void StartReceiving() = 0;
    virtual void CompletedUpload(qint64 elapsedMilliseconds) = 0;
    /// A call that took 0 ms is left out: it has no rate.
    virtual void CompletedDownload(qint64 elapsedMilliseconds, qint64 bodyBytes) = 0;
    /// Ends the measurement at once and stores its average rate in the background.
    virtual Task<> StopReceivingAsync() = 0;
    /// Sends the stored rates as one "Network Weather" event once per aggregation window.
    virtual Task<> SendFiguresAsync() = 0;

    virtual bool IsOffline() const = 0;
    /// Set at start-up from the network access; starting offline also starts the "Offline Time" measurement.
    virtual void SetIsOffline(bool offline) = 0;
};

} // namespace Korvid
