#include "telemetry/OtlpLogChannel.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"
#include "platform/http/IHttpClientProvider.h"
#include "telemetry/OtlpLogFormat.h"
#include "telemetry/TelemetryDiskQueue.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

/// A client error about the records themselves: sent again, they would be refused again. A refused credential, a
/// time-out or a request to slow down may pass later.
bool IsFinalRefusal(int status) {
    return status >= 400 && status < 500 && status != 401 && status != 403 && status != 408 && status != 429;
}

} // namespace

std::shared_ptr<OtlpLogChannel> OtlpLogChannel::Create(Options options, std::shared_ptr<IHttpClientProvider> http) {
    const std::shared_ptr<OtlpLogChannel> channel(new OtlpLogChannel(std::move(options), std::move(http)));
    if (channel->options_.Url)
        Detach(channel->FlushAsync());
    return channel;
}

OtlpLogChannel::OtlpLogChannel(Options options, std::shared_ptr<IHttpClientProvider> http)
    : options_(std::move(options)),
      http_(std::move(http)),
      queue_(std::make_shared<TelemetryDiskQueue>(options_.QueueFolder, options_.Capacity)) {}

OtlpLogChannel::~OtlpLogChannel() {
    disposed_.Cancel();
}

Task<> OtlpLogChannel::DropUsageEventsAsync() {
    const auto self = shared_from_this();
    // Behind the pushes of the events that were enqueued before.
    co_await disk_.EnqueueBackgroundTask([queue = queue_] { queue->DropUsageEvents(); });
}

void OtlpLogChannel::Enqueue(TelemetryRecord record) {
    if (options_.Url)
        Detach(EnqueueAsync(std::move(record)));
}

Task<> OtlpLogChannel::EnqueueAsync(TelemetryRecord record) {
    const auto self = shared_from_this();
    if (!options_.Url)
        co_return;
    const bool isUsageEvent = record.RecordKind == TelemetryRecord::Kind::Event;
    co_await disk_.EnqueueBackgroundTask([queue = queue_, content = OtlpLogFormat::Record(record), isUsageEvent] {
        queue->Push(content, isUsageEvent);
    });
    Detach(FlushAsync());
}

Task<> OtlpLogChannel::FlushAsync() {
    const auto self = shared_from_this();
    const auto guard = co_await flushMutex_.LockAsync(disposed_.Token());
    while (!disposed_.IsCancellationRequested()) {
        if (!co_await SendBatchAsync())
            break;
    }
}

Task<bool> OtlpLogChannel::SendBatchAsync() {
    const auto entries = co_await disk_.EnqueueBackgroundTask(
        [queue = queue_, count = singlesLeft_ > 0 ? 1 : options_.BatchSize] { return queue->Peek(count); });
    if (entries.empty())
        co_return false;
    QByteArrayList records;
    qsizetype reports = 0;
    for (const auto& entry : entries) {
        records.append(entry.Content);
        reports += entry.FileName.endsWith(u"-report.json"_s) ? 1 : 0;
    }
    // One fixed line for each error or crash report and step, as the support reads them off a device's log.
    const auto logReports = [reports](void (*log)(const LogText&), const QString& text) {
        for (qsizetype i = 0; i < reports; ++i)
            log(text);
    };
    logReports(&Log::LogInfo, u"Sending error report"_s);
    bool sent = false;
    const auto failed = qScopeGuard([&] {
        if (!sent)
            logReports(&Log::LogError, u"Failed to send error report"_s);
    });
    HttpRequest request{.Method = "POST",
                        .Uri = QUrl(options_.Url->toString(QUrl::StripTrailingSlash) + u"/v1/logs"_s)};
    request.Headers.SetBearerToken(options_.AppSecret);
    request.Content = HttpContent::FromBytes(OtlpLogFormat::Batch(records, options_.Version), u"application/json"_s);
    try {
        const std::shared_ptr<IHttpClient> client = http_->GetHttpClient();
        client->SetSilenceLimit(options_.SilenceLimit);
        const HttpResponse response = co_await client->SendAsync(std::move(request), disposed_.Token());
        if (response.IsSuccessStatusCode()) {
            sent = true;
            logReports(&Log::LogInfo, u"Sent error report"_s);
            co_await disk_.EnqueueBackgroundTask([queue = queue_, entries] { queue->Remove(entries); });
            singlesLeft_ = std::max<qsizetype>(singlesLeft_ - 1, 0);
            co_return true;
        }
        // The refusal may be about one of them alone, or about their number: each goes again by itself, so that only
        // what the service refuses by itself is dropped.
        if (IsFinalRefusal(response.StatusCode) && entries.size() > 1) {
            Log::LogWarn(
                "The crash and usage service refused {} records with status {}; they are sent again one by one",
                entries.size(), response.StatusCode);
            singlesLeft_ = qsizetype(entries.size());
            co_return true;
        }
        // The service says that this record will never do: sending it again would only block those behind.
        if (IsFinalRefusal(response.StatusCode)) {
            Log::LogError("The crash and usage service refused {} records with status {}; they are dropped",
                          entries.size(), response.StatusCode);
            co_await disk_.EnqueueBackgroundTask([queue = queue_, entries] { queue->Remove(entries); });
            singlesLeft_ = std::max<qsizetype>(singlesLeft_ - 1, 0);
            co_return true;
        }
        Log::LogWarn("The crash and usage service refused {} records with status {}; they are sent again later",
                     entries.size(), response.StatusCode);
    } catch (...) {
        // Closed, the channel ends here; a time-out is a failure like any other and tries again later.
        if (disposed_.IsCancellationRequested())
            throw;
        Log::LogWarn("The crash and usage service could not be reached: {}",
                     Log::ToStringIncludingInnerExceptions(std::current_exception()));
    }
    if (!retryScheduled_.exchange(true))
        Detach(RetryLaterAsync(weak_from_this(), options_.RetryDelay, disposed_.Token()));
    co_return false;
}

Task<> OtlpLogChannel::RetryLaterAsync(std::weak_ptr<OtlpLogChannel> weak, std::chrono::milliseconds delay,
                                       CancellationToken disposed) {
    // The wait does not keep the channel alive; its end cancels the wait.
    co_await Delay(delay, disposed);
    if (const auto self = weak.lock()) {
        self->retryScheduled_ = false;
        co_await self->FlushAsync();
    }
}

} // namespace Korvid
