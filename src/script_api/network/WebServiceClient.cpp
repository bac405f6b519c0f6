#include "script_api/network/WebServiceClient.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileStream.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/http/UriMasking.h"

namespace Korvid {
namespace {

/// The base address with a "/" behind it, so that "accounts/7" goes below its path and "/accounts/7" replaces it.
QUrl Resolve(const QUrl& base, const QUrl& relative) {
    QString text = base.toString(QUrl::FullyEncoded);
    if (!text.endsWith(u'/'))
        text += u'/';
    return QUrl(text).resolved(relative);
}

std::optional<QString> NoneWhenBlank(const QString& text) {
    return text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

Value WebServiceResponse::ToValue() const {
    return ValueMap{{u"status"_s, Status}, {u"body"_s, Body}};
}

WebServiceClient::WebServiceClient(std::shared_ptr<IAuthenticationManager> authentication,
                                   std::shared_ptr<IHttpClientProvider> http, QUrl url,
                                   std::optional<SignedInEndpoint> backend, QString method, QString body,
                                   const WebServiceRequestOptions& options)
    : authentication_(std::move(authentication)), maximumAnswer_(options.MaximumAnswer), body_(std::move(body)) {
    if (url.isRelative()) {
        if (!backend || backend->Address.isEmpty())
            throw InvalidOperationException(
                Format("'{}' is relative, but there is no backend address for it.", Excerpt(url.toString())));
        url_ = Resolve(backend->Address, url);
        // A reference that leaves the backend must not take the user's token along.
        withSecurity_ = UriUtils::HaveOneOrigin(url_, backend->Address);
        backend_ = std::move(backend);
    } else {
        url_ = std::move(url);
    }
    if (method.isEmpty())
        throw ArgumentException(u"The HTTP method must not be empty."_s);

    http_ = http->GetHttpClient(DecompressionMethods::None);
    http_->SetCookieScope(CookieScope::Scripts);
    using Seconds = std::chrono::duration<double>;
    http_->SetTimeout(std::chrono::duration_cast<std::chrono::milliseconds>(options.Timeout ? Seconds(*options.Timeout)
                                                                                            : Seconds(DefaultTimeout)));
    request_.Method = method.toUtf8();
    request_.Uri = url_;
    for (const auto& [name, value] : options.Headers)
        request_.Headers.Add(name, value);
    request_.Headers.Add(u"Accept"_s, u"application/json"_s);
    if (NoneWhenBlank(body_))
        request_.Content = HttpContent::FromBytes(body_.toUtf8(), u"application/json"_s);
}

Task<WebServiceResponse> WebServiceClient::SendRequestAsync(CancellationToken token) {
    if (withSecurity_)
        co_await HandleSecurityAsync(false);
    const WebServiceResponse first = co_await SendOnceAsync(token);
    Log::LogDebug("HTTP response:\nStatus code: {}\nResponse body: {}", first.Status,
                  Excerpt(first.Body.value_or(QString())));
    if (first.Status != 401 || !withSecurity_)
        co_return first;
    co_await HandleSecurityAsync(true);
    co_return co_await SendOnceAsync(token);
}

Task<> WebServiceClient::HandleSecurityAsync(bool forceRefresh) {
    // The sign-in belongs to the UI thread.
    const auto authentication = authentication_;
    const auto onSignIn = [authentication](auto call, auto... arguments) {
        return Executor::Ui()->InvokeAsync(std::bind_front(call, authentication, arguments...));
    };
    std::optional<QString> token = backend_->Token;
    if (forceRefresh || (!token && co_await onSignIn(&IAuthenticationManager::GetUserAsync))) {
        if (co_await onSignIn(&IAuthenticationManager::RefreshTokenAsync) != RefreshStatus::LoggedIn)
            throw InvalidOperationException(u"Authentication is needed, but re-Authentication failed."_s);
        // The renewed token only with the address it came with: after a sign-in again as someone else, the request
        // was meant for another backend than the one the token is for.
        const std::optional<SignedInEndpoint> renewed = co_await onSignIn(
            &IAuthenticationManager::GetSignedInEndpointAsync, SignedInService::BackendCustomWebService);
        if (!renewed || renewed->Address != backend_->Address)
            throw InvalidOperationException(
                u"Another user with another backend signed in meanwhile; the request is not sent again."_s);
        backend_ = renewed;
        token = renewed->Token;
    }
    if (token)
        request_.Headers.SetBearerToken(*token);
    else
        request_.Headers.Set(u"Authorization"_s, u"Bearer"_s);
}

Task<WebServiceResponse> WebServiceClient::SendOnceAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Log::LogDebug("Sending HTTP request.\nRequest: {} {}\nbody: {}", QString::fromUtf8(request_.Method),
                  MaskSecrets(url_), Excerpt(body_));
    HttpResponse response;
    try {
        response = co_await http_->SendAsync(request_, HttpCompletionOption::ResponseHeadersRead, token);
    } catch (const std::bad_alloc& error) {
        // Failures are logged once, by the network service that ends the call; only telemetry is added here.
        if (Service::Telemetry.IsSet())
            Service::Telemetry->TrackEvent(u"WebServiceClient"_s,
                                           {{u"OutOfMemoryException"_s, QString::fromUtf8(error.what())},
                                            {QString::fromUtf8(request_.Method), MaskSecrets(url_)}});
        throw;
    }
    token.ThrowIfCancellationRequested();
    QString body;
    try {
        body = DecodeText(co_await ReadBodyAsync(response, maximumAnswer_, token));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const TooLargeException&) {
        throw;
    } catch (...) {
        // A body cut short is no answer: handing the status on without it would pass an incomplete call for a success.
        // The network service logs the failure; this line says at which stage it came.
        Log::LogError(u"The answer's body could not be read."_s);
        throw;
    }
    token.ThrowIfCancellationRequested();
    co_return WebServiceResponse{response.StatusCode, NoneWhenBlank(body)};
}

} // namespace Korvid
