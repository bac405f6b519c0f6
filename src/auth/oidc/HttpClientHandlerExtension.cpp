/*
 * Passes requests on to the HTTP client and records how the last one ended, so that its status,
 * body and error can be asked for afterwards. A time-out or transport failure comes back as an
 * ordinary response with status 503, while the caller's own cancellation is thrown on and leaves
 * the record as it was.
 */
#include "auth/oidc/HttpClientHandlerExtension.h"

#include "platform/http/HttpExceptions.h"

namespace Korvid {

HttpClientHandlerExtension::HttpClientHandlerExtension(std::shared_ptr<IHttpClient> http) : http_(std::move(http)) {}

Task<HttpResponse> HttpClientHandlerExtension::SendAsync(HttpRequest request, CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    request.FollowRedirects = false;
    HttpResponse response;
    std::exception_ptr failure;
    try {
        response = co_await http_->SendAsync(request, HttpCompletionOption::ResponseContentRead, token);
        lastBody_ = co_await response.Content->ReadAllAsync(token);
    } catch (const OperationCanceledException&) {
        // A time-out is a missing answer; a cancellation of the caller is not.
        if (token.IsCancellationRequested())
            throw;
        failure = std::current_exception();
    } catch (const Quillmark::Exception&) {
        failure = std::current_exception();
    }
    // Also covers an answer whose body broke off while being read: its real status is dropped for
    // the 503.
    if (failure) {
        // Stays on record through later successes, until ForgetLastExchange clears it.
        exception_ = failure;
        lastBody_.clear();
        response = {.StatusCode = 503,
                    .ReasonPhrase = u"Service Unavailable"_s,
                    .RequestUri = request.Uri,
                    .RequestMethod = request.Method};
    }
    lastStatus_ = response.StatusCode;
    response.Content = HttpBody::FromBytes(lastBody_);
    co_return response;
}

void HttpClientHandlerExtension::ForgetLastExchange() {
    thread_.Check();
    lastStatus_.reset();
    lastBody_.clear();
    exception_ = nullptr;
}

QString HttpClientHandlerExtension::GetContentOfLastResponseMessage() const {
    thread_.Check();
    const QString body = QString::fromUtf8(lastBody_);
    if (body.contains(u"refresh_token") || body.contains(u"access_token"))
        return HiddenBodyNotice;
    return body;
}

} // namespace Korvid
