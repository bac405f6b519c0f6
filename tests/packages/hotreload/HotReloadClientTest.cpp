#include "packages/hotreload/HotReloadClient.h"

#include "packages/IJsObjectRegistryImplementer.h"
#include "packages/hotreload/DevelopmentServer.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/IHttpClient.h"
#include "platform/sockets/Socket.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <thread>

namespace Korvid {
namespace {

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

class HotReloadClientTest : public testing::Test {
protected:
    HotReloadClientTest() {
        js.Register(registry);
        js.Register(client);
        subscriptions += client->HotReloadOccurred.Subscribe([this] { ++updates; });
    }

    /// Starts the package from the server, as the package manager does in development mode.
    void StartPackage() { StartPackage(js); }
    void StartPackage(TestEngine& engine) {
        server.ServePackage();
        Await(engine->LoadCodeFromFileAsync(server.Url().resolved(QUrl(u"index.js"_s)).toString()));
        engine.Load(HotReloadClient::StartupCode());
        server.WaitForClients(1);
        WaitUntil([&] { return engine.Eval("received.length") == 1; });
    }

    std::shared_ptr<HotReloadClient> ClientFor(const TestEngine& engine) {
        return std::make_shared<HotReloadClient>(
            server.Url(), engine.Engine(), httpClients->GetHttpClient(),
            [policy = httpClients->GetCertificatePolicy()] { return std::make_unique<Socket>(policy); },
            [this]() -> Task<> {
                ++configurationLoads;
                co_return;
            });
    }

    DevelopmentServer server;
    const std::shared_ptr<HttpClientProvider> httpClients = std::make_shared<HttpClientProvider>();
    TestEngine js{httpClients};
    std::atomic<int> configurationLoads = 0;
    const std::shared_ptr<HotReloadClient> client = ClientFor(js);
    const std::shared_ptr<RecordingRegistry> registry = std::make_shared<RecordingRegistry>();
    int updates = 0;
    Subscriptions subscriptions;
};

TEST_F(HotReloadClientTest, UpdatesTheRunningScriptsFromTheServer) {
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

TEST_F(HotReloadClientTest, ASocketEndsWithTheScriptsThatOpenedIt) {
    StartPackage();
    Await(js->ResetEngineAsync());
    server.Send(uR"({"type": "hash"})"_s);
    WaitUntil([&] { return !server.HasClients(); });
}

TEST_F(HotReloadClientTest, ASocketIsCutWhenItsClientGoes) {
    {
        TestEngine other{httpClients};
        other.Register(ClientFor(other));
        StartPackage(other);
        ASSERT_TRUE(server.HasClients());
    }
    WaitUntil([&] { return !server.HasClients(); });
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

TEST(HotReloadClientDeathTest, ReportsItsStatusOnTheUiThreadOnly) {
    const auto client = std::make_shared<HotReloadClient>(QUrl(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_DEATH(std::thread([&] { client->NotifyHmrStatus(Value()); }).join(), "outside its own thread");
}

} // namespace
} // namespace Korvid
