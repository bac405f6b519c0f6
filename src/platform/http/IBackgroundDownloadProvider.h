#pragma once

#include "platform/http/IHttpClient.h"

namespace Korvid {

/// Sends the requests whose answers may take hours. Any thread; see IHttpClient for how a send fails.
class IBackgroundDownloadProvider {
public:
    virtual ~IBackgroundDownloadProvider() = default;

    virtual Task<HttpResponse> SendAsync(HttpRequest request, HttpCompletionOption completion,
                                         CancellationToken token) = 0;
};

} // namespace Korvid
