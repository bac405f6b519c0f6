/*
 * Runs Socket against a real web socket server on the loopback, over plain and TLS connections.
 * The fixture makes a socket for each test and keeps hold of the certificate policy it was built
 * with, so a test can change the policy between two connects. The echo server answers from its
 * signal handlers, and two of its words end the connection, one in order and one abruptly.
 */
#include "platform/sockets/Socket.h"

#include "platform/http/CertificatePolicy.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/TestAuthority.h"
#include "support/logging/LogCapture.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace Korvid {
namespace {

/// Sends every text back, closes on "bye" and drops the connection on "crash".
class EchoServer final : public QWebSocketServer {
public:
    explicit EchoServer(SslMode mode = NonSecureMode) : QWebSocketServer({}, mode) {
        listen(QHostAddress::LocalHost);
        connect(this, &QWebSocketServer::newConnection, this, [this] {
            QWebSocket* peer = nextPendingConnection();
            // QWebSocketServer leaves a pending connection to its caller to delete, so the server
            // becomes its parent and deletes it.
            peer->setParent(this);
            // Read once for each connection, so a test must set FrameSize before it connects.
            peer->setOutgoingFrameSize(FrameSize);
            connect(peer, &QWebSocket::textMessageReceived, peer, [peer](const QString& text) {
                peer->sendTextMessage(text);
                if (text == u"bye")
                    peer->close();
                if (text == u"crash")
                    peer->abort();
            });
        });
    }

    QString Address(const char* scheme) const { return Format("{}://localhost:{}/path", scheme, serverPort()); }

    quint64 FrameSize = QWebSocket::maxOutgoingFrameSize();
};

class SocketTest : public testing::Test {
protected:
    // Needs an open connection: without one the receive gives no message and value() throws.
    QByteArray Echo(const QByteArray& text) {
        Await(socket.SendAsync(text));
        return Await(socket.ReceiveAsync()).value().Data;
    }

    std::shared_ptr<CertificatePolicy> certificates = std::make_shared<CertificatePolicy>();
    Socket socket{certificates};
};

TEST_F(SocketTest, KeepsTlsWhereTheAddressHasIt) {
    for (const auto& [given, used] :
         std::initializer_list<std::pair<QString, QString>>{{"ws://host:8080/a?b", "ws://host:8080/a?b"},
                                                            {"WSS://host/a", "wss://host/a"},
                                                            {"http://host:8080/a?b", "ws://host:8080"},
                                                            {"https://host/a", "wss://host"}})
        EXPECT_EQ(Socket::AddressFor(given).toString(), used);
    EXPECT_THROW(Await(socket.ConnectAsync("host")), ArgumentException);
}

TEST_F(SocketTest, ExchangesWholeMessagesUntilTheServerCloses) {
    const EchoServer server;
    // Before the first connect a send ends without an error, while after the server's close it
    // throws.
    Await(socket.SendAsync("nobody hears this"));
    EXPECT_FALSE(Await(socket.ReceiveAsync()));

    Await(socket.ConnectAsync(server.Address("ws")));

    // The one-byte "x" shifts the two-byte characters to odd offsets, so a cut at an even offset
    // of these 1,000,001 bytes splits a character.
    const QByteArray large = "x" + QByteArray("ü").repeated(500'000);
    EXPECT_TRUE(Echo(large) == large);
    EXPECT_EQ(Echo("bye"), "bye");
    EXPECT_EQ(Await(socket.ReceiveAsync())->Type, SocketMessage::Kind::Close);
    EXPECT_THROW(Await(socket.SendAsync("late")), IOException);
}

TEST_F(SocketTest, ARefusedTextOrALostConnectionIsNoOrderlyClose) {
    EchoServer server;
    server.FrameSize = 2;
    Await(socket.ConnectAsync(server.Address("ws")));
    EXPECT_EQ(Echo("üü"), "üü");
    // Frames of two bytes cut "xü" inside the "ü", while "üü" was cut between its characters. 1007
    // is the close code for text that is not valid.
    EXPECT_THROWS(Echo("xü"), IOException, "1007");

    Await(socket.ConnectAsync(server.Address("ws")));
    Await(socket.SendAsync("crash"));
    // The echo of "crash" may still arrive before the loss, so the error may come with the first
    // or the second receive.
    EXPECT_THROWS(for (int i = 0; i < 2; ++i) Await(socket.ReceiveAsync()), IOException, "lost");
}

TEST_F(SocketTest, NoWaitOutlastsItsConnection) {
    const LogCapture log;
    EchoServer server;
    const QString address = server.Address("ws");
    Await(socket.ConnectAsync(address));
    const auto replaced = socket.ReceiveAsync();
    Await(socket.ConnectAsync(address));
    EXPECT_THROW(Await(replaced), OperationCanceledException);
    // The second registration belongs to the second connect, as no further receive has run yet.
    EXPECT_THAT(
        log.Messages(LogLevel::Info),
        testing::ElementsAre("Cancellation Callback for CancellationToken with identifier: 'Socket' was registered",
                             "CancellationToken with identifier: 'Socket' was cancelled.",
                             "Cancellation Callback for CancellationToken with identifier: 'Socket' was registered"));

    const auto aborted = socket.ReceiveAsync();
    socket.Abort();
    EXPECT_THROW(Await(aborted), IOException);
    Await(socket.CloseAsync());

    Await(socket.ConnectAsync(address));
    Await(socket.CloseAsync());
    server.close();
    EXPECT_THROWS(Await(socket.ConnectAsync(address)), IOException, "refused");
}

TEST_F(SocketTest, FollowsTheCertificatePolicy) {
    const LogCapture log;
    const TestAuthority authority;
    EchoServer server(QWebSocketServer::SecureMode);
    server.setSslConfiguration(authority.Issue());
    EXPECT_THROW(Await(socket.ConnectAsync(server.Address("wss"))), IOException);
    EXPECT_TRUE(log.Contains("Test Root"));

    certificates->SetAcceptedRoots(authority.Thumbprint());
    // The https address becomes wss without its path, and the same socket now connects under the
    // changed policy.
    Await(socket.ConnectAsync(server.Address("https")));

    EXPECT_EQ(Echo("secret"), "secret");
}

} // namespace
} // namespace Korvid
