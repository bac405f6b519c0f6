#pragma once

#include "support/core/Await.h"
#include "support/http/StubHttpServer.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace Korvid {

/// The part of a package's update runtime that talks to the browser: it follows the server's socket, fetches the
/// list of changed chunks, loads each through a script element and applies it to its modules.
inline constexpr auto UpdateRuntime = R"js(
    (function () {
        const handlers = [];
        const setStatus = status => handlers.forEach(handler => handler(status));
        const modules = { greeting: () => "first" };
        global.packageModules = modules;
        global.webpackHotUpdate = (chunk, changed) => {
            setStatus("ready");
            setStatus("dispose");
            setStatus("apply");
            Object.assign(modules, changed);
            setStatus("idle");
        };
        const hot = {
            accept() {},
            addStatusHandler: handler => handlers.push(handler),
            check() {
                setStatus("check");
                const request = new XMLHttpRequest();
                request.open("GET", "update.json", true);
                request.onreadystatechange = function () {
                    if (this.status !== 200)
                        return setStatus("fail");
                    setStatus("prepare");
                    const script = document.createElement("script");
                    script.src = JSON.parse(this.responseText).chunk;
                    document.head.appendChild(script);
                };
                request.send(null);
            },
        };
        global.webpack = { c: { 0: { hot } } };
        global.received = [];
        global.closes = 0;
        const socket = new WebSocket(`ws://${location.hostname}:SOCKETPORT/ws`);
        socket.onopen = () => received.push("open");
        socket.onclose = () => ++closes;
        socket.onmessage = event => {
            received.push(event.data.length);
            const message = JSON.parse(event.data);
            if (message.type === "invalid")
                console.log("[WDS] App updated. Recompiling...");
            if (message.type === "progress")
                console.log(`[WDS] ${message.percent}% - [${message.module}] building modules`);
            if (message.type === "ok")
                hot.check();
        };
    })();
)js";

/// A development server as the client meets it: scripts over HTTP and update notices over a web socket, which it
/// sends in small frames.
class DevelopmentServer {
public:
    DevelopmentServer() {
        sockets_.listen(QHostAddress::LocalHost);
        QObject::connect(&sockets_, &QWebSocketServer::newConnection, &sockets_, [this] {
            QWebSocket* peer = sockets_.nextPendingConnection();
            peer->setParent(&sockets_);
            peer->setOutgoingFrameSize(4096);
            peers_.append(peer);
        });
    }

    QUrl Url() const { return http.Url(u"/app/"_s); }
    QString SocketUrl() const { return Format("ws://localhost:{}/ws", sockets_.serverPort()); }
    void Serve(const QByteArray& path, const QByteArray& body, int status = 200) {
        http.On(path, StubHttpServer::Answer(status, body));
    }

    void WaitForClients(qsizetype count) {
        WaitUntil([&] { return peers_.size() >= count; });
    }
    void Send(const QString& text) {
        for (QWebSocket* peer : std::as_const(peers_))
            peer->sendTextMessage(text);
    }
    /// Whether a client is still connected.
    bool HasClients() const {
        return std::ranges::any_of(
            peers_, [](const QWebSocket* peer) { return peer->state() == QAbstractSocket::ConnectedState; });
    }
    void Close() {
        for (QWebSocket* peer : std::as_const(peers_))
            peer->close();
    }

    /// Serves UpdateRuntime as "index.js", an empty configuration and one update that makes
    /// `packageModules.greeting()` say "second".
    void ServePackage() {
        const QByteArray port = QByteArray::number(sockets_.serverPort());
        Serve("/app/index.js", QByteArray(UpdateRuntime).replace("SOCKETPORT", port));
        Serve("/app/configuration.json", "{}");
        Serve("/app/update.json", R"({"chunk": "0.hot-update.js"})");
        Serve("/app/0.hot-update.js", R"(webpackHotUpdate(0, { greeting: () => "second" });)");
    }

    StubHttpServer http;

private:
    QWebSocketServer sockets_{u"development"_s, QWebSocketServer::NonSecureMode};
    QList<QWebSocket*> peers_;
};

} // namespace Korvid
