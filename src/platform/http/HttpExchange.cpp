#include "platform/http/HttpExchange.h"

#include "platform/http/HttpDeadline.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/Inflater.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace Korvid {
namespace {

/// How far the network may run ahead of the reader before the server is made to wait.
constexpr qint64 ReadAheadLimit = 1024 * 1024;
constexpr qint64 PieceSize = 256 * 1024;

/// Qt reports an error status as an error of the reply too, but such an answer is complete.
bool IsTransportError(QNetworkReply::NetworkError error, int statusCode) {
    if (error == QNetworkReply::NoError)
        return false;
    const bool isOfTheConnection = error <= QNetworkReply::UnknownNetworkError ||
                                   error == QNetworkReply::ProtocolFailure ||
                                   error == QNetworkReply::ContentReSendError;
    return isOfTheConnection || statusCode < 400;
}

/// Qt names a host or network that cannot be reached only as an unknown error, like a body that could not be read, so
/// that one is no proof that nothing was sent.
bool FoundNoServer(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

HttpHeaders HeadersOf(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& [name, values] : reply.rawHeaderPairs()) {
        // Qt joins the lines of Set-Cookie by line feeds.
        for (const QByteArray& value : values.split('\n'))
            headers.Add(QString::fromLatin1(name), QString::fromUtf8(value));
    }
    return headers;
}

} // namespace

HttpExchange::HttpExchange(QNetworkReply* reply, DecompressionMethods decompression, std::chrono::milliseconds silence,
                           QObject* parent)
    : QObject(parent), reply_(reply), decompression_(decompression), silence_(silence) {
    reply->setParent(this);
    // Qt starts a request with a body later than this, and a limit from before the start does not reach the socket.
    const auto limitReadAhead = [reply] { reply->setReadBufferSize(ReadAheadLimit); };
    limitReadAhead();
    connect(reply, &QNetworkReply::requestSent, this, limitReadAhead);
    const auto wake = [this] { activity_.TrySetCompleted(); };
    connect(reply, &QNetworkReply::metaDataChanged, this, wake);
    connect(reply, &QNetworkReply::readyRead, this, wake);
    connect(reply, &QNetworkReply::finished, this, wake);
    // A large request takes its time to go out before any answer can come.
    connect(reply, &QNetworkReply::uploadProgress, this, wake);
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        certificateErrors_ = errors;
        certificateChain_ = reply_->sslConfiguration().peerCertificateChain();
    });
}

HttpExchange::~HttpExchange() {
    reply_->disconnect(this);
    reply_->abort();
}

Task<HttpResponse> HttpExchange::ReadHeadAsync(CancellationToken token) {
    thread_.Check();
    while (StatusCode() == 0) {
        if (reply_->isFinished())
            ThrowTransportError();
        co_await NextActivityAsync(token);
    }
    HttpResponse response{.StatusCode = StatusCode(), .RequestUri = reply_->request().url()};
    response.ReasonPhrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (response.ReasonPhrase.isEmpty())
        response.ReasonPhrase = HttpStatusPhrase(response.StatusCode);
    try {
        response.Headers = HeadersOf(*reply_);
    } catch (const ArgumentException&) {
        throw HttpRequestException(u"The answer has a malformed header."_s, std::current_exception());
    }
    if (reply_->operation() == QNetworkAccessManager::HeadOperation)
        co_return response;
    if (response.StatusCode != 204 && response.StatusCode != 304)
        missingBytes_ = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    StartInflating(response.Headers);
    co_return response;
}

Task<QByteArray> HttpExchange::ReadAsync(CancellationToken token) {
    thread_.Check();
    token.ThrowIfCancellationRequested();
    while (true) {
        QByteArray piece = TakeAvailable();
        if (!piece.isEmpty())
            co_return piece;
        if (reply_->isFinished()) {
            ThrowIfIncomplete();
            co_return piece;
        }
        co_await NextActivityAsync(token);
    }
}

int HttpExchange::StatusCode() const {
    return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

Task<> HttpExchange::NextActivityAsync(CancellationToken token) {
    activity_ = {};
    if (silence_ <= 0ms) {
        activity_.CancelOn(token);
        co_await activity_.GetTask();
        co_return;
    }
    // The news of an activity may reach this thread only after the limit is over, behind the time-out itself, as
    // on a busy device: the clock decides, so such news ends no silence. The caller takes what it brought first.
    if (isSilenceOver_)
        HttpDeadline::ThrowTimeout(silence_);
    const HttpDeadline quiet(silence_, token);
    activity_.CancelOn(quiet.Token());
    try {
        co_await activity_.GetTask();
    } catch (const OperationCanceledException&) {
        quiet.Rethrow();
    }
    isSilenceOver_ = quiet.IsOver();
}

void HttpExchange::StartInflating(HttpHeaders& headers) {
    const QString encoding = headers.Get(u"Content-Encoding"_s).value_or(QString()).toLower();
    if (encoding == u"gzip" && Includes(decompression_, DecompressionMethods::GZip))
        inflater_ = std::make_unique<Inflater>(Inflater::Encoding::GZip);
    else if (encoding == u"deflate" && Includes(decompression_, DecompressionMethods::Deflate))
        inflater_ = std::make_unique<Inflater>(Inflater::Encoding::Deflate);
    else
        return;
    headers.Remove(u"Content-Encoding"_s);
    headers.Remove(u"Content-Length"_s);
}

QByteArray HttpExchange::TakeAvailable() {
    if (!inflater_)
        return ReadFromReply();
    while (true) {
        QByteArray piece = inflater_->Take(PieceSize);
        if (!piece.isEmpty())
            return piece;
        const QByteArray compressed = ReadFromReply();
        if (compressed.isEmpty())
            return {};
        inflater_->Feed(compressed);
    }
}

QByteArray HttpExchange::ReadFromReply() {
    const QByteArray piece = reply_->read(PieceSize);
    missingBytes_ -= piece.size();
    return piece;
}

void HttpExchange::ThrowIfIncomplete() const {
    if (IsTransportError(reply_->error(), StatusCode()))
        ThrowTransportError();
    // Depending on when it notices a closed connection, Qt may report no error for it.
    if (missingBytes_ > 0)
        throw HttpRequestException(u"The answer is cut off."_s);
    if (inflater_ && inflater_->IsIncomplete())
        throw HttpRequestException(u"The compressed answer is cut off."_s);
}

void HttpExchange::ThrowTransportError() const {
    throw HttpRequestException(Format("The request to {} failed: {}", reply_->url().host(), reply_->errorString()),
                               FoundNoServer(reply_->error()) ? HttpRequestException::Reach::NoServer
                                                              : HttpRequestException::Reach::Unknown);
}

} // namespace Korvid
