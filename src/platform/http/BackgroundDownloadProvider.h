#pragma once

#include "platform/http/IBackgroundDownloadProvider.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

/// Sends through one HTTP client of its own, which waits for 12 hours, but no more than five minutes with nothing
/// arriving: a server that stops halfway would otherwise hold the synchronization for the rest of the day. Any thread.
class BackgroundDownloadProvider final : public IBackgroundDownloadProvider {
public:
    explicit BackgroundDownloadProvider(std::shared_ptr<IHttpClientProvider> clients)
        : httpClient_(clients->GetHttpClient()) {
        httpClient_->SetTimeout(12h);
        httpClient_->SetSilenceLimit(5min);
    }

    /// For tests, which cannot wait five minutes.
    void SetSilenceLimit(std::chrono::milliseconds limit) { httpClient_->SetSilenceLimit(limit); }

    Task<HttpResponse> SendAsync(HttpRequest request, HttpCompletionOption completion,
                                 CancellationToken token) override {
        return httpClient_->SendAsync(std::move(request), completion, std::move(token));
    }

private:
    const std::shared_ptr<IHttpClient> httpClient_;
};

} // namespace Korvid
