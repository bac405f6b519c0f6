#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "telemetry/ITelemetryChannel.h"

#include <QUrl>

#include <atomic>

namespace Korvid {

class IHttpClientProvider;
class TelemetryDiskQueue;

/// Sends records as OpenTelemetry logs over HTTP in JSON (`POST <url>/v1/logs`), in batches from a bounded queue on
/// disk that survives restarts. A batch that the service refuses as a client error (a 4xx other than 401, 403, 408 and
/// 429) goes again one record at a time, and a record refused so is dropped with one log line, as it would be refused
/// again; after any other failure it is sent again later. Without an address nothing is queued. Any thread; the
/// queue's files are read and written on the thread "telemetry", in the order of the calls.
class OtlpLogChannel final : public ITelemetryChannel, public std::enable_shared_from_this<OtlpLogChannel> {
public:
    struct Options {
        /// The service's base address; none switches reporting off.
        std::optional<QUrl> Url;
        /// The installation's credential for the service, sent to it as a Bearer token and nowhere else.
        QString AppSecret;
        QString Version;
        QString QueueFolder;
        qsizetype Capacity = 1000;
        qsizetype BatchSize = 50;
        /// After a failed send, the next try waits this long.
        std::chrono::milliseconds RetryDelay = std::chrono::minutes(1);
        /// A send that goes this long with nothing going out or coming in has failed, so that a service that took a
        /// batch and fell silent holds up the records behind it for no longer.
        std::chrono::milliseconds SilenceLimit = std::chrono::minutes(1);
    };

    /// Starts sending what an earlier run left.
    static std::shared_ptr<OtlpLogChannel> Create(Options options, std::shared_ptr<IHttpClientProvider> http);
    ~OtlpLogChannel() override;

    void Enqueue(TelemetryRecord record) override;
    Task<> EnqueueAsync(TelemetryRecord record) override;
    Task<> DropUsageEventsAsync() override;
    /// A send in flight keeps the channel alive, so its owner ends it here rather than by letting go.
    void Close() override { disposed_.Cancel(); }

    /// Ends when what was queued before has been sent, or a send failed.
    Task<> FlushAsync();

private:
    OtlpLogChannel(Options options, std::shared_ptr<IHttpClientProvider> http);

    Task<bool> SendBatchAsync();
    static Task<> RetryLaterAsync(std::weak_ptr<OtlpLogChannel> weak, std::chrono::milliseconds delay,
                                  CancellationToken disposed);

    const Options options_;
    const std::shared_ptr<IHttpClientProvider> http_;
    std::shared_ptr<TelemetryDiskQueue> queue_;
    std::atomic<bool> retryScheduled_ = false;
    /// How many records go one per request, after a batch was refused for what it holds. Guarded by `flushMutex_`.
    qsizetype singlesLeft_ = 0;
    AsyncMutex flushMutex_;
    CancellationSource disposed_;
    BackgroundTaskQueue disk_{u"telemetry"_s};
};

} // namespace Korvid
