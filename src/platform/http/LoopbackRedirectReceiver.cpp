#include "platform/http/LoopbackRedirectReceiver.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrlQuery>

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

/// Where the head ends, and where the body begins. Lines may end with a bare line feed, as the protocol lets a
/// receiver accept.
std::optional<std::pair<qsizetype, qsizetype>> HeadEndOf(const QByteArray& buffer) {
    for (qsizetype feed = buffer.indexOf('\n'); feed >= 0; feed = buffer.indexOf('\n', feed + 1)) {
        const qsizetype next = feed + 1;
        if (next < buffer.size() && buffer[next] == '\n')
            return std::pair{feed, next + 1};
        if (next + 1 < buffer.size() && buffer[next] == '\r' && buffer[next + 1] == '\n')
            return std::pair{feed, next + 2};
    }
    return std::nullopt;
}

/// Closes the connection unless it has had its answer by the end of its patience, or has gone.
Task<> CloseWhenSlowAsync(QPointer<QTcpSocket> socket, CancellationToken ended) {
    co_await Delay(LoopbackRedirectReceiver::ConnectionPatience, ended);
    if (socket && socket->parent())
        Reply(socket, Answer("408 Request Timeout"));
}

QString PathOf(const QUrl& address) {
    const QString path = address.path(QUrl::FullyDecoded);
    return path.isEmpty() ? u"/"_s : path;
}

} // namespace

LoopbackRedirectReceiver::LoopbackRedirectReceiver(QUrl endUri, QByteArray answerPage, QString expectedState)
    : endUri_(std::move(endUri)), answerPage_(std::move(answerPage)), expectedState_(std::move(expectedState)) {
    if (!IsLoopback(endUri_))
        throw ArgumentException(u"Only an http address on this machine with its port can receive a sign-in."_s);
    if (expectedState_.isEmpty())
        throw ArgumentException(u"A sign-in at an address on this machine needs its state, which no other program "
                                "knows."_s);
    const QHostAddress host =
        endUri_.host() == u"localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(endUri_.host());
    if (!server_.listen(host, static_cast<quint16>(endUri_.port())))
        throw IOException(Format("Port {} is not free for the sign-in: {}", endUri_.port(), server_.errorString()));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            Accept(socket);
    });
}

LoopbackRedirectReceiver::~LoopbackRedirectReceiver() {
    thread_.Check();
    ended_.Cancel();
    received_.TrySetCanceled();
}

void LoopbackRedirectReceiver::Accept(QTcpSocket* socket) {
    thread_.Check();
    // A connection that has had its answer is no longer the server's child.
    std::erase_if(open_, [](const QPointer<QTcpSocket>& open) { return !open || !open->parent(); });
    if (std::ssize(open_) >= MaxConnections) {
        const QPointer<QTcpSocket> longest = open_.front();
        open_.pop_front();
        longest->abort();
        longest->deleteLater();
    }
    open_.emplace_back(socket);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [this, socket, buffer = QByteArray()]() mutable { Read(socket, buffer); });
    Detach(CloseWhenSlowAsync(socket, ended_.Token()));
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
    const auto headEnd = HeadEndOf(buffer);
    if (!headEnd) {
        if (buffer.size() > MaxRequestSize)
            Reply(socket, Answer("431 Request Header Fields Too Large"));
        return;
    }
    const QByteArray head = buffer.left(headEnd->first);
    const std::optional<qsizetype> length = ContentLengthOf(head.split('\n'));
    if (!length) {
        Reply(socket, Answer("400 Bad Request"));
        return;
    }
    const qsizetype bodyStart = headEnd->second;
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
    if (!CarriesExpectedState(*address)) {
        Reply(socket, Answer("400 Bad Request"));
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

bool LoopbackRedirectReceiver::CarriesExpectedState(const QString& address) const {
    // The provider's answer, a code or an error, always carries it; one state alone is no answer.
    const QUrlQuery query(QUrl(address).query(QUrl::FullyEncoded));
    const QStringList states = query.allQueryItemValues(u"state"_s, QUrl::FullyDecoded);
    const bool isAnswer = query.hasQueryItem(u"code"_s) || query.hasQueryItem(u"error"_s);
    return isAnswer && states == QStringList{expectedState_};
}

} // namespace Korvid
