/*
 * Drives a LoopbackRedirectReceiver over real local sockets and compares the status line it
 * answers with and the address its task delivers. The fixture picks a port, builds the receiver on
 * it and starts receiving before a test's body runs; Send then plays one connection from
 * connecting to its close by the receiver. A refused request has to leave the task pending, so a
 * single test can send many of them before the one that completes it. The connections' time limit
 * runs on ManualTimers, which a test moves forward itself.
 */
#include "platform/http/LoopbackRedirectReceiver.h"

#include "support/core/Await.h"
#include "support/core/ManualTimers.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

int FreePort() {
    // Listening without naming a port lets the system choose a free one; the probe closes at the
    // end of the scope, which frees the port for the receiver.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// A browser of this machine that sends its request in the given pieces, each once the one before has gone out.
class LoopbackRedirectReceiverTest : public testing::Test {
protected:
    /// The answer's status line.
    QByteArray Send(const QList<QByteArray>& pieces) {
        QTcpSocket browser;
        browser.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(end.port()));
        WaitUntil([&] { return browser.state() == QAbstractSocket::ConnectedState; });
        for (const QByteArray& piece : pieces) {
            browser.write(piece);
            WaitUntil([&] { return browser.bytesToWrite() == 0; });
        }
        QByteArray answer;
        // Only the receiver's closing of the connection marks the answer as complete, so the loop
        // collects whatever has come until then.
        WaitUntil([&] {
            answer += browser.readAll();
            return browser.state() == QAbstractSocket::UnconnectedState;
        });
        answer += browser.readAll();
        // Without a line break indexOf gives -1 and left an empty array, so a connection closed
        // without an answer matches no expected status.
        return answer.left(answer.indexOf("\r\n"));
    }
    QByteArray Send(const QByteArray& request) { return Send(QList{request}); }

    // The order of these members matters: the timers exist before the receiver and outlive it, end
    // is complete when the receiver takes it, and received calls the receiver last.
    ManualTimers timers;
    const QUrl end{u"http://127.0.0.1:%1/callback"_s.arg(FreePort())};
    // The expected state holds a plus sign on purpose: a query has to carry it as %2B, so the
    // tests also show that the state is compared after decoding.
    LoopbackRedirectReceiver receiver{end, "<p>Back to the application</p>", u"s+1"_s};
    Task<QString> received = receiver.ReceivedAsync({});
};

TEST_F(LoopbackRedirectReceiverTest, AnswersOnlyAnOriginFormRequestForItsPath) {
    // The request with this code never finishes its head, so the 431 has to come from the size
    // alone.
    const QByteArray huge(70 * 1024, 'a');
    // The POST rows send four bytes of body whatever length they declare, so the 400 and 413
    // answers rest on the Content-Length header and not on waiting for 100000 bytes.
    const struct {
        QByteArray Request;
        QByteArray Status;
    } refused[] = {
        // Would resolve to another host's address, with the same path.
        {"GET //attacker.example/callback?code=stolen HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"GET http://127.0.0.1/callback?code=c HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"GET /favicon.ico HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"GET /callback?code=c\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"POST /callback HTTP/1.1\r\nContent-Length: -4\r\n\r\ncode", "HTTP/1.1 400 Bad Request"},
        {"POST /callback HTTP/1.1\r\nContent-Length: 4x\r\n\r\ncode", "HTTP/1.1 400 Bad Request"},
        {"POST /callback HTTP/1.1\r\nContent-Length: 100000\r\n\r\ncode", "HTTP/1.1 413 Content Too Large"},
        {"GET /callback?code=" + huge, "HTTP/1.1 431 Request Header Fields Too Large"},
        // Any program of the machine can come, but only the browser with the sign-in's answer knows its state.
        {"GET /callback HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /callback?code=c HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /callback?code=c&state=guessed HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /callback?code=c&state=s%2B1&state=other HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /callback?state=s%2B1 HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& each : refused) {
        // Cut to 60 bytes, as one of the requests is more than 70 KB long.
        SCOPED_TRACE(each.Request.left(60).toStdString());
        EXPECT_EQ(Send(each.Request), each.Status);
        // A refusal must not use up the sign-in: the same receiver still has to take the right
        // request below.
        EXPECT_FALSE(received.IsCompleted());
    }

    EXPECT_EQ(Send("GET /callback?code=c-1&state=s%2B1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "HTTP/1.1 200 OK");
    // The delivered address keeps the query as it was sent, with %2B still encoded.
    EXPECT_EQ(Await(received), end.toString() + u"?code=c-1&state=s%2B1"_s);
}

TEST_F(LoopbackRedirectReceiverTest, TakesAPostedFormUpToItsLengthOnly) {
    const QByteArray form = "code=c-2&state=s%2B1";
    const QByteArray head = "POST /callback?iss=hub HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: " +
                            QByteArray::number(form.size()) + "\r\n\r\n";

    // The form has 20 bytes and is split after "code=c-", so the receiver has to join two pieces.
    // The forged field follows behind the declared 20 bytes and must not show up in the result.
    EXPECT_EQ(Send({head, form.left(7), form.mid(7) + "&code=forged"}), "HTTP/1.1 200 OK");
    // The fields of the form are appended to the query of the request's own target, here behind
    // iss=hub.
    EXPECT_EQ(Await(received), end.toString() + u"?iss=hub&code=c-2&state=s%2B1"_s);
}

TEST_F(LoopbackRedirectReceiverTest, TakesAHeadWhoseLinesEndWithALineFeedAlone) {
    // A refused sign-in also completes the task, as long as the state is right; the caller finds
    // the error in the address.
    EXPECT_EQ(Send("GET /callback?error=access_denied&state=s%2B1 HTTP/1.1\nHost: 127.0.0.1\n\n"), "HTTP/1.1 200 OK");
    EXPECT_EQ(Await(received), end.toString() + u"?error=access_denied&state=s%2B1"_s);
}

TEST_F(LoopbackRedirectReceiverTest, ClosesConnectionsThatTakeTooLongAndKeepsRoomForTheBrowser) {
    const auto connectIdle = [&] {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(end.port()));
        WaitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; });
        return socket;
    };
    const auto isClosed = [](const auto& socket) { return socket->state() == QAbstractSocket::UnconnectedState; };
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int each = 0; each < LoopbackRedirectReceiver::MaxConnections; ++each) {
        idle.push_back(connectIdle());
        // A pending delay for each socket shows that the receiver itself has accepted it. Waiting
        // after each one also fixes which connection is the oldest.
        WaitUntil([&] { return timers.PendingDelays().size() == idle.size(); });
    }
    // One more takes the place of the one open longest, so that idle connections never keep the browser out.
    idle.push_back(connectIdle());
    WaitUntil([&] { return isClosed(idle.front()); });
    EXPECT_TRUE(std::ranges::none_of(idle.begin() + 1, idle.end(), isClosed));
    // The receiver is full again at this point, so the browser gets in only because another idle
    // connection makes room.
    EXPECT_EQ(Send("GET /callback?code=c-3&state=s%2B1 HTTP/1.1\r\n\r\n"), "HTTP/1.1 200 OK");

    // The redirect has been answered by now, yet the time limit still has to close the idle
    // connections that are left.
    timers.Advance(LoopbackRedirectReceiver::ConnectionPatience);
    WaitUntil([&] { return std::ranges::all_of(idle, isClosed); });
    EXPECT_EQ(Await(received), end.toString() + u"?code=c-3&state=s%2B1"_s);
}

} // namespace
} // namespace Korvid
