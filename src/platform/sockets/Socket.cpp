/*
 * Runs one web socket at a time as awaitable operations over Qt's signals. ConnectAsync replaces
 * the Connection, whose handlers record each event in its fields and then call Changed, which
 * wakes the waiting operations. Those loop: they look at the fields again and wait for the next
 * change until their condition holds. Messages queue up until ReceiveAsync takes them, so they
 * outlast a closing or a failure.
 */
#include "platform/sockets/Socket.h"

#include "foundation/async/CancellationExtensions.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/UriMasking.h"

#include <QSslConfiguration>
#include <QWebSocket>

namespace Korvid {
namespace {

// Holds for one attempt; a retry with newly learned roots gets the full time again.
constexpr auto ConnectTimeout = 30s;

} // namespace

/// One connection and the messages that wait to be received. Its operations are cancelled when it is replaced.
class Socket::Connection final : public LifetimeBound {
public:
    // The log registration needs the token, so cancellation_ must stay declared before
    // cancellationLog_.
    explicit Connection(std::shared_ptr<CertificatePolicy> certificates)
        : certificates_(std::move(certificates)),
          cancellationLog_(RegisterWithIdentifier(cancellation_.Token(), u"Socket"_s)) {}
    ~Connection() {
        // The waits end with this object; the log says who ended them.
        CancelWithStack(cancellation_);
        // Members die in reverse order, so socket_ would outlive change_, messages_ and failure_,
        // and signals from its destructor would reach handlers that use them.
        DropSocket();
    }

    // Tries until the socket opens or fails for good. A refused certificate leads to another
    // attempt only if the policy's revision has moved since this one began, so a chain that
    // teaches nothing new ends in the exception.
    Task<> OpenAsync(QUrl address) {
        while (true) {
            const int revision = certificates_->Revision();
            CreateSocket();
            socket_->open(address);
            // A fixed deadline, as each state change ends a wait: after a change at 12 s the next
            // wait gets 18 s, not 30 s again.
            const auto deadline = SteadyNow() + ConnectTimeout;
            while (!wasOpened_ && !failure_)
                co_await WithTimeout(NextChangeAsync(),
                                     duration_cast<std::chrono::milliseconds>(deadline - SteadyNow()));
            if (wasOpened_)
                co_return;
            // The loop ended without opening, so failure_ is set here. Without certificate errors
            // new roots could not help.
            if (certificateErrors_.isEmpty())
                throw IOException(*failure_);
            certificates_->LearnRoots(certificateErrors_);
            if (certificates_->Revision() == revision) {
                const QList<QSslCertificate> chain{certificateErrors_.first().certificate()};
                throw IOException(*failure_, certificates_->ReportRefusal(certificateErrors_, chain));
            }
        }
    }

    // Queued messages go out before the ending is told: with two waiting when the server closes,
    // two calls return them and the third returns Close. Later calls repeat the ending, since
    // nothing here resets it.
    Task<std::optional<SocketMessage>> ReceiveAsync() {
        while (messages_.empty() && !IsClosed())
            co_await NextChangeAsync();
        if (!messages_.empty())
            co_return messages_.takeFirst();
        if (failure_)
            throw IOException(*failure_);
        // The socket is unconnected, yet aboutToClose never came.
        if (!hasClosedInOrder_)
            throw IOException(u"The connection was lost."_s);
        co_return SocketMessage{SocketMessage::Kind::Close};
    }

    void Send(const QByteArray& text) {
        if (socket_->state() != QAbstractSocket::ConnectedState)
            throw IOException(u"The web socket is not connected."_s);
        socket_->sendTextMessage(QString::fromUtf8(text));
        socket_->flush();
    }

    void Abort() {
        // Recorded before the socket is cut, so that receivers see this reason rather than a lost
        // connection.
        Fail(u"The connection was aborted."_s);
        socket_->abort();
    }

    Task<> CloseAsync() {
        if (!IsClosed())
            socket_->close();
        while (!IsClosed())
            co_await NextChangeAsync();
    }

private:
    // A recorded failure counts as closed at once, whatever state the socket is still in.
    bool IsClosed() const { return failure_ || socket_->state() == QAbstractSocket::UnconnectedState; }
    Task<> NextChangeAsync() const { return change_.GetTask(); }
    // Puts a fresh source in place before completing the old one, so a waiter that resumes and
    // waits again gets a task that is still open.
    void Changed() { std::exchange(change_, {}).SetCompleted(); }

    // The first reason stays; errors that follow from it only wake the waiters.
    void Fail(const QString& reason) {
        if (!failure_)
            failure_ = reason;
        Changed();
    }

    void Deliver(SocketMessage::Kind kind, const QByteArray& data) {
        messages_.append({kind, data});
        Changed();
    }

    // Before the opening, a close by the server must count as a failure, or OpenAsync would wait
    // on until its deadline.
    void OnError(QAbstractSocket::SocketError error) {
        // Qt reports an orderly close by the server like this too.
        if (error != QAbstractSocket::RemoteHostClosedError || !wasOpened_)
            Fail(socket_->errorString());
    }

    /// Qt ends a connection whose frames it refuses like any other, and reports no error.
    void OnClosing() {
        using namespace QWebSocketProtocol;
        // Set for refused frames too, but ReceiveAsync looks at failure_ first: code 1000 yields a
        // Close message, code 1007 an exception.
        hasClosedInOrder_ = true;
        const CloseCode code = socket_->closeCode();
        if (code == CloseCodeProtocolError || code == CloseCodeWrongDatatype || code == CloseCodeTooMuchData)
            Fail(Format("The web socket was closed with code {}: {}", int(code), socket_->closeReason()));
    }

    // Clears what the previous attempt left, so that OpenAsync judges this attempt by its own
    // errors.
    void CreateSocket() {
        DropSocket();
        failure_.reset();
        hasClosedInOrder_ = false;
        certificateErrors_.clear();
        socket_ = std::make_unique<QWebSocket>();
        socket_->setSslConfiguration(certificates_->Configuration());
        // Qt cuts frames at any byte, but decodes each by itself: a peer like it refuses a character that was split.
        socket_->setOutgoingFrameSize(QWebSocket::maxOutgoingFrameSize());
        const auto on = [this](auto signal, auto handler) { QObject::connect(socket_.get(), signal, handler); };
        on(&QWebSocket::connected, [this] {
            wasOpened_ = true;
            Changed();
        });
        on(&QWebSocket::aboutToClose, [this] { OnClosing(); });
        on(&QWebSocket::stateChanged, [this] { Changed(); });
        on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
           [this](QAbstractSocket::SocketError error) { OnError(error); });
        // The errors are kept but not ignored, so Qt goes on to fail the handshake and OpenAsync
        // finds them beside failure_.
        on(&QWebSocket::sslErrors, [this](const QList<QSslError>& errors) { certificateErrors_ = errors; });
        on(&QWebSocket::textMessageReceived,
           [this](const QString& text) { Deliver(SocketMessage::Kind::Text, text.toUtf8()); });
        on(&QWebSocket::binaryMessageReceived,
           [this](const QByteArray& data) { Deliver(SocketMessage::Kind::Binary, data); });
    }

    void DropSocket() {
        if (socket_)
            socket_->disconnect(); // Its destructor still emits signals.
        socket_.reset();
    }

    const std::shared_ptr<CertificatePolicy> certificates_;
    const CancellationSource cancellation_;
    const CancellationRegistration cancellationLog_;
    std::unique_ptr<QWebSocket> socket_;
    TaskCompletionSource<> change_;
    QList<SocketMessage> messages_;
    QList<QSslError> certificateErrors_;
    std::optional<QString> failure_;
    // Stays true after the connection has ended.
    bool wasOpened_ = false;
    bool hasClosedInOrder_ = false;
};

Socket::Socket(std::shared_ptr<CertificatePolicy> certificates) : certificates_(std::move(certificates)) {}

Socket::~Socket() = default;

// An https address with port 8443 and a path becomes wss with that host and port and no path. A
// missing port stays unset, which leaves the scheme's default. A bare host name counts as relative
// and is refused.
QUrl Socket::AddressFor(const QString& host) {
    const QUrl given(host);
    if (!given.isValid() || given.isRelative() || given.host().isEmpty())
        throw ArgumentException(Format("'{}' is not an absolute address.", MaskSecrets(given)));
    if (given.scheme() == u"ws" || given.scheme() == u"wss")
        return given;
    QUrl address;
    address.setScheme(given.scheme() == u"https" ? u"wss"_s : u"ws"_s);
    address.setHost(given.host());
    address.setPort(given.port());
    return address;
}

Task<> Socket::ConnectAsync(QString host) {
    thread_.Check();
    // Checked first, so a bad address throws while the earlier connection still stands.
    const QUrl address = AddressFor(host);
    connection_.reset(); // The earlier connection ends before the next is made.
    connection_ = std::make_unique<Connection>(certificates_);
    co_await connection_->OpenAsync(address);
}

Task<std::optional<SocketMessage>> Socket::ReceiveAsync() {
    thread_.Check();
    return connection_ ? connection_->ReceiveAsync() : TaskFromResult(std::optional<SocketMessage>());
}

Task<> Socket::SendAsync(QByteArray text) {
    thread_.Check();
    if (connection_)
        connection_->Send(text);
    co_return;
}

void Socket::Abort() {
    thread_.Check();
    if (connection_)
        connection_->Abort();
}

Task<> Socket::CloseAsync() {
    thread_.Check();
    return connection_ ? connection_->CloseAsync() : Task<>();
}

} // namespace Korvid
