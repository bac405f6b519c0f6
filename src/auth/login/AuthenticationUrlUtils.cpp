/*
 * Builds the addresses for the provider list, the Salesforce front door, the custom web service
 * and the signed-in redirect. The redirect is the only one that needs the network: it first
 * exchanges the access token for a code through GetAuthCodeAsync and ends without an address when
 * that is refused. It then nests the target address in a query of the authentication service.
 */
#include "auth/login/AuthenticationUrlUtils.h"

#include "foundation/uris/UriUtils.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/Token2CodeResponse.h"

namespace Korvid::AuthenticationUrlUtils {
namespace {

/// Every value goes into a query escaped, also the client id and the code: a base64 client id holds '+', '/' and '=',
/// and a '+' left as it is reaches the service as a space.
QString Escaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Escaped(const QUrl& address) {
    // The address is encoded as an address first and then escaped as a whole. A space in it
    // becomes "%20" and then "%2520", so the receiver's single decoding gives back a valid
    // address.
    return Escaped(address.toString(QUrl::FullyEncoded));
}

} // namespace

QUrl GetLoginOptionsUri(const QUrl& authServerBaseUrl, const QString& clientId) {
    return UriUtils::GetUri(authServerBaseUrl, u"/auth/provider"_s, {{u"client_id"_s, Escaped(clientId)}});
}

QUrl GetSalesforceFrontDoorUrl(const QUrl& instanceUrl, const QUrl& returnUrl, const QString& sid) {
    return UriUtils::GetUri(instanceUrl, u"/secur/frontdoor.jsp"_s,
                            {{u"display"_s, u"touch"_s}, {u"sid"_s, Escaped(sid)}, {u"retURL"_s, Escaped(returnUrl)}});
}

QUrl CreateBackendCustomWebServiceBaseUrl(BackendProviderType type, const QUrl& instanceUrl) {
    switch (type) {
    case BackendProviderType::Salesforce:
        return UriUtils::GetUri(instanceUrl, u"services/apexrest"_s);
    case BackendProviderType::Tambrel:
        return instanceUrl;
    }
    // Reached only for a value that is neither of the two cases above.
    throw NotSupportedException(u"Instance Url is not set in claim. New Backend Url or forget to implement?"_s);
}

Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(std::shared_ptr<IHttpClient> http, QUrl redirectUrl,
                                                                  BackendProviderType type, QUrl instanceUrl,
                                                                  QUrl authServerBaseUrl) {
    const std::optional<QString> code = co_await GetAuthCodeAsync(http);
    if (!code)
        co_return std::nullopt;
    UriUtils::QueryParameters query;
    switch (type) {
    case BackendProviderType::Salesforce: {
        // The authentication service puts the session id in place of "<token>".
        const QUrl frontDoor = GetSalesforceFrontDoorUrl(instanceUrl, redirectUrl, u"<token>"_s);
        // The target is escaped twice by now: once as retURL inside the front-door address, and
        // again with that whole address as redirect_uri. Each receiver removes one level, so
        // dropping either would let the inner '&' and '=' split the outer query.
        query = {{u"code"_s, Escaped(*code)}, {u"type"_s, u"replace_tok"_s}, {u"redirect_uri"_s, Escaped(frontDoor)}};
        break;
    }
    case BackendProviderType::Tambrel:
        query = {{u"code"_s, QString()}, {u"type"_s, u"cookie"_s}, {u"redirect_uri"_s, Escaped(redirectUrl)}};
        break;
    default:
        throw NotSupportedException(u"Provider not supported!"_s);
    }
    co_return UriUtils::GetUri(authServerBaseUrl, u"/auth/redirect"_s, query);
}

Task<std::optional<QString>> GetAuthCodeAsync(std::shared_ptr<IHttpClient> http) {
    const HttpResponse response = co_await http->Token2CodeAsync();
    // Only 200 counts as an answer with a code; another success status such as 204 also gives
    // none.
    if (response.StatusCode != 200)
        co_return std::nullopt;
    co_return Token2CodeResponse::FromJson(co_await response.Content->ReadTextAsync()).Code;
}

} // namespace Korvid::AuthenticationUrlUtils
