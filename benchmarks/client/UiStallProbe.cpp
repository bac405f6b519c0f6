/*
 * Measures how long the client's UI thread keeps messages waiting, by pinging it over a local
 * WebSocket that the client connects to. Run owns the server, socket and timers on a thread of its
 * own, so a busy benchmark thread doesn't delay them. The next ping leaves only after the answer
 * to the last, and the calling thread sees just the shared members: port, send time, longest wait
 * and number of answers.
 */
#include "client/UiStallProbe.h"

#include "framework/errors/Exception.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace Korvid {

UiStallProbe::UiStallProbe() : thread_(QThread::create([this] { Run(); })) {
    thread_->start();
    const auto deadline = Clock::now() + 10s;
    // Run sets the port once its handlers are connected; if listening fails, it stays 0 and the
    // deadline ends the wait.
    while (port_ == 0) {
        if (Clock::now() > deadline)
            throw InvalidOperationException(u"The automation host does not listen."_s);
        QThread::msleep(1);
    }
}

UiStallProbe::~UiStallProbe() {
    // Must be set before the wait: Run's timer looks at it every 20 ms and then leaves the event
    // loop.
    stopping_ = true;
    thread_->wait();
}

QString UiStallProbe::Address() const {
    return u"ws://127.0.0.1:%1"_s.arg(port_.load());
}

void UiStallProbe::Run() {
    QWebSocketServer server(u"probe"_s, QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::LocalHost))
        return;
    QEventLoop loop;
    QTimer next;
    next.setSingleShot(true);
    next.setTimerType(Qt::PreciseTimer);
    QWebSocket* client = nullptr;
    int id = 0;
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (!client)
            return;
        sentAt_ = Clock::now().time_since_epoch().count();
        client->sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{u"Id"_s, ++id}, {u"ActionType"_s, 0}}).toJson(QJsonDocument::Compact)));
    });
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        // A client that connects again replaces the one before, whose ping is lost with it.
        delete client;
        client = server.nextPendingConnection();
        QObject::connect(client, &QWebSocket::textMessageReceived, [&](const QString& message) {
            if (QJsonDocument::fromJson(message.toUtf8()).object().value(u"Id"_s).toInt() != id)
                return;
            // The exchange also marks that no ping is out, which TakeLongestMilliseconds relies
            // on.
            const Clock::rep waited = Clock::now().time_since_epoch().count() - sentAt_.exchange(0);
            Clock::rep longest = longest_;
            // TakeLongestMilliseconds may reset the value meanwhile. A failed exchange loads the
            // current one into `longest`, and the comparison is made again.
            while (waited > longest && !longest_.compare_exchange_weak(longest, waited)) {
            }
            ++answers_;
            next.start(1);
        });
        next.start(0);
    });
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [&] {
        if (stopping_)
            loop.quit();
    });
    stop.start(20);
    port_ = server.serverPort();
    loop.exec();
    // The socket goes while its server still exists, as `server` is destroyed only when Run
    // returns.
    delete client;
}

double UiStallProbe::TakeLongestMilliseconds() {
    Clock::rep longest = longest_.exchange(0);
    // A ping still out counts with its wait so far, so a stall in progress is seen: a longest of
    // 40 ms and a ping out for 300 ms give 300.
    if (const Clock::rep sent = sentAt_; sent != 0)
        longest = std::max(longest, Clock::now().time_since_epoch().count() - sent);
    return std::chrono::duration<double, std::milli>(Clock::duration(longest)).count();
}

void UiStallProbe::WaitForCalm(std::chrono::milliseconds patience) const {
    // The ping that is out may have been sent before now; the one after it was not.
    const qint64 enough = answers_ + 2;
    const auto deadline = Clock::now() + patience;
    // With 7 answers at the call, this waits for the ninth.
    while (answers_ < enough) {
        if (Clock::now() > deadline)
            throw TimeoutException(u"The client's UI thread does not answer."_s);
        QThread::usleep(200);
    }
}

} // namespace Korvid
