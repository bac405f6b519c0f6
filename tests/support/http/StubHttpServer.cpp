/*
 * Accepts loopback connections and cuts the incoming bytes into requests. Each connection gathers
 * its bytes in its own buffer; each complete request is taken off the front, recorded and passed
 * to the handler of its path, which writes the answer itself. Connections are left open, so one
 * can carry several requests.
 */
#include "support/http/StubHttpServer.h"

#include "framework/errors/Exception.h"

#include <QSslSocket>

namespace Korvid {
namespace {

/// Takes one request off the front of `received`, if it is all there.
std::optional<StubHttpServer::Request> TakeRequest(QByteArray& received) {
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    StubHttpServer::Request request{start.value(0), start.value(1), {}, {}};
    for (const QByteArray& line : lines)
        request.Headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // The head ends with four bytes. If it ends at 40 and the content length is 5, the request is
    // complete at 49 bytes. Until then the buffer stays untouched and the next arrival tries
    // again. Without a content length the body is empty.
    const qsizetype bodyStart = headEnd + 4;
    const qsizetype length = request.Headers.value("content-length").toLongLong();
    if (received.size() < bodyStart + length)
        return std::nullopt;
    request.Body = received.mid(bodyStart, length);
    received.remove(0, bodyStart + length);
    return request;
}

} // namespace

StubHttpServer::StubHttpServer(std::optional<QSslConfiguration> tls) : tls_(std::move(tls)) {
    if (!listen(QHostAddress::LocalHost))
        throw IOException(errorString());
}

QByteArray StubHttpServer::Answer(int status, const QByteArray& body, const QByteArrayList& headers) {
    // The reason phrase is empty, but the space before it is part of the status line.
    QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(status) + " ",
                         "Content-Length: " + QByteArray::number(body.size())};
    return (lines + headers).join("\r\n") + "\r\n\r\n" + body;
}

void StubHttpServer::On(const QByteArray& path, const QByteArray& answer) {
    On(path, [answer](const Request&, QTcpSocket& connection) { connection.write(answer); });
}

QUrl StubHttpServer::Url(const QString& target) const {
    return QUrl(Format("{}:{}{}", tls_ ? "https://localhost" : "http://127.0.0.1", serverPort(), target));
}

void StubHttpServer::incomingConnection(qintptr descriptor) {
    // Without encryption started, this behaves as a plain TCP socket, so one class serves both
    // cases.
    auto* connection = new QSslSocket(this);
    connection->setSocketDescriptor(descriptor);
    if (tls_) {
        connection->setSslConfiguration(*tls_);
        connection->startServerEncryption();
    }
    // The buffer lives in the lambda, which is mutable so that a partial request survives until
    // the next signal.
    connect(connection, &QIODevice::readyRead, this, [this, connection, received = QByteArray()]() mutable {
        received += connection->readAll();
        while (const auto request = TakeRequest(received))
            Dispatch(*request, *connection);
    });
}

void StubHttpServer::Dispatch(const Request& request, QTcpSocket& connection) {
    Requests.append(request);
    // "/a?x=1" finds the handler for "/a", which still sees the query in the target.
    if (const Handler handler = handlers_.value(request.Target.split('?').first()))
        handler(request, connection);
    else
        connection.write(Answer(404));
}

} // namespace Korvid
