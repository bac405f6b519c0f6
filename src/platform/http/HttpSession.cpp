#include "platform/http/HttpSession.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/http/IHttpAuthentication.h"
#include "platform/http/UriMasking.h"

namespace Korvid {
namespace {

constexpr int RedirectLimit = 100;

bool KeepsMethodAndContent(int statusCode) {
    return statusCode == 307 || statusCode == 308;
}

/// Where the answer redirects to. One without a usable HTTP address is not followed but handed to the caller.
std::optional<QUrl> RedirectTarget(const HttpResponse& response) {
    const bool isRedirect =
        response.StatusCode == 301 || response.StatusCode == 302 || KeepsMethodAndContent(response.StatusCode);
    const std::optional<QString> location = response.Headers.Get(u"Location"_s);
    if (!isRedirect || !location || location->isEmpty())
        return std::nullopt;
    // The services mean a relative location from the root of the host, not from the request's path.
    const QUrl target = response.RequestUri.resolved(QUrl(u"/"_s)).resolved(QUrl(*location));
    return HttpTransport::Supports(target) ? std::optional(target) : std::nullopt;
}

int EffectivePort(const QUrl& uri) {
    return uri.port(uri.scheme() == u"https" ? 443 : 80);
}

bool IsSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && EffectivePort(a) == EffectivePort(b);
}

/// One address in two spellings is the same: an explicit default port, or "/" for an empty path, does not hide that the
/// way has come back to the first request.
bool IsSameAddress(const QUrl& a, const QUrl& b) {
    const auto fromPath = [](const QUrl& uri) {
        const QUrl rest = uri.adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        return (uri.path().isEmpty() ? "/" : "") + rest.toEncoded();
    };
    return IsSameOrigin(a, b) && fromPath(a) == fromPath(b);
}

void RemoveCredentials(HttpHeaders& headers) {
    for (const QString& name : {u"Authorization"_s, u"Proxy-Authorization"_s, u"Cookie"_s, u"Host"_s})
        headers.Remove(name);
}

HttpRequest RedirectRequest(HttpRequest request, int statusCode, const QUrl& target) {
    request.Uri = target;
    if (!KeepsMethodAndContent(statusCode)) {
        request.Method = "GET";
        request.Content.reset();
        request.Headers.Remove(u"Authorization"_s);
    }
    return request;
}

Task<HttpRequest> TokenRequestAsync(std::shared_ptr<IHttpAuthentication> authentication, QString path) {
    const std::optional<QString> accessToken =
        authentication ? co_await authentication->GetAccessTokenAsync() : std::nullopt;
    if (!accessToken)
        throw Exception(u"AccessToken is not set!"_s);
    HttpRequest request{.Uri = authentication->AuthServerBaseUrl().resolved(QUrl(path))};
    request.Headers.SetBearerToken(*accessToken);
    co_return request;
}

Task<bool> AskIsOnlineLoginUrlAsync(std::shared_ptr<IHttpAuthentication> authentication, QUrl uri) {
    co_return authentication&& co_await authentication->IsOnlineLoginUrlAsync(uri);
}

/// Defers the masking until a log line is really written.
auto Masked(const QUrl& uri) {
    return [&uri] { return MaskSecrets(uri); };
}

} // namespace

HttpSession::HttpSession(std::shared_ptr<CookieContainer> cookies, std::shared_ptr<CertificatePolicy> certificates)
    : transport_(std::move(cookies), std::move(certificates)) {}

void HttpSession::SetAuthentication(std::weak_ptr<IHttpAuthentication> authentication) {
    authentication_ = std::move(authentication);
}

Task<HttpResponse> HttpSession::SendAsync(HttpRequest origin, HttpClientSettings settings,
                                          HttpCompletionOption completion, CancellationToken token) {
    if (origin.Uri.isRelative())
        origin.Uri = settings.BaseAddress.resolved(origin.Uri);
    HttpClientSettings foreignSettings = settings;
    RemoveCredentials(foreignSettings.DefaultHeaders);

    Log::LogDebug("Request {}: {}", origin.Method.constData(), Masked(origin.Uri));
    HttpRequest current = origin;
    HttpResponse response = co_await transport_.SendAsync(current, settings, completion, token);
    for (int redirects = 0;; ++redirects) {
        token.ThrowIfCancellationRequested();
        const std::optional<QUrl> target = origin.FollowRedirects ? RedirectTarget(response) : std::nullopt;
        if (!target) {
            Log::LogDebug("Response {}: {}. Request Done", Masked(current.Uri), response.StatusCode);
            co_return response;
        }
        if (redirects >= RedirectLimit)
            throw Exception(
                Format("To many redirects, limit is {}! Original request: {}", RedirectLimit, MaskSecrets(origin.Uri)));
        response.Content = HttpBody::FromBytes({}); // Frees the connection.

        // The way led through a login page and back: now that there is a session, the first request will get through.
        if (redirects > 0 && IsSameAddress(*target, origin.Uri)) {
            Log::LogDebug("Following redirect to original Uri {}: {}, Original Request: {}", current.Method.constData(),
                          Masked(current.Uri), Masked(origin.Uri));
            co_return co_await transport_.SendAsync(origin, settings, completion, token);
        }
        const bool isLogin = co_await IsOnlineLoginUrlAsync(*target, token);
        if (isLogin) {
            Log::LogDebug("Redirect to CAS detected. Converting bearer token to cookie. Redirect: {}", Masked(*target));
            const HttpResponse exchange = co_await Token2CookieAsync(settings, token);
            if (!exchange.IsSuccessStatusCode())
                co_return exchange;
        }

        Log::LogDebug("Following redirect {}: {}, Original Request: {}", current.Method.constData(),
                      Masked(current.Uri), Masked(origin.Uri));
        current = RedirectRequest(std::move(current), response.StatusCode, *target);
        const bool isForeign = !IsSameOrigin(*target, origin.Uri);
        if (isForeign)
            RemoveCredentials(current.Headers);
        HttpClientSettings hop = isForeign ? foreignSettings : settings;
        // The login page is to recognise the session that the exchange has just made in the application's jar.
        if (isLogin)
            hop.Cookies = CookieScope::Application;
        response = co_await transport_.SendAsync(current, hop, completion, token);
    }
}

Task<HttpResponse> HttpSession::Token2CookieAsync(HttpClientSettings settings, CancellationToken token) {
    return ExchangeTokenAsync(u"/auth/token2cookie"_s, std::move(settings), std::move(token));
}

Task<HttpResponse> HttpSession::Token2CodeAsync(HttpClientSettings settings, CancellationToken token) {
    return ExchangeTokenAsync(u"/auth/token2code"_s, std::move(settings), std::move(token));
}

Task<HttpResponse> HttpSession::ExchangeTokenAsync(QString path, HttpClientSettings settings, CancellationToken token) {
    const auto build = [authentication = authentication_, path] {
        return TokenRequestAsync(authentication.lock(), path);
    };
    const HttpRequest request = co_await WithCancellation(Executor::Ui()->RunAsync(build), token);
    RemoveCredentials(settings.DefaultHeaders);  // They are meant for the client's own service.
    settings.Cookies = CookieScope::Application; // The session belongs to the sign-in, whoever asked for it.
    co_return co_await transport_.SendAsync(request, settings, HttpCompletionOption::ResponseHeadersRead, token);
}

Task<bool> HttpSession::IsOnlineLoginUrlAsync(const QUrl& uri, const CancellationToken& token) const {
    if (authentication_.expired())
        return TaskFromResult(false);
    const auto ask = [authentication = authentication_, uri] {
        return AskIsOnlineLoginUrlAsync(authentication.lock(), uri);
    };
    return WithCancellation(Executor::Ui()->RunAsync(ask), token);
}

} // namespace Korvid
