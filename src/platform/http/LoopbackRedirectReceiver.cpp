#include "platform/http/LoopbackRedirectReceiver.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCombinators.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace Korvid {
namespace {

/// Far more than a sign-in's answer; a larger request is cut off.
constexpr qsizetype MaxRequestSize = 64 * 1024;

QByteArray Answer(QByteArray status, const QByteArray& page = {}) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: " +
           QByteArray::number(page.size()) + "\r\n\r\n" + page;
}

/// The answer goes out also after the receiver has ended, which is at once once it has the address.
void Reply(QTcpSocket* socket, const QByteArray& answer) {
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    // What is left unread would have the system reset the connection, and the browser might lose the answer.
    socket->readAll();
    socket->setParent(nullptr);
    socket->write(answer);
    socket->disconnectFromHost();
}

QByteArray HeaderOf(const QList<QByteArray>& lines, const QByteArray& name) {
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

/// The body's length, 0 without the header, and nothing for a header that is not one decimal number. One beyond the
/// largest request counts as one more than that.
std::optional<qsizetype> ContentLengthOf(const QList<QByteArray>& lines) {
    const QByteArray value = HeaderOf(lines, "Content-Length");
    if (value.isEmpty())
        return 0;
    bool isNumber = false;
    const qlonglong length = value.toLongLong(&isNumber);
    if (!isNumber || !std::ranges::all_of(value, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    return qsizetype(std::min<qlonglong>(length, MaxRequestSize + 1));
}

QString PathOf(const QUrl& address) {
    const QString path = address.path(QUrl::FullyDecoded);
    return path.isEmpty() ? u"/"_s : path;
}

} // namespace

LoopbackRedirectReceiver::LoopbackRedirectReceiver(QUrl endUri, QByteArray answerPage)
    : endUri_(std::move(endUri)), answerPage_(std::move(answerPage)) {
    if (!IsLoopback(endUri_))
        throw ArgumentException(u"Only an http address on this machine with its port can receive a sign-in."_s);
    const QHostAddress host =
        endUri_.host() == u"localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(endUri_.host());
    if (!server_.listen(host, static_cast<quint16>(endUri_.port())))
        throw IOException(Format("Port {} is not free for the sign-in: {}", endUri_.port(), server_.errorString()));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, buffer = QByteArray()]() mutable { Read(socket, buffer); });
        }
    });
}

LoopbackRedirectReceiver::~LoopbackRedirectReceiver() {
    thread_.Check();
    received_.TrySetCanceled();
}

bool LoopbackRedirectReceiver::IsLoopback(const QUrl& address) {
    if (address.scheme() != u"http" || address.port() <= 0)
        return false;
    return address.host() == u"localhost" || QHostAddress(address.host()).isLoopback();
}

Task<QString> LoopbackRedirectReceiver::ReceivedAsync(CancellationToken token) const {
    thread_.Check();
    return WithCancellation(received_.GetTask(), token);
}

void LoopbackRedirectReceiver::Read(QTcpSocket* socket, QByteArray& buffer) {
    thread_.Check();
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (buffer.size() > MaxRequestSize)
            Reply(socket, Answer("431 Request Header Fields Too Large"));
        return;
    }
    const QByteArray head = buffer.left(headEnd);
    const std::optional<qsizetype> length = ContentLengthOf(head.split('\n'));
    if (!length) {
        Reply(socket, Answer("400 Bad Request"));
        return;
    }
    const qsizetype bodyStart = headEnd + 4;
    if (bodyStart + *length > MaxRequestSize) {
        Reply(socket, Answer("413 Content Too Large"));
        return;
    }
    if (buffer.size() < bodyStart + *length)
        return;
    // What follows the body is no part of this request, and a receiver that answers once reads no other.
    const QByteArray body = buffer.mid(bodyStart, *length);
    buffer.clear();
    const std::optional<QString> address = Arrived(head, body);
    if (!address) {
        Reply(socket, Answer("404 Not Found"));
        return;
    }
    Reply(socket, Answer("200 OK", answerPage_));
    received_.TrySetResult(*address);
}

std::optional<QString> LoopbackRedirectReceiver::Arrived(const QByteArray& head, const QByteArray& body) const {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    // Only the origin form "/path?query": "//host/path" would resolve to another host, and the absolute form names
    // one that a browser on its way to this address does not send.
    const QByteArray target = request.value(1);
    if (request.size() != 3 || !target.startsWith('/') || target.startsWith("//"))
        return std::nullopt;
    QUrl arrived = endUri_.resolved(QUrl::fromEncoded(target));
    if (PathOf(arrived) != PathOf(endUri_))
        return std::nullopt;
    if (request[0] == "GET")
        return arrived.toString(QUrl::FullyEncoded);
    const bool isForm =
        HeaderOf(lines, "Content-Type").split(';').value(0).trimmed() == "application/x-www-form-urlencoded";
    if (request[0] != "POST" || !isForm)
        return std::nullopt;
    const QByteArray query = arrived.query(QUrl::FullyEncoded).toUtf8();
    arrived.setQuery(QString::fromLatin1(query.isEmpty() ? body : query + '&' + body), QUrl::StrictMode);
    return arrived.toString(QUrl::FullyEncoded);
}

} // namespace Korvid
