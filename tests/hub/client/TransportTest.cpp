/*
 * Drives AsynchronousApiClient, and the two API classes built on it, against a stub server that
 * answers from registered handlers and records what arrives. A test registers the handler for a
 * path first, then sends, then compares the recorded request with what the caller got back.
 * Requests that use unsupported features must fail with nothing recorded. An answer above the size
 * limit ends in TooLargeException if its status was a success, and in ApiException if it was a
 * failure.
 */
#include "hub/api/BusinessObjectsApi.h"
#include "hub/api/ModificationApi.h"
#include "hub/client/ApiException.h"
#include "platform/files/ReadLimit.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "platform/http/HttpClientProvider.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"

namespace Korvid {
namespace {

class TransportTest : public testing::Test {
protected:
    // Members are built in this order, and the configuration takes its base path from the server's
    // address, so the server has to come first. It is also destroyed last, after the client that
    // talks to it.
    StubHttpServer server;
    AsynchronousApiClient client{std::make_shared<BackgroundDownloadProvider>(std::make_shared<HttpClientProvider>())};
    Configuration configuration{{{"X-Tenant", "north"}}, {}, {}, server.Url().toString()};
};

TEST_F(TransportTest, SendsEveryHeaderValueButOnlyTheFirstOfAQueryKey) {
    server.On("/items", StubHttpServer::Answer(200, "[1]", {"X-Page: 2"}));
    RequestOptions options;
    options.QueryParameters.Add("tag", QStringList{"a", "b"});
    options.HeaderParameters.Add("X-Tag", QStringList{"a", "b"});

    const auto response = Await(
        AsynchronousApiClient::ReadJsonAsync(client.SendAsync(HttpMethod::Delete, "items", options, configuration)));

    const auto& request = server.Requests.at(0);
    // The relative path "items" is joined to the base path with a slash. Of the two values of
    // "tag" only "a" is in the query, while both values of the header arrive.
    EXPECT_EQ(request.Method + ' ' + request.Target, "DELETE /items?tag=a");
    EXPECT_EQ(request.Headers["x-tag"], "a, b");
    EXPECT_EQ(request.Headers["x-tenant"], "north");
    EXPECT_EQ(response.Data, Value(ValueList{1}));
    EXPECT_EQ(response.Headers.Get("X-Page"), "2");
}

TEST_F(TransportTest, RefusesWhatItCannotSendBeforeAnyTraffic) {
    RequestOptions xml{.Data = "<a/>"};
    xml.HeaderParameters.Add("content-type", "text/xml");
    // Each case uses a single unsupported feature and names the start of the message expected for
    // it, so one refusal cannot stand in for another.
    const std::pair<RequestOptions, const char*> cases[] = {
        {{.PathParameters = {{"a", "b"}}}, "path parameters"},
        {{.FormParameters = {{"a", "b"}}}, "form parameters"},
        {{.FileParameters = {{"a", nullptr}}}, "file parameters"},
        {{.Cookies = {{"a", "b"}}}, "cookies"},
        {xml, "data other than JSON"},
    };
    const auto send = [&](HttpMethod method, const RequestOptions& options) {
        Await(client.SendAsync(method, "items", options, configuration));
    };
    for (const auto& [options, feature] : cases)
        EXPECT_THROWS(send(HttpMethod::Post, options), NotSupportedException, feature + u" are currently not"_s);
    EXPECT_THROWS(send(HttpMethod::Patch, {}), NotSupportedException, "patch call not supported");
    // Comes after the other cases because the configuration is shared: from here on each request
    // carries a certificate and would be refused for that.
    configuration.ClientCertificates = {"certificate"};
    EXPECT_THROWS(send(HttpMethod::Get, {}), NotSupportedException, "client certificates");
    // Shows that the refusals came before sending and not from an answer of the server.
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_THROWS(AsynchronousApiClient(nullptr), InvalidOperationException, "BackgroundDownloadProvider is not set");
}

TEST_F(TransportTest, QueriesHubDataAndSendsModificationsAsTheApiDescribesThem) {
    server.On("/api/v1/hubdata", StubHttpServer::Answer(200, R"({"records":[{"uid":"a"}]})"));
    server.On("/api/v1/modification", StubHttpServer::Answer(400, "No"));
    const BusinessObjectsApi objects(client, configuration);
    const ModificationApi modifications(client, configuration);

    const auto answer = Await(objects.QueryHubDataAsync("hash", {}, {}, {}, {{}, "7"}));
    ASSERT_NE(answer, nullptr);
    // The answer is handed out as it came, neither parsed nor checked; reading it is left to the
    // caller.
    EXPECT_EQ(Await(answer->ReadAllAsync({})), R"({"records":[{"uid":"a"}]})");
    // The empty arguments are left out of the query and do not appear as empty keys.
    EXPECT_EQ(server.Requests.at(0).Method + ' ' + server.Requests.at(0).Target,
              "POST /api/v1/hubdata?user_info_hash=hash");

    EXPECT_THROWS(Await(modifications.SendModificationsAsync({}, "hash", {}, {}, {})), ApiException,
                  "Error calling SendModifications: No");
    // A null hash is refused with the same exception type as a failure of the server, so callers
    // need one handler for both.
    EXPECT_THROWS(Await(modifications.SendModificationsAsync({}, {}, {}, {}, {})), ApiException,
                  "Missing required parameter 'userInfoHash' when calling ModificationApi->SendModifications");
}

// The hub server, or a proxy in its place, sizes what the transport reads whole: a receipt and a failure's text. Both
// are refused before they are held, by their declared length or, without one, once they pass the limit; a failure keeps
// its status, which decides what the synchronization does.
TEST_F(TransportTest, RefusesAWholeAnswerAboveItsLimitBeforeHoldingIt) {
    const qint64 limit = AsynchronousApiClient::WholeAnswerLimit().Bytes;
    // Only 100 bytes follow the declared 4,294,967,296, so the refusal has to come from the
    // header; a reader that waited for the body would never get it. The size is 2 to the power of
    // 32, which a 32-bit count would turn into 0 and let pass.
    const auto declared = [](QByteArray status) {
        return [status](const auto&, QTcpSocket& connection) {
            connection.write("HTTP/1.1 " + status + "\r\nContent-Length: 4294967296\r\n\r\n" + QByteArray(100, ' '));
        };
    };
    // Never ends: only the limit stops the read.
    const auto endless = [limit](QByteArray status) {
        // The status is captured by value because the handler outlives the call that made it.
        return [status, limit](const auto&, QTcpSocket& connection) {
            connection.write("HTTP/1.1 " + status + "\r\nTransfer-Encoding: chunked\r\n\r\n");
            const QByteArray piece(64 * 1024, ' ');
            // The last piece starts at or below the limit and ends above it. With a limit of
            // 131,072 bytes, pieces would start at 0, 65,536 and 131,072 and make 196,608. No
            // closing chunk of length zero follows.
            for (qint64 sent = 0; sent <= limit; sent += piece.size())
                connection.write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        };
    };
    const ModificationApi modifications(client, configuration);
    const auto send = [&] { Await(modifications.SendModificationsAsync({}, "hash", {}, {}, {})); };
    const QString address = server.Url(u"/api/v1/modification?user_info_hash=hash"_s).toString();
    const QString declaredRefusal = Format(
        "The answer from '{}' is 4294967296 bytes, more than the {} bytes allowed; it was not read.", address, limit);
    const QString endlessRefusal =
        Format("The answer from '{}' is more than the {} bytes allowed; it was not read further.", address, limit);

    server.On("/api/v1/modification", declared("200 OK"));
    EXPECT_THROWS(send(), TooLargeException, declaredRefusal);
    server.On("/api/v1/modification", endless("200 OK"));
    EXPECT_THROWS(send(), TooLargeException, endlessRefusal);

    const std::pair<StubHttpServer::Handler, QString> failures[] = {
        {declared("500 Internal Server Error"), declaredRefusal}, {endless("502 Bad Gateway"), endlessRefusal}};
    for (const auto& [handler, refusal] : failures) {
        server.On("/api/v1/modification", handler);
        try {
            send();
            // Without this, a send that threw nothing would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const ApiException& failure) {
            EXPECT_GE(failure.ErrorCode(), 500);
            EXPECT_THAT(failure.Message().toStdString(), testing::HasSubstr(refusal.toStdString()));
        }
    }

    // At the limit, a receipt is read.
    server.On("/api/v1/modification", StubHttpServer::Answer(200, "{}" + QByteArray(limit - 2, ' ')));
    // The braces and limit - 2 spaces make exactly the limit, which is thus still allowed. JSON
    // permits blank space after the object.
    EXPECT_NO_THROW(send());
}

} // namespace
} // namespace Korvid
