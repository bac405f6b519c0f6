#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

class HttpThread;

/// Owns the cookie jar, the certificate policy and the "http" thread that all clients share. Any thread.
class HttpClientProvider final : public IHttpClientProvider, public IApplicationEventReceiver {
public:
    HttpClientProvider();

    std::shared_ptr<IHttpClient> GetHttpClient(DecompressionMethods methods = DecompressionMethods::GZip) override;
    void ClearCookies() override;
    std::shared_ptr<CookieContainer> GetCookieContainer() const override { return cookies_; }
    std::shared_ptr<CertificatePolicy> GetCertificatePolicy() const override { return certificates_; }
    void SetAuthentication(std::weak_ptr<IHttpAuthentication> authentication) override;

    /// Takes the switch "acceptedRootCertificates".
    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;

private:
    const std::shared_ptr<CookieContainer> cookies_;
    const std::shared_ptr<CertificatePolicy> certificates_;
    const std::shared_ptr<HttpThread> thread_;
};

} // namespace Korvid
