/*
 * Drives the real hub adapter over HTTP against a local server and checks both directions: the
 * exact request it writes, and how it turns answers, broken connections and cancellation into
 * results or exceptions. The fixture points its sign-in at that server, so a test steers the
 * adapter by changing the sign-in's address, token or gate and by replacing the server's answers.
 * Queries and uploads report failure by throwing, while the availability probe folds most failures
 * into its returned value. Wire forms are compared as whole strings, so a change in property order
 * or number format fails here too.
 */
#include "foundation/errors/UserNullException.h"
#include "foundation/launch/CommandLineArguments.h"
#include "hub/adapter/AdapterFixture.h"
#include "hub/client/ClientUtils.h"
#include "hub/client/CurrentCustomizing.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

constexpr auto DataPath = "/hub/api/v1/hubdata";
constexpr auto ModificationPath = "/hub/api/v1/modification";

class HubServerClientAdapterTest : public AdapterFixture {
protected:
    // Address and token must be set before the first call, because the base fixture leaves both
    // empty. The default answer, an empty JSON object, counts as success for both endpoints.
    HubServerClientAdapterTest() {
        signIn->Address = server.Url("/hub");
        signIn->Token = "secret";
        Answer(200, "{}");
    }

    // Replaces the answer of both endpoints at once. A test may call it repeatedly, and the next
    // request gets the latest answer.
    void Answer(int status, const QByteArray& body = {}) {
        for (const char* path : {DataPath, ModificationPath})
            server.On(path, StubHttpServer::Answer(status, body));
    }

    // The mark belongs to "Site" while "Order" is asked for, so the request carries no timestamp.
    // The task is returned unawaited, which lets tests cancel it or change the sign-in while it
    // runs.
    Task<std::shared_ptr<HttpBody>> RequestOrdersAsync(const CancellationToken& token = {}) {
        return hub->RequestBusinessObjectAsync("7", "Order", {{"Site", "9"}}, "hash", token, {}, {});
    }
    Task<> SendAsync(const QList<ModificationBlock>& blocks = {{.BlockId = "b"}}) {
        return hub->SendModificationsAsync(blocks, "hash", "1.2", "all", "test", {});
    }
    HubServerAvailability Probe(const QString& hash = "hash") {
        return Await(hub->IsHubServerAvailableAsync(hash, "7", {}, {}));
    }

    StubHttpServer server;
    LogCapture log;
};

TEST_F(HubServerClientAdapterTest, AsksForOneTypeWithItsMarkAndEscapedKeysFromAnyThread) {
    // Starts on a pool thread on purpose: the fixture's sign-in expects to be asked on the UI
    // executor, so the adapter has to switch threads itself.
    Await(Executor::Pool()->RunAsync([&] {
        return hub->RequestBusinessObjectAsync("7", "Order", {{"Order", "12345"}}, "a+b/c==", {}, "R&D #1 %41", "Süd",
                                               QStringList{"b1", "b2"});
    }));

    const auto& request = server.Requests.at(0);
    EXPECT_EQ(request.Method, "POST");
    // Reserved characters must survive the query string: "+" becomes %2B, since a bare one may be
    // read as a space, and the literal "%41" becomes %2541 so that it isn't decoded to "A".
    EXPECT_EQ(request.Target,
              "/hub/api/v1/hubdata?user_info_hash=a%2Bb%2Fc%3D%3D&scope=R%26D%20%231%20%2541&environment=S%C3%BCd");
    EXPECT_EQ(request.Headers["authorization"], "Bearer secret");
    EXPECT_EQ(request.Headers["accept"], "application/json");
    EXPECT_EQ(request.Headers["content-type"], "application/json; charset=utf-8");
    EXPECT_EQ(request.Body, R"({"businessObjects":[{"type":"Order"}],"dataModelVersion":"7","timestamp":"12345",)"
                            R"("statusUpdateRequests":["b1","b2"]})");
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(HubServerClientAdapterTest, LeavesOutWhatIsAbsentAndUsesTheTokenOfTheMoment) {
    Await(RequestOrdersAsync());
    // An empty token means no authorization header at all, not a "Bearer" with nothing behind it.
    // Changing it between two calls shows that it is read per request and not kept from the first.
    signIn->Token = "";
    Await(RequestOrdersAsync());

    const auto& request = server.Requests.at(1);
    EXPECT_EQ(request.Target, "/hub/api/v1/hubdata?user_info_hash=hash");
    EXPECT_FALSE(request.Headers.contains("authorization"));
    EXPECT_EQ(request.Body, R"({"businessObjects":[{"type":"Order"}],"dataModelVersion":"7"})");
    EXPECT_THROWS(Await(hub->RequestBusinessObjectAsync({}, "Order", {}, "hash", {}, {}, {})), ArgumentException,
                  "dataModelVersion is a required property for QueryHubDataRequestBody and cannot be null");
}

TEST_F(HubServerClientAdapterTest, HandsTheAnswerOverBeforeItHasArrivedAndFailsWhenItIsCutOff) {
    QTcpSocket* connection = nullptr;
    server.On(DataPath, [&](const auto&, QTcpSocket& socket) {
        connection = &socket;
        // Promises 1000 bytes but sends one. An adapter that waited for the whole body would hang
        // in the first await below; the missing 999 bytes must surface as an error once the
        // connection closes, not as a short body.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{");
    });

    const auto body = Await(RequestOrdersAsync());
    EXPECT_EQ(Await(body->ReadAsync()), "{");
    connection->disconnectFromHost();
    EXPECT_THROW(Await(body->ReadAllAsync()), HttpRequestException);
}

TEST_F(HubServerClientAdapterTest, UploadsBlocksInTheirWireForm) {
    // Saved before the upload because the adapter takes the package version from the settings.
    // "3.1" ends up in the body; the quoted tag does not.
    Await(settings->SaveSettingsAsync(CurrentCustomizing{.CustomizingVersion = "3.1", .Version = "\"tag\""}));
    // One value per kind with its own wire form: 2.0 keeps its decimal while the integer 0 has
    // none, the bytes 01 02 become Base64 "AQI=", and null fields and lookups are written as null
    // instead of being dropped.
    const Modification change{.Type = "Order",
                              .Uid = "o1",
                              .Fields = {{"hours", 2.0},
                                         {"count", 0},
                                         {"done", false},
                                         {"note", Value()},
                                         {"photo", QByteArray("\x01\x02")},
                                         {"at", DateTime::Parse(u"2025-04-13T08:15:30.5+02:00")}},
                              .Lookups = {{"site", "s1"}, {"customer", nullptr}},
                              .OperationType = "create",
                              .UidFieldName = "id"};
    // Covers the absent parts as well: the deletion has no fields, lookups or uidFieldName, and
    // block b1 has no model version or creation time, so those properties are left out. Blocks
    // keep the order given, though b2 names b1 as its predecessor.
    Await(SendAsync({{.Modifications = {change, {.Type = "Site", .Uid = "s0", .OperationType = "delete"}},
                      .BlockId = "b2",
                      .Predecessors = {"b1"},
                      .DataModelVersion = "7",
                      .CreatedAt = DateTime::Parse(u"2025-04-13T08:15:30.1234567+02:00")},
                     {.BlockId = "b1"}}));

    const auto& request = server.Requests.at(0);
    EXPECT_EQ(request.Target, "/hub/api/v1/modification?user_info_hash=hash&scope=all&environment=test");
    EXPECT_EQ(request.Body,
              R"({"modificationBlocks":{"b2":{"modifications":{"o1":{"type":"Order","uid":"o1","fields":{"hours":2.0,)"
              R"("count":0,"done":false,"note":null,"photo":"AQI=","at":"2025-04-13T08:15:30.5+02:00"},)"
              R"("lookups":{"site":"s1","customer":null},"operationType":"create","uidFieldName":"id"},)"
              R"("s0":{"type":"Site","uid":"s0","operationType":"delete"}},"blockId":"b2","predecessors":["b1"],)"
              R"("dataModelVersion":"7","createdAt":"2025-04-13T08:15:30.1234567+02:00"},)"
              R"("b1":{"modifications":{},"blockId":"b1","predecessors":[]}},)"
              R"("clientVersion":"1.2","customizingPackageVersion":"3.1"})");

    // Modifications are keyed by uid within a block, so a second one with the same uid would
    // displace the first. The call is refused before anything is sent, hence still one request.
    EXPECT_THROWS(Await(SendAsync({{.Modifications = {change, change}, .BlockId = "b"}})), ArgumentException, "twice");
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(HubServerClientAdapterTest, UploadsPastADamagedPackageRecord) {
    const QString path = folder.filePath(u"settings/"_s + CurrentCustomizing::SettingsName + u".json"_s);
    // Opening a file for writing does not create its folder, and nothing has been saved yet that
    // would have.
    QDir().mkpath(QFileInfo(path).path());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write(R"({"CustomizingVersion": "3.)") > 0);
    // Flushes the truncated JSON to disk before the adapter reads it.
    damaged.close();

    Await(SendAsync());

    // The unreadable record costs just the customizingPackageVersion property; the upload itself
    // goes through.
    EXPECT_EQ(server.Requests.at(0).Body, R"({"modificationBlocks":{"b":{"modifications":{},"blockId":"b",)"
                                          R"("predecessors":[]}},"clientVersion":"1.2"})");
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "is damaged and starts afresh")) << log.Text();
}

TEST_F(HubServerClientAdapterTest, WritesUnsentBlocksForTheLog) {
    EXPECT_EQ(Await(ClientUtils::GetModificationsRequestBodyAsJsonAsync({}, "1.2", settings)), std::nullopt);
    const QString text =
        *Await(ClientUtils::GetModificationsRequestBodyAsJsonAsync({{.BlockId = "b"}}, "1.2", settings));
    EXPECT_TRUE(text.startsWith("{\n  \"modificationBlocks\": {\n    \"b\": {")) << text;
    EXPECT_TRUE(text.endsWith("\"clientVersion\": \"1.2\"\n}")) << text;
}

TEST_F(HubServerClientAdapterTest, TakesOnlyAnEmptyOrJsonSuccessAsAReceipt) {
    Answer(202);
    EXPECT_NO_THROW(Await(SendAsync()));
    // A login page of a public network answers 200 as well. Taking it for a receipt would mark
    // blocks as delivered that the hub has not seen.
    Answer(200, "<html>Welcome to the hotel's network</html>");
    EXPECT_THROW(Await(SendAsync()), JsonException);
    Answer(304);
    EXPECT_EQ(RefusalOf(SendAsync()).ErrorCode(), 304);
}

TEST_F(HubServerClientAdapterTest, ARedirectThatDropsTheBodyIsNeverASuccess) {
    server.On("/elsewhere", StubHttpServer::Answer(200, "{}"));
    for (const char* path : {DataPath, ModificationPath})
        server.On(path, StubHttpServer::Answer(302, {}, {"Location: /elsewhere"}));
    // After a 302 the POST is commonly repeated as a GET without its body, so even the 200 at the
    // target proves nothing about the upload. A 307 keeps method and body, which is why it passes
    // below.
    EXPECT_THROWS(Await(SendAsync()), HttpRequestException, "without its body");
    EXPECT_EQ(Probe(), HubServerAvailability());

    server.On(ModificationPath, StubHttpServer::Answer(307, {}, {"Location: /elsewhere"}));
    EXPECT_NO_THROW(Await(SendAsync()));
}

TEST_F(HubServerClientAdapterTest, TurnsFailureAnswersIntoApiExceptions) {
    Answer(401, R"({"uuid":"u1","time":"2025-04-13T08:15:30Z","code":4115,"message":"Expired"})");
    const ApiException expired = RefusalOf(SendAsync());
    EXPECT_EQ(expired.ErrorCode(), 401);
    EXPECT_EQ(expired.ErrorContent().value().Code, 4115);
    EXPECT_EQ(expired.Message(), "Error calling SendModifications: UUID: 'u1', Time: '2025-04-13T08:15:30+00:00', "
                                 "Code: '4115', Message: 'Expired'");
    EXPECT_EQ(log.Messages(LogLevel::Warn), QStringList());

    // Here uuid is an object and the time is no date. Unusable values are dropped one by one, and
    // since code and message were read, the raw text is not kept.
    Answer(400, R"({"uuid":{"id":"u1"},"time":"yesterday","code":4115,"message":"Expired"})");
    const ErrorResponseBody partly = RefusalOf(SendAsync()).ErrorContent().value();
    EXPECT_EQ(partly.Code, 4115);
    EXPECT_EQ(partly.Message, "Expired");
    EXPECT_TRUE(partly.UUID.isNull() && partly.RawContent.isNull());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Unexpected value for 'time'")) << log.Text();

    // Not JSON, JSON that is no object, and an object whose sole field has the wrong type: in
    // these cases the raw text stands in for the parsed content. The log is cleared per round so
    // that exactly one warning is counted for each.
    for (const QByteArray text : {"<h1>Bad gateway</h1>", "[1]", R"({"code":"E17"})"}) {
        log.Clear();
        Answer(502, text);
        const ApiException unreadable = RefusalOf(RequestOrdersAsync());
        EXPECT_EQ(unreadable.ErrorContent().value().RawContent, QString(text));
        EXPECT_EQ(unreadable.Message(), "Error calling QueryHubData: " + QString(text));
        EXPECT_EQ(log.Messages(LogLevel::Warn).size(), 1);
    }

    // For a query, 204 means that the hub is busy, so it is reported as 503 without error content.
    Answer(204);
    const ApiException busy = RefusalOf(RequestOrdersAsync());
    EXPECT_EQ(busy.ErrorCode(), 503);
    EXPECT_FALSE(busy.ErrorContent());
}

TEST_F(HubServerClientAdapterTest, ProbesWithAnEmptyQuery) {
    // The server would answer 200 here, so the 400 for the missing hash comes from the adapter
    // itself.
    EXPECT_EQ(Probe({}), HubServerAvailability{.StatusCode = 400});
    EXPECT_EQ(Probe(), HubServerAvailability{.IsAvailable = true});
    EXPECT_EQ(server.Requests.at(0).Body, R"({"businessObjects":[],"dataModelVersion":"7","statusUpdateRequests":[]})");

    Answer(204);
    EXPECT_EQ(Probe(), HubServerAvailability{.StatusCode = 503});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hub server is busy and cannot answer requests right now (503)"));

    // Unlike the busy case, this failure leaves the status code unset; the details go to the log.
    Answer(520);
    EXPECT_EQ(Probe(), HubServerAvailability());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "went wrong. Exception: Error calling QueryHubData"));

    server.On(DataPath, [](const auto&, QTcpSocket& socket) { socket.abort(); });
    EXPECT_EQ(Probe(), HubServerAvailability());
}

TEST_F(HubServerClientAdapterTest, EndsOnCancellationWhateverItIsWaitingFor) {
    server.On(DataPath, [](const auto&, QTcpSocket&) {});
    const CancellationSource whileSending;
    const auto sending = RequestOrdersAsync(whileSending.Token());
    // Makes sure that the request has reached the silent server, so that the cancellation hits a
    // call waiting for its answer.
    WaitUntil([&] { return !server.Requests.isEmpty(); });
    whileSending.Cancel();
    EXPECT_THROW(Await(sending), OperationCanceledException);
    EXPECT_THROW(Await(RequestOrdersAsync(whileSending.Token())), OperationCanceledException);

    const TaskCompletionSource<> refresh;
    signIn->TokenGate = refresh.GetTask();
    const CancellationSource whileRefreshing;
    const auto refreshing = RequestOrdersAsync(whileRefreshing.Token());
    whileRefreshing.Cancel();
    EXPECT_THROW(Await(refreshing), OperationCanceledException);
    // Opens the gate after the cancellation and runs what was queued, giving a late continuation
    // its chance to send. The count of one shows that neither this call nor the one with the
    // already cancelled token reached the server.
    refresh.TrySetCompleted();
    RunQueuedWork();
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(HubServerClientAdapterTest, SendsTheTokenOnlyToTheAddressOfItsOwnSignIn) {
    StubHttpServer otherHub;
    otherHub.On(DataPath, StubHttpServer::Answer(200, "{}"));
    const TaskCompletionSource<> refresh;
    signIn->TokenGate = refresh.GetTask();
    const auto request = RequestOrdersAsync();
    // The request now waits inside the sign-in. Changing address and token at this point shows
    // that both are taken together after the wait; an address read earlier would receive the other
    // hub's token.
    WaitUntil([&] { return signIn->TokenRequests == 1; });

    signIn->Address = otherHub.Url("/hub");
    signIn->Token = "other";
    refresh.TrySetCompleted();
    Await(request);

    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(otherHub.Requests.at(0).Headers["authorization"], "Bearer other");
}

TEST_F(HubServerClientAdapterTest, PrefersTheLaunchSwitchToTheUsersAddress) {
    signIn->Address = QUrl("https://hub.example");
    EXPECT_EQ(Await(uriHandler->GetHubServerUriAsync()).Address, QUrl("https://hub.example/"));
    // With no address from the sign-in or the launch switch, the probe throws instead of reporting
    // the hub as unavailable.
    signIn->Address = QUrl();
    EXPECT_THROWS(Probe(), UserNullException, "Error: Missing Hub server URL");

    const QString address = server.Url("/hub/").toString();
    auto arguments = CommandLineArguments::GetCommandLineArguments({"-hubServerUri", address});
    // The user's address is still empty here, so the successful probe can have got its address
    // from the switch alone.
    uriHandler->NotifyApplicationInitialized(arguments, QDir());
    EXPECT_TRUE(Probe().IsAvailable);
    EXPECT_EQ(signIn->Notices,
              QStringList{"Using custom hub server url, specified by command line:\n'" + address + "'"});
}

} // namespace
} // namespace Korvid
