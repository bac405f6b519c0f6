#pragma once

#include "framework/tasks/Task.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <chrono>

namespace Korvid {

/// When a send completes.
enum class HttpCompletionOption {
    /// Once the whole body is in memory.
    ResponseContentRead,
    /// As soon as the headers are in; the body is streamed.
    ResponseHeadersRead,
};

/// Which of the two cookie jars a client's requests read and fill.
enum class CookieScope {
    /// The application's own sessions: the sign-in, the hub server and the web views.
    Application,
    /// The web-service calls of scripts, which never carry a session of the application's own.
    Scripts,
};

/// Sends requests under the application's cookie, certificate and redirect rules. Any thread may use it, also for
/// several requests at once; a running request and its body outlive the client. The work happens on the "http"
/// thread, so a worker thread may also block on the tasks of SendAsync, GetAsync and HttpBody::ReadAsync.
///
/// An error status is an answer, not a failure. A send fails with HttpRequestException when there is no complete
/// answer, with OperationCanceledException when its token is cancelled, and with HttpTimeoutException.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The token covers the send only: reads of a streamed body take their own.
    virtual Task<HttpResponse> SendAsync(HttpRequest request, HttpCompletionOption completion,
                                         CancellationToken token = {}) = 0;
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    Task<HttpResponse> GetAsync(QUrl uri, HttpCompletionOption completion, CancellationToken token = {});
    Task<HttpResponse> GetAsync(QUrl uri, CancellationToken token = {});
    /// Follows no redirect, and fails with HttpRequestException for any status but a success.
    Task<QString> GetStringAsync(QUrl uri, CancellationToken token = {});

    /// Trades the access token for the authentication service's session cookie, which lands in the shared jar.
    virtual Task<HttpResponse> Token2CookieAsync(CancellationToken token = {}) = 0;
    /// Trades the access token for an authorization code; see Token2CodeResponse.
    virtual Task<HttpResponse> Token2CodeAsync(CancellationToken token = {}) = 0;

    /// How long one request may take to complete, and one read of a streamed body to deliver. Two hours at first.
    virtual std::chrono::milliseconds Timeout() const = 0;
    virtual void SetTimeout(std::chrono::milliseconds timeout) = 0;
    /// How long a request may wait with nothing arriving, for the head of its answer or the next piece of the body,
    /// before it fails as timed out; within its time-out, which holds alone at first.
    virtual void SetSilenceLimit(std::chrono::milliseconds limit) = 0;
    virtual QUrl BaseAddress() const = 0;
    virtual void SetBaseAddress(const QUrl& address) = 0;
    /// Sent with every request that has no header of the same name.
    virtual HttpHeaders DefaultRequestHeaders() const = 0;
    virtual void SetDefaultRequestHeaders(const HttpHeaders& headers) = 0;
    /// `Application` at first. The token exchanges and the login page that a redirect leads to always use that one.
    virtual void SetCookieScope(CookieScope scope) = 0;
};

} // namespace Korvid
