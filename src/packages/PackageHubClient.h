#pragma once

#include "auth/user/AuthenticationUser.h"
#include "packages/PackageArchive.h"
#include "platform/http/IHttpClient.h"

namespace Korvid {

class IHubServerUriHandler;

/// The hub server's "api/v1/customizing": whether a newer package is offered, and the package itself. Any thread.
class PackageHubClient {
public:
    PackageHubClient(std::shared_ptr<IHttpClient> client, std::shared_ptr<IHubServerUriHandler> hub);

    /// The check's address for this user, below the hub server's base address, with an escaped query. Every check
    /// that follows sends the access token of the sign-in that gave the address and, when given, the installed
    /// package's entity tag. Fails with UserNullException when there is no hub server's address.
    Task<QUrl> AuthorizeAsync(AuthenticationUser user, QString installedVersion);
    /// Forgets token and tag.
    void Forget();

    /// Complete once the headers are in.
    Task<HttpResponse> GetAsync(QUrl address);
    Task<HttpResponse> HeadAsync(QUrl address);

    /// The whole archive of a 200 answer. A body that ends before its Content-Length fails with IOException; one
    /// without a length is checked by the archive itself, whose directory comes last. So does a body that is larger
    /// than `limits` allow, as soon as its length or the part read so far says so.
    static Task<QByteArray> ReadPackageAsync(HttpResponse response, PackageLimits limits);
    /// The start of the body of an answer that brings no package, for the log: a proxy's page may never end.
    static Task<QString> ReadRefusalAsync(HttpResponse response);

    const std::shared_ptr<IHttpClient>& Client() const { return client_; }

private:
    const std::shared_ptr<IHttpClient> client_;
    const std::shared_ptr<IHubServerUriHandler> hub_;
};

} // namespace Korvid
