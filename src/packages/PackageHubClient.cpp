#include "packages/PackageHubClient.h"

#include "framework/errors/Exception.h"
#include "hub/adapter/IHubServerUriHandler.h"

#include <QUrlQuery>

namespace Korvid {

PackageHubClient::PackageHubClient(std::shared_ptr<IHttpClient> client, std::shared_ptr<IHubServerUriHandler> hub)
    : client_(std::move(client)), hub_(std::move(hub)) {}

Task<QUrl> PackageHubClient::AuthorizeAsync(AuthenticationUser user, QString installedVersion) {
    // The token comes with the address, of one sign-in, so that it never goes to another user's hub server.
    const SignedInEndpoint hub = co_await hub_->GetHubServerUriAsync();
    QString base = hub.Address.toString();
    if (!base.endsWith(u'/'))
        base += u'/';
    QUrl address = QUrl(base).resolved(QUrl(u"api/v1/customizing"_s));
    // Each value is escaped in full, so that "&", "=", "+" or "#" in a hash or scope cannot change the query.
    const auto escaped = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    address.setQuery(Format("user_info_hash={}&scope={}&environment={}", escaped(user.CustomHash), escaped(user.Scope),
                            escaped(user.EnvironmentId)),
                     QUrl::StrictMode);

    HttpHeaders headers = client_->DefaultRequestHeaders();
    headers.SetBearerToken(hub.Token.value_or(QString()));
    if (installedVersion.isEmpty())
        headers.Remove(u"If-None-Match"_s);
    else
        headers.Set(u"If-None-Match"_s, installedVersion);
    client_->SetDefaultRequestHeaders(headers);
    co_return address;
}

void PackageHubClient::Forget() {
    client_->SetDefaultRequestHeaders({});
}

Task<HttpResponse> PackageHubClient::GetAsync(QUrl address) {
    return client_->GetAsync(std::move(address), HttpCompletionOption::ResponseHeadersRead);
}

Task<HttpResponse> PackageHubClient::HeadAsync(QUrl address) {
    return client_->SendAsync(HttpRequest{.Method = "HEAD", .Uri = std::move(address)},
                              HttpCompletionOption::ResponseHeadersRead);
}

Task<QByteArray> PackageHubClient::ReadPackageAsync(HttpResponse response, PackageLimits limits) {
    const std::optional<qint64> length = response.ContentLength();
    if (length)
        limits.CheckDownloaded(*length);
    QByteArray bytes;
    if (length)
        bytes.reserve(*length);
    // Piece by piece, so that an endless or huge body stops at the limit instead of filling the memory.
    while (true) {
        const QByteArray piece = co_await response.Content->ReadAsync();
        if (piece.isEmpty())
            break;
        limits.CheckDownloaded(bytes.size() + piece.size());
        bytes += piece;
    }
    if (length && bytes.size() != *length)
        throw IOException(Format("The package ended after {} of its {} bytes.", bytes.size(), *length));
    co_return bytes;
}

Task<QString> PackageHubClient::ReadRefusalAsync(HttpResponse response) {
    // More than a log line quotes of it.
    constexpr qsizetype quoted = 4096;
    QByteArray start;
    while (start.size() < quoted) {
        const QByteArray piece = co_await response.Content->ReadAsync();
        if (piece.isEmpty())
            break;
        start += piece;
    }
    co_return QString::fromUtf8(start.left(quoted));
}

} // namespace Korvid
