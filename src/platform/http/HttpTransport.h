#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/http/IHttpClientProvider.h"

#include <map>

class QNetworkAccessManager;
class QObject;

namespace Korvid {

class CertificatePolicy;

/// What a client adds to each of its requests.
struct HttpClientSettings {
    DecompressionMethods Decompression = DecompressionMethods::GZip;
    std::chrono::milliseconds Timeout = 2h;
    /// The longest wait for the head of an answer, and for each piece of its body; zero leaves that to `Timeout`.
    std::chrono::milliseconds Silence = {};
    QUrl BaseAddress = {};
    HttpHeaders DefaultHeaders = {};
    CookieScope Cookies = CookieScope::Application;
};

/// Sends single requests over the shared connections, with the cookies and under the certificate policy. It follows
/// no redirect. Lives on the "http" thread; destroying it cancels all transfers.
class HttpTransport final : public LifetimeBound {
public:
    HttpTransport(std::shared_ptr<CookieContainer> cookies, std::shared_ptr<CertificatePolicy> certificates);
    ~HttpTransport();

    Task<HttpResponse> SendAsync(HttpRequest request, HttpClientSettings settings, HttpCompletionOption completion,
                                 CancellationToken token);

    /// Whether the transport would send to `uri`. Qt Network would also read "file:" and "qrc:" addresses.
    static bool Supports(const QUrl& uri);

private:
    Task<HttpResponse> ExchangeAsync(HttpRequest request, HttpClientSettings settings, CancellationToken token);
    QNetworkAccessManager& ManagerFor(int certificateRevision);

    const std::shared_ptr<CookieContainer> cookies_;
    const std::shared_ptr<CertificatePolicy> certificates_;
    /// A manager's connections keep the trust anchors they were opened with, hence one for each revision of them.
    std::map<int, std::unique_ptr<QNetworkAccessManager>> managers_;
    /// The parent of the running exchanges, which end before their managers.
    std::unique_ptr<QObject> exchanges_;
    /// Built with the session on the thread that starts the "http" thread, used only on that one.
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
