#pragma once

#include "platform/http/IBackgroundDownloadProvider.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

/// Sends through one HTTP client of its own, which waits for 12 hours. Any thread.
class BackgroundDownloadProvider final : public IBackgroundDownloadProvider {
public:
    explicit BackgroundDownloadProvider(std::shared_ptr<IHttpClientProvider> clients)
        : httpClient_(clients->GetHttpClient()) {
        httpClient_->SetTimeout(12h);
    }

    Task<HttpResponse> SendAsync(HttpRequest request, HttpCompletionOption completion,
                                 CancellationToken token) override {
        return httpClient_->SendAsync(std::move(request), completion, std::move(token));
    }

private:
    const std::shared_ptr<IHttpClient> httpClient_;
};

} // namespace Korvid
