/*
 * Funnels the convenience calls into the three-argument `SendAsync`, which an implementation
 * supplies, so each request takes one path. The overload without a completion option waits for the
 * whole body.
 */
#include "platform/http/IHttpClient.h"

namespace Korvid {

Task<HttpResponse> IHttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    return SendAsync(std::move(request), HttpCompletionOption::ResponseContentRead, std::move(token));
}

Task<HttpResponse> IHttpClient::GetAsync(QUrl uri, HttpCompletionOption completion, CancellationToken token) {
    return SendAsync({.Uri = std::move(uri)}, completion, std::move(token));
}

Task<HttpResponse> IHttpClient::GetAsync(QUrl uri, CancellationToken token) {
    return SendAsync({.Uri = std::move(uri)}, std::move(token));
}

Task<QString> IHttpClient::GetStringAsync(QUrl uri, CancellationToken token) {
    // The send has its body in memory before the status is checked; an error status throws before
    // any text is read.
    const HttpResponse response = co_await SendAsync({.Uri = uri, .FollowRedirects = false}, token);
    response.EnsureSuccessStatusCode();
    co_return co_await response.Content->ReadTextAsync(token);
}

} // namespace Korvid
