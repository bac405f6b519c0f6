/*
 * Turns single downloads into transfer rates, folds the rates of one measurement into an average,
 * and sends the stored averages as one summary event. Rates gather under mutex_ until
 * StopReceivingAsync hands them to a detached store step. Storing and sending each load, change
 * and save the same container, so both hold storeMutex_ throughout and cannot overwrite each
 * other's result. SetIsOffline and OnConnectivityChanged share the offline flag and the watch that
 * belongs to it.
 */
#include "telemetry/TelemetryNetworkExtension.h"

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/telemetry/TelemetryWatchStrings.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/IDateTimeService.h"
#include "platform/connectivity/IConnectivity.h"
#include "telemetry/BandwidthContainer.h"
#include "telemetry/LongTermAnalysis.h"
#include "telemetry/TelemetryFormat.h"

#include <numeric>

namespace Korvid {
namespace {

// Without a default label, a compiler can warn when an enumerator has no case. Unknown and values
// outside the enumeration reach the last return.
QString NameOf(NetworkAccess access) {
    switch (access) {
    case NetworkAccess::None:
        return u"None"_s;
    case NetworkAccess::Local:
        return u"Local"_s;
    case NetworkAccess::ConstrainedInternet:
        return u"ConstrainedInternet"_s;
    case NetworkAccess::Internet:
        return u"Internet"_s;
    case NetworkAccess::Unknown:
        break;
    }
    return u"Unknown"_s;
}

// Needs at least one value, since an empty list would give 0.0 / 0.0, which is NaN; both callers
// check first. The start value 0.0 keeps the sum a double.
double Average(const QList<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

} // namespace

TelemetryNetworkExtension::TelemetryNetworkExtension(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

void TelemetryNetworkExtension::StartReceiving() {
    const std::scoped_lock lock(mutex_);
    isReceiving_ = true;
}

void TelemetryNetworkExtension::CompletedDownload(qint64 elapsedMilliseconds, qint64 bodyBytes) {
    if (elapsedMilliseconds <= 0)
        return;
    const std::scoped_lock lock(mutex_);
    // Bytes per millisecond equal thousands of bytes per second: 250000 bytes in 400 ms give 625.
    // The check above keeps the divisor positive.
    if (isReceiving_)
        bandwidthPerCall_.append(
            TelemetryFormat::RoundTo2(static_cast<double>(bodyBytes) / static_cast<double>(elapsedMilliseconds)));
}

Task<> TelemetryNetworkExtension::StopReceivingAsync() {
    QList<double> rates;
    {
        // The block releases mutex_ before the store step starts. IsTrackingEnabled runs under
        // this lock, which is not recursive, so it must not call back into a method that takes it.
        const std::scoped_lock lock(mutex_);
        isReceiving_ = false;
        // While tracking is off the calls wait for the next measurement.
        if (!dependencies_.IsTrackingEnabled())
            return {};
        rates = std::exchange(bandwidthPerCall_, {});
    }
    // The synchronization that ends here must not wait for the file, nor fail with it.
    Detach(StoreAverageAsync(std::move(rates)));
    return {};
}

Task<> TelemetryNetworkExtension::StoreAverageAsync(QList<double> rates) {
    // The detached caller waits for nothing, so the coroutine itself keeps the object alive.
    const auto self = shared_from_this();
    // Declared after self and so released before it, while the object that owns storeMutex_ still
    // exists.
    const auto guard = co_await storeMutex_.LockAsync();
    auto container = co_await LoadContainerAsync();
    // One entry per measurement, however many downloads it had: rates of 100 and 200 append 150.
    if (!rates.isEmpty())
        container.BandwidthOverall.append(TelemetryFormat::RoundTo2(Average(rates)));
    co_await dependencies_.Settings->SaveSideSettingsAsync(std::move(container));
}

Task<> TelemetryNetworkExtension::SendFiguresAsync() {
    if (!dependencies_.IsTrackingEnabled())
        return {};
    return SendLockedAsync();
}

Task<> TelemetryNetworkExtension::SendLockedAsync() {
    const auto self = shared_from_this();
    const auto guard = co_await storeMutex_.LockAsync();
    try {
        co_await SendStoredAsync();
    } catch (...) {
        // The caller's loop goes on with its next window, so that a file that cannot be used is reported once each.
        Log::LogErrorException(std::current_exception(), u"The network figures could not be sent."_s);
    }
}

// Runs with storeMutex_ held by SendLockedAsync, whose frame also keeps the object alive.
Task<> TelemetryNetworkExtension::SendStoredAsync() {
    auto container = co_await LoadContainerAsync();
    const DateTime slot = DateTimeUtils::Round(dependencies_.Clock->Now(), LongTermAnalysis::AggregationInterval);
    const auto& rates = container.BandwidthOverall;
    // Calls whose time rounds to the stored slot send nothing, and the series goes on growing.
    if (!rates.isEmpty() && container.TimeStamp != slot) {
        // The minimum and maximum are copies, so clearing the list later does not affect them.
        const auto [minimum, maximum] = std::ranges::minmax(rates);
        // Averages of 100, 150 and 200 give the parts 100, 200, 150 and 3: minimum, maximum,
        // average and count.
        const QString values = QStringList{TelemetryFormat::Number(minimum), TelemetryFormat::Number(maximum),
                                           TelemetryFormat::Number(TelemetryFormat::RoundTo2(Average(rates))),
                                           QString::number(rates.size())}
                                   .join(u'|');
        dependencies_.Send(u"Network Weather"_s, {{u"Name"_s, u"Bandwidth"_s},
                                                  {u"Values"_s, values},
                                                  {u"Format"_s, u"kb/s"_s},
                                                  {u"Timestamp"_s, TelemetryFormat::Timestamp(container.TimeStamp)}});
        // This also empties rates, which refers to the same list, so the values must be formatted
        // before.
        container.BandwidthOverall.clear();
        container.TimeStamp = slot;
    }
    co_await dependencies_.Settings->SaveSideSettingsAsync(std::move(container));
}

Task<BandwidthContainer> TelemetryNetworkExtension::LoadContainerAsync() {
    co_return (co_await dependencies_.Settings->LoadSideSettingsAsync<BandwidthContainer>())
        .value_or(BandwidthContainer());
}

bool TelemetryNetworkExtension::IsOffline() const {
    const std::scoped_lock lock(mutex_);
    return isOffline_;
}

void TelemetryNetworkExtension::SetIsOffline(bool offline) {
    const std::scoped_lock lock(mutex_);
    // A repeated report must not reach BeginOfflinePeriod, which would replace the running watch
    // and restart the measurement.
    if (offline == isOffline_)
        return;
    isOffline_ = offline;
    // A run that starts offline measures that period too, and ends it on the first reconnection.
    if (offline)
        BeginOfflinePeriod();
    else
        offlineWatch_.reset();
}

void TelemetryNetworkExtension::OnConnectivityChanged(NetworkAccess access) {
    if (!dependencies_.IsTrackingEnabled())
        return;
    dependencies_.Send(u"Network Connectivity"_s, {{u"Status"_s, NameOf(access)}});
    // Taken only after Send, so that the callback does not run under the lock.
    const std::scoped_lock lock(mutex_);
    // Only None counts as offline. Local, ConstrainedInternet and Unknown end an offline period
    // just as Internet does.
    if (!isOffline_ && access == NetworkAccess::None) {
        isOffline_ = true;
        BeginOfflinePeriod();
    } else if (isOffline_ && access != NetworkAccess::None) {
        isOffline_ = false;
        offlineWatch_.reset();
    }
}

// Callers hold mutex_, which guards the watch.
void TelemetryNetworkExtension::BeginOfflinePeriod() {
    offlineWatch_ = dependencies_.GetWatch(TelemetryWatchStrings::WatchOfflineTimeName);
    offlineWatch_->Start();
}

} // namespace Korvid
