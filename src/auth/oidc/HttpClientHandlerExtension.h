#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/http/IHttpClient.h"

#include <memory>

namespace Korvid {

/// Made with make_shared: a running send keeps it alive.
///
/// The back channel of the OpenID Connect client: sends its requests and keeps the last answer, so that a failed
/// sign-in or refresh can be told apart by status, body and transport error. Belongs to the thread of its client.
class HttpClientHandlerExtension : public std::enable_shared_from_this<HttpClientHandlerExtension> {
public:
    static inline const QString HiddenBodyNotice =
        u"<Last HTTP response message was hidden because it contains refresh or access token information>"_s;

    explicit HttpClientHandlerExtension(std::shared_ptr<IHttpClient> http);

    /// Follows no redirect: the sign-in may hold back the calls that a redirect makes, while it refreshes. A request
    /// that gets no answer is recorded with its error and answered with status 503. The body is read whole.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

    /// None before the first exchange.
    std::optional<int> StatusCodeOfLastResponseMessage() const {
        thread_.Check();
        return lastStatus_;
    }
    /// That of the last exchange which got no answer.
    std::exception_ptr Exception() const {
        thread_.Check();
        return exception_;
    }
    /// The last body as text, or the notice in its place if it holds a token, so that it can be logged.
    QString GetContentOfLastResponseMessage() const;
    /// Starts a new sign-in or refresh with no exchange on record, so that its failure is never judged by an answer
    /// that an earlier one got.
    void ForgetLastExchange();

private:
    ThreadAffinity thread_;
    const std::shared_ptr<IHttpClient> http_;
    std::optional<int> lastStatus_;
    QByteArray lastBody_;
    std::exception_ptr exception_;
};

} // namespace Korvid
