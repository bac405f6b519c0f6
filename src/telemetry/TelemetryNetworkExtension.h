#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"
#include "foundation/telemetry/ITelemetryNetworkExtension.h"
#include "framework/tasks/AsyncMutex.h"

#include <QMap>

#include <functional>
#include <memory>
#include <mutex>

namespace Korvid {

class IDateTimeService;
class ISettingsStorageProvider;
struct BandwidthContainer;
enum class NetworkAccess;

/// The "Network Weather" and "Network Connectivity" events, and the measurement of offline periods. Any thread: the
/// flags and the rates of the current measurement are guarded, the stored series is changed under an asynchronous lock.
class TelemetryNetworkExtension final : public ITelemetryNetworkExtension,
                                        public std::enable_shared_from_this<TelemetryNetworkExtension> {
public:
    using Properties = QMap<QString, QString>;

    struct Dependencies {
        std::shared_ptr<ISettingsStorageProvider> Settings;
        std::shared_ptr<IDateTimeService> Clock;
        std::function<bool()> IsTrackingEnabled;
        std::function<void(const QString& name, const Properties& properties)> Send;
        std::function<std::unique_ptr<ITelemetryAnalyticsWatch>(const QString& name)> GetWatch;
    };

    explicit TelemetryNetworkExtension(Dependencies dependencies);

    void StartReceiving() override;
    void CompletedUpload(qint64) override {}
    void CompletedDownload(qint64 elapsedMilliseconds, qint64 bodyBytes) override;
    /// Completed at once: the average is stored in the background, and a failure of that is only logged.
    Task<> StopReceivingAsync() override;
    /// Never fails: a failure to read, send or store the series is only logged.
    Task<> SendFiguresAsync() override;
    bool IsOffline() const override;
    void SetIsOffline(bool offline) override;

    /// The device's network access changed.
    void OnConnectivityChanged(NetworkAccess access);

private:
    Task<> StoreAverageAsync(QList<double> rates);
    /// A damaged or unreadable file starts afresh, and a failed save is only logged, since the series is only ever a
    /// few minutes of figures.
    Task<BandwidthContainer> LoadContainerAsync();
    Task<> SendLockedAsync();
    Task<> SendStoredAsync();
    void BeginOfflinePeriod();

    const Dependencies dependencies_;
    AsyncMutex storeMutex_;
    mutable std::mutex mutex_;
    QList<double> bandwidthPerCall_;
    bool isReceiving_ = false;
    bool isOffline_ = false;
    std::unique_ptr<ITelemetryAnalyticsWatch> offlineWatch_;
};

} // namespace Korvid
