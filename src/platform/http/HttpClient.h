/*
 * Declares a client that holds no connection of its own, only settings and a share in the thread
 * that does the work. Sending and the getters read the settings through one locked copy, and the
 * setters write them under the same mutex.
 */
#pragma once

#include "platform/http/HttpTransport.h"

#include <mutex>

namespace Korvid {

class HttpThread;

/// A set of settings, handed to the "http" thread with each request as they are at that moment. Thread-safe.
class HttpClient final : public IHttpClient {
public:
    // The decompression is fixed here for the client's life, as no setter changes it.
    HttpClient(std::shared_ptr<HttpThread> thread, DecompressionMethods decompression);

    using IHttpClient::SendAsync;

    Task<HttpResponse> SendAsync(HttpRequest request, HttpCompletionOption completion,
                                 CancellationToken token) override;
    Task<HttpResponse> Token2CookieAsync(CancellationToken token) override;
    Task<HttpResponse> Token2CodeAsync(CancellationToken token) override;

    std::chrono::milliseconds Timeout() const override { return Settings().Timeout; }
    void SetTimeout(std::chrono::milliseconds timeout) override;
    void SetSilenceLimit(std::chrono::milliseconds limit) override;
    QUrl BaseAddress() const override { return Settings().BaseAddress; }
    void SetBaseAddress(const QUrl& address) override;
    HttpHeaders DefaultRequestHeaders() const override { return Settings().DefaultHeaders; }
    void SetDefaultRequestHeaders(const HttpHeaders& headers) override;
    void SetCookieScope(CookieScope scope) override;

private:
    HttpClientSettings Settings() const;

    // Shared ownership: the thread object lasts at least as long as this client.
    const std::shared_ptr<HttpThread> thread_;
    mutable std::mutex mutex_;
    // Guarded by mutex_; read it through Settings().
    HttpClientSettings settings_;
};

} // namespace Korvid
