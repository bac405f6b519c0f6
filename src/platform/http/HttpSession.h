#pragma once

#include "platform/http/HttpTransport.h"

namespace Korvid {

/// The rules above single requests: redirects, and the token exchanges with the authentication service. Lives on the
/// "http" thread.
class HttpSession final : public LifetimeBound {
public:
    HttpSession(std::shared_ptr<CookieContainer> cookies, std::shared_ptr<CertificatePolicy> certificates);

    void SetAuthentication(std::weak_ptr<IHttpAuthentication> authentication);

    Task<HttpResponse> SendAsync(HttpRequest origin, HttpClientSettings settings, HttpCompletionOption completion,
                                 CancellationToken token);
    Task<HttpResponse> Token2CookieAsync(HttpClientSettings settings, CancellationToken token);
    Task<HttpResponse> Token2CodeAsync(HttpClientSettings settings, CancellationToken token);

private:
    Task<HttpResponse> ExchangeTokenAsync(QString path, HttpClientSettings settings, CancellationToken token);
    Task<bool> IsOnlineLoginUrlAsync(const QUrl& uri, const CancellationToken& token) const;

    HttpTransport transport_;
    std::weak_ptr<IHttpAuthentication> authentication_;
};

} // namespace Korvid
