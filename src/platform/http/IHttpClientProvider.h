#pragma once

#include "platform/http/IHttpClient.h"

#include <memory>

namespace Korvid {

class CertificatePolicy;
class CookieContainer;
class IHttpAuthentication;

/// The compressed forms a client asks for and unpacks.
enum class DecompressionMethods { None = 0, GZip = 1, Deflate = 2, All = 3 };

constexpr bool Includes(DecompressionMethods methods, DecompressionMethods method) {
    return (int(methods) & int(method)) != 0;
}

/// The only source of HTTP clients. Any thread may use it.
class IHttpClientProvider {
public:
    virtual ~IHttpClientProvider() = default;

    /// A new client with settings of its own. Clients are cheap: they share connections and cookies.
    virtual std::shared_ptr<IHttpClient> GetHttpClient(DecompressionMethods methods = DecompressionMethods::GZip) = 0;
    /// Empties the jar for every client, old or new.
    virtual void ClearCookies() = 0;
    virtual std::shared_ptr<CookieContainer> GetCookieContainer() const = 0;
    /// For connections that are not HTTP requests, such as web sockets.
    virtual std::shared_ptr<CertificatePolicy> GetCertificatePolicy() const = 0;
    /// Connects the sign-in, which itself needs clients. Without it no address is a login page and there is no token.
    virtual void SetAuthentication(std::weak_ptr<IHttpAuthentication> authentication) = 0;
};

} // namespace Korvid
