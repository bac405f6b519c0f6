/*
 * Passes each call to the HTTP thread, where an HttpSession carries it out with a copy of this
 * client's settings. Setters and the copy use the same mutex, so a later change does not touch a
 * request already handed over.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/HttpThread.h"

namespace Korvid {

HttpClient::HttpClient(std::shared_ptr<HttpThread> thread, DecompressionMethods decompression)
    : thread_(std::move(thread)), settings_{.Decompression = decompression} {}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, HttpCompletionOption completion,
                                         CancellationToken token) {
    // Settings() runs in the capture, on the calling thread, before the job is handed over. The
    // job holds copies of all it needs and does not refer to this client.
    return thread_->RunAsync([=, settings = Settings()](HttpSession& session) {
        return session.SendAsync(request, settings, completion, token);
    });
}

Task<HttpResponse> HttpClient::Token2CookieAsync(CancellationToken token) {
    return thread_->RunAsync(
        [token, settings = Settings()](HttpSession& session) { return session.Token2CookieAsync(settings, token); });
}

Task<HttpResponse> HttpClient::Token2CodeAsync(CancellationToken token) {
    return thread_->RunAsync(
        [token, settings = Settings()](HttpSession& session) { return session.Token2CodeAsync(settings, token); });
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    // Checked before anything is stored, so a refused value leaves the old one in force.
    if (timeout <= 0ms)
        throw ArgumentException(u"The time-out must be positive."_s);
    const std::scoped_lock lock(mutex_);
    settings_.Timeout = timeout;
}

void HttpClient::SetSilenceLimit(std::chrono::milliseconds limit) {
    // HttpExchange takes a silence of zero or less as no limit, so this setter can change a limit
    // but not switch it off.
    if (limit <= 0ms)
        throw ArgumentException(u"The silence limit must be positive."_s);
    const std::scoped_lock lock(mutex_);
    settings_.Silence = limit;
}

void HttpClient::SetBaseAddress(const QUrl& address) {
    const std::scoped_lock lock(mutex_);
    settings_.BaseAddress = address;
}

void HttpClient::SetDefaultRequestHeaders(const HttpHeaders& headers) {
    const std::scoped_lock lock(mutex_);
    settings_.DefaultHeaders = headers;
}

void HttpClient::SetCookieScope(CookieScope scope) {
    const std::scoped_lock lock(mutex_);
    settings_.Cookies = scope;
}

// Locks by itself and returns a copy, so it must not be called with mutex_ held.
HttpClientSettings HttpClient::Settings() const {
    const std::scoped_lock lock(mutex_);
    return settings_;
}

} // namespace Korvid
