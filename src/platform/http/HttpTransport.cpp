#include "platform/http/HttpTransport.h"

#include "framework/tasks/Executor.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/CookieContainer.h"
#include "platform/http/HttpDeadline.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/HttpExchange.h"
#include "platform/http/UriMasking.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace Korvid {
namespace {

/// Owns an exchange on behalf of any thread. The pointer is only ever followed on the exchange's own.
class StreamedBody final : public HttpBody {
public:
    StreamedBody(HttpExchange* exchange, std::chrono::milliseconds timeout) : exchange_(exchange), timeout_(timeout) {}

    ~StreamedBody() override {
        executor_->Post([exchange = exchange_] { delete exchange; });
    }

    Task<QByteArray> ReadAsync(CancellationToken token) override {
        return executor_->InvokeAsync(
            [exchange = exchange_, timeout = timeout_, token] { return ReadInTimeAsync(exchange, timeout, token); });
    }

private:
    static Task<QByteArray> ReadInTimeAsync(QPointer<HttpExchange> exchange, std::chrono::milliseconds timeout,
                                            CancellationToken token) {
        if (!exchange)
            throw OperationCanceledException();
        const HttpDeadline deadline(timeout, token);
        try {
            co_return co_await exchange->ReadAsync(deadline.Token());
        } catch (const OperationCanceledException&) {
            deadline.Rethrow();
        }
    }

    const std::shared_ptr<Executor> executor_ = Executor::Current();
    const QPointer<HttpExchange> exchange_;
    const std::chrono::milliseconds timeout_;
};

QString AcceptedEncodings(DecompressionMethods methods) {
    QStringList names;
    if (Includes(methods, DecompressionMethods::GZip))
        names.append(u"gzip"_s);
    if (Includes(methods, DecompressionMethods::Deflate))
        names.append(u"deflate"_s);
    return names.isEmpty() ? u"identity"_s : names.join(u", ");
}

HttpHeaders AllHeaders(const HttpRequest& request, const HttpClientSettings& settings,
                       const QList<QNetworkCookie>& cookies) {
    HttpHeaders headers = request.Content ? request.Content->Headers : HttpHeaders();
    headers.AddMissing(request.Headers);
    headers.AddMissing(settings.DefaultHeaders);
    // With this header set, Qt leaves the body compressed. Its own unpacking knows no back-pressure.
    headers.AddMissing({{u"Accept-Encoding"_s, AcceptedEncodings(settings.Decompression)}});

    if (request.Content || request.Method == "POST" || request.Method == "PUT" || request.Method == "PATCH")
        headers.Set(u"Content-Length"_s, QString::number(request.Content ? request.Content->Length() : 0));
    else
        headers.Remove(u"Content-Length"_s);

    QStringList pairs = headers.Values(u"Cookie"_s);
    for (const QNetworkCookie& cookie : cookies)
        pairs.append(QString::fromUtf8(cookie.toRawForm(QNetworkCookie::NameAndValueOnly)));
    if (!pairs.isEmpty())
        headers.Set(u"Cookie"_s, pairs.join(u"; "));
    return headers;
}

QNetworkRequest NetworkRequest(const QUrl& uri, const HttpHeaders& headers, const CertificatePolicy& certificates) {
    QNetworkRequest request(uri);
    for (const HttpHeaders::Field& field : headers)
        request.setRawHeader(field.Name.toLatin1(), headers.Get(field.Name)->toUtf8());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // Over HTTP/2, Qt takes whatever the server sends, however slowly the body is read.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (uri.scheme() == u"https")
        request.setSslConfiguration(certificates.Configuration());
    return request;
}

QNetworkReply* Start(QNetworkAccessManager& manager, const QNetworkRequest& networkRequest,
                     const HttpRequest& request) {
    if (request.Method == "HEAD")
        return manager.head(networkRequest);
    if (!request.Content)
        return manager.sendCustomRequest(networkRequest, request.Method);
    QIODevice* body = request.Content->Open().release();
    QNetworkReply* reply = manager.sendCustomRequest(networkRequest, request.Method, body);
    body->setParent(reply);
    return reply;
}

void Validate(const HttpRequest& request) {
    static const QRegularExpression methodName(uR"(\A[A-Za-z-]+\z)"_s);
    if (!methodName.match(QString::fromLatin1(request.Method)).hasMatch())
        throw ArgumentException(u"The request's method is not valid."_s);
    if (!HttpTransport::Supports(request.Uri))
        throw ArgumentException(Format("'{}' is not an absolute HTTP address.", MaskSecrets(request.Uri)));
}

} // namespace

HttpTransport::HttpTransport(std::shared_ptr<CookieContainer> cookies, std::shared_ptr<CertificatePolicy> certificates)
    : cookies_(std::move(cookies)), certificates_(std::move(certificates)) {}

HttpTransport::~HttpTransport() = default;

bool HttpTransport::Supports(const QUrl& uri) {
    return uri.isValid() && !uri.host().isEmpty() && (uri.scheme() == u"http" || uri.scheme() == u"https");
}

Task<HttpResponse> HttpTransport::SendAsync(HttpRequest request, HttpClientSettings settings,
                                            HttpCompletionOption completion, CancellationToken token) {
    thread_.Check();
    Validate(request);
    const HttpDeadline deadline(settings.Timeout, token);
    try {
        HttpResponse response = co_await ExchangeAsync(request, settings, deadline.Token());
        if (completion == HttpCompletionOption::ResponseContentRead)
            response.Content = HttpBody::FromBytes(co_await response.Content->ReadAllAsync(deadline.Token()));
        co_return response;
    } catch (const OperationCanceledException&) {
        deadline.Rethrow();
    }
}

Task<HttpResponse> HttpTransport::ExchangeAsync(HttpRequest request, HttpClientSettings settings,
                                                CancellationToken token) {
    const CookieContainer::Generation cookieGeneration = cookies_->CurrentGeneration();
    const HttpHeaders headers = AllHeaders(request, settings, cookies_->CookiesFor(request.Uri, settings.Cookies));
    while (true) {
        token.ThrowIfCancellationRequested();
        const int revision = certificates_->Revision();
        QNetworkReply* reply =
            Start(ManagerFor(revision), NetworkRequest(request.Uri, headers, *certificates_), request);
        auto* exchange = new HttpExchange(reply, settings.Decompression, settings.Silence, exchanges_.get());
        const auto body = std::make_shared<StreamedBody>(exchange, settings.Timeout);
        try {
            HttpResponse response = co_await exchange->ReadHeadAsync(token);
            const QVariant setCookies = reply->header(QNetworkRequest::SetCookieHeader);
            cookies_->StoreFromAnswer(setCookies.value<QList<QNetworkCookie>>(), request.Uri, cookieGeneration,
                                      settings.Cookies);
            response.RequestMethod = request.Method;
            response.Content = body;
            co_return response;
        } catch (const HttpRequestException& error) {
            if (reply->error() != QNetworkReply::SslHandshakeFailedError)
                throw;
            const QList<QSslError>& errors = exchange->CertificateErrors();
            certificates_->LearnRoots(errors);
            if (certificates_->Revision() != revision)
                continue; // Nothing was sent over the refused connection, so going again repeats nothing.
            if (errors.isEmpty())
                throw;
            throw HttpRequestException(error.Message(),
                                       certificates_->ReportRefusal(errors, exchange->CertificateChain()));
        }
    }
}

QNetworkAccessManager& HttpTransport::ManagerFor(int certificateRevision) {
    // Made on first use, because the transport itself is constructed on another thread.
    if (!exchanges_)
        exchanges_ = std::make_unique<QObject>();
    auto& manager = managers_[certificateRevision];
    if (!manager)
        manager = std::make_unique<QNetworkAccessManager>();
    return *manager;
}

} // namespace Korvid
