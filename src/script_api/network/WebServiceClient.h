#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "hub/adapter/IHubAuthentication.h"
#include "platform/files/ReadLimit.h"
#include "platform/http/HttpRequest.h"

#include <chrono>

namespace Korvid {

class IAuthenticationManager;
class IHttpClient;
class IHttpClientProvider;

/// An answer as scripts see it: any status is an answer, and a blank body is none.
struct WebServiceResponse {
    int Status = 0;
    std::optional<QString> Body;

    Value ToValue() const;
    bool operator==(const WebServiceResponse&) const = default;
};

struct WebServiceRequestOptions {
    /// In seconds.
    std::optional<double> Timeout;
    QList<std::pair<QString, QString>> Headers;
    /// A larger answer fails the call with its size and this limit, and is never held whole.
    ReadLimit MaximumAnswer = ReadLimits().ScriptAnswer;
};

/// Sends one JSON request to a web service. A relative address goes to the signed-in user's backend with the user's
/// token, and an answer 401 to it refreshes the token once and sends the request again. An absolute address, or one
/// that resolves to another origin than the backend's, goes out unchanged and without a token. Either way it carries
/// the cookies of scripts' calls only, never a session of the sign-in or the hub server. Used once, by one caller; any
/// thread.
class WebServiceClient {
public:
    static constexpr std::chrono::seconds DefaultTimeout{300};

    /// A relative `url` goes below the address of `backend` with its token, both of one sign-in. Throws for a
    /// relative `url` without a backend, an empty method, and a header that is no valid HTTP header.
    WebServiceClient(std::shared_ptr<IAuthenticationManager> authentication, std::shared_ptr<IHttpClientProvider> http,
                     QUrl url, std::optional<SignedInEndpoint> backend, QString method, QString body,
                     const WebServiceRequestOptions& options);

    /// Fails as cancelled with `token` or on the time-out, with "Authentication is needed, but re-Authentication
    /// failed." when the token cannot be refreshed, when the refresh leaves another backend signed in, when the
    /// answer cannot be read completely, and with TooLargeException for an answer above the options' limit.
    Task<WebServiceResponse> SendRequestAsync(CancellationToken token);

    const QUrl& Url() const { return url_; }

private:
    Task<> HandleSecurityAsync(bool forceRefresh);
    Task<WebServiceResponse> SendOnceAsync(CancellationToken token);

    const std::shared_ptr<IAuthenticationManager> authentication_;
    std::shared_ptr<IHttpClient> http_;
    HttpRequest request_;
    ReadLimit maximumAnswer_;
    QString body_;
    QUrl url_;
    /// Where a relative address was resolved, with its token.
    std::optional<SignedInEndpoint> backend_;
    bool withSecurity_ = false;
};

} // namespace Korvid
