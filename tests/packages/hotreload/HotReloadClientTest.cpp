#include "packages/hotreload/HotReloadClient.h"

#include "packages/IJsObjectRegistryImplementer.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/IHttpClient.h"
#include "platform/sockets/Socket.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace Korvid {
namespace {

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
    void Close() {
        for (QWebSocket* peer : std::as_const(peers_))
            peer->close();
    }

    StubHttpServer http;

private:
    QWebSocketServer sockets_{u"development"_s, QWebSocketServer::NonSecureMode};
    QList<QWebSocket*> peers_;
};

/// A script service that keeps registrations, as the page and menu services do.
class RecordingRegistry final : public ICustomizationInterfaceProvider, public IJsObjectRegistryImplementer {
public:
    std::vector<ScriptModule> ProvidedInterfaces() override {
        return {{.Name = u"recordingRegistry"_s, .Methods = {{"Count", [this] { return hotResets.load(); }}}}};
    }
    Task<> ResetAsync() override { co_return; }
    Task<> ResetForHotReloadAsync() override {
        ++hotResets;
        co_return;
    }

    std::atomic<int> hotResets = 0;
};

/// The part of a package's update runtime that talks to the browser: it follows the server's socket, fetches the
/// list of changed chunks, loads each through a script element and applies it to its modules.
constexpr auto UpdateRuntime = R"js(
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

class HotReloadClientTest : public testing::Test {
protected:
    HotReloadClientTest() {
        js.Register(registry);
        js.Register(client);
        subscriptions += client->HotReloadOccurred.Subscribe([this] { ++updates; });
    }

    /// Starts the package from the server, as the package manager does in development mode.
    void StartPackage() {
        const QString port = QString::number(QUrl(server.SocketUrl()).port());
        server.Serve("/app/index.js", QByteArray(UpdateRuntime).replace("SOCKETPORT", port.toUtf8()));
        Await(js->LoadCodeFromFileAsync(server.Url().resolved(QUrl(u"index.js"_s)).toString()));
        js.Load(HotReloadClient::StartupCode());
        server.WaitForClients(1);
        WaitUntil([&] { return js.Eval("received.length") == 1; });
    }

    DevelopmentServer server;
    const std::shared_ptr<HttpClientProvider> httpClients = std::make_shared<HttpClientProvider>();
    TestEngine js{httpClients};
    std::atomic<int> configurationLoads = 0;
    const std::shared_ptr<HotReloadClient> client = std::make_shared<HotReloadClient>(
        server.Url(), js.Engine(), httpClients->GetHttpClient(),
        [policy = httpClients->GetCertificatePolicy()] { return std::make_unique<Socket>(policy); },
        [this]() -> Task<> {
            ++configurationLoads;
            co_return;
        });
    const std::shared_ptr<RecordingRegistry> registry = std::make_shared<RecordingRegistry>();
    int updates = 0;
    Subscriptions subscriptions;
};

TEST_F(HotReloadClientTest, UpdatesTheRunningScriptsFromTheServer) {
    server.Serve("/app/update.json", R"({"chunk": "0.hot-update.js"})");
    server.Serve("/app/0.hot-update.js", R"(webpackHotUpdate(0, { greeting: () => "second" });)");
    StartPackage();
    EXPECT_EQ(js.Eval("packageModules.greeting()"), "first");
    const HotReloadStatusModel& status = *client->Status();

    server.Send(uR"({"type": "invalid"})"_s);
    WaitUntil([&] { return status.Status() == HotReloadStatus::Pending; });
    server.Send(uR"({"type": "progress", "percent": 42, "module": "./src/index.js"})"_s);
    WaitUntil([&] { return status.HasProgress(); });
    EXPECT_DOUBLE_EQ(status.Progress(), 0.42);
    EXPECT_EQ(status.Message(), u"building modules");

    server.Send(uR"({"type": "ok"})"_s);
    WaitUntil([&] { return updates == 1; });
    EXPECT_EQ(js.Eval("packageModules.greeting()"), "second");
    EXPECT_EQ(status.Status(), HotReloadStatus::Idle);
    EXPECT_FALSE(status.HasProgress());
    EXPECT_EQ(configurationLoads, 1);
    WaitUntil([&] { return registry->hotResets == 1; });
    EXPECT_EQ(js.Eval("location.hostname + ':' + location.port + ' ' + location.protocol"),
              Format("{}:{} http", server.Url().host(), server.Url().port()));
}

TEST_F(HotReloadClientTest, DeliversWholeMessagesUntilTheServerCloses) {
    StartPackage();
    const QString large = uR"({"type": "hash", "hash": ")"_s + QString(30000, u'a') + u"\"}"_s;
    server.Send(large);
    WaitUntil([&] { return js.Eval("received.length") == 2; });
    EXPECT_EQ(js.Eval("received[1]"), large.size());

    server.Close();
    WaitUntil([&] { return js.Eval("closes") == 1; });
    RunQueuedWork();
    EXPECT_EQ(js.Eval("closes"), 1);
}

TEST_F(HotReloadClientTest, ASocketThatCannotConnectClosesOnce) {
    const LogCapture log(LogLevel::Error);
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    js.Load(Format(R"(
        global.events = [];
        const socket = new WebSocket("ws://localhost:{}/ws");
        socket.onopen = () => events.push("open");
        socket.onclose = () => events.push("close");
    )",
                   port));
    WaitUntil([&] { return js.Eval("events.length") == 1; });
    RunQueuedWork();
    EXPECT_EQ(js.Eval("events.join()"), "close");
    EXPECT_EQ(log.Messages(LogLevel::Error).filter(u"cannot be opened"_s).size(), 1) << log.Text();
}

TEST_F(HotReloadClientTest, AnswersEachRequestOnceWithItsStatus) {
    const LogCapture log(LogLevel::Error);
    server.Serve("/app/broken.json", "no such update", 500);
    js.Load(uR"(
        global.answers = [];
        const ask = (url, fails) => {
            const request = new XMLHttpRequest();
            request.open("GET", url, true);
            request.onreadystatechange = function () {
                answers.push(`${url} ${this.readyState} ${this.status} ${this.responseText}`);
                if (fails)
                    throw new Error("The handler broke.");
            };
        };
        ask("broken.json", true);
        ask("http://localhost:1/unreachable.json", false);
    )"_s);
    WaitUntil([&] { return js.Eval("answers.length") == 2; });
    WaitUntil([&] { return log.Contains(u"The handler broke."_s); });
    RunQueuedWork();
    EXPECT_EQ(js.Eval("answers.sort().join('|')"),
              "broken.json 4 500 no such update|http://localhost:1/unreachable.json 4 0 ");
    EXPECT_EQ(js.ErrorOf("new XMLHttpRequest().send('body')"),
              "A request to the development server cannot have a body.");
}

TEST_F(HotReloadClientTest, RunsOnlyAScriptThatTheServerDelivers) {
    const LogCapture log(LogLevel::Error);
    server.Serve("/app/refused.js", "global.ran = 'refused';", 404);
    server.Serve("/app/chunk.js", "global.ran = 'chunk';");
    js.Load(uR"(
        document.head.appendChild({ src: "refused.js" });
    )"_s);
    WaitUntil([&] { return log.Contains(u"the update is not applied"_s); });
    EXPECT_EQ(js.Eval("typeof ran"), "undefined");

    js.Load(uR"(document.head.appendChild({ src: "chunk.js" });)"_s);
    WaitUntil([&] { return js.Eval("typeof ran") == "string"; });
    EXPECT_EQ(js.Eval("ran"), "chunk");
    EXPECT_EQ(configurationLoads, 2);
}

} // namespace
} // namespace Korvid
