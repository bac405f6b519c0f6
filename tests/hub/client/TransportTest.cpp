#include "hub/api/BusinessObjectsApi.h"
#include "hub/api/ModificationApi.h"
#include "hub/client/ApiException.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "platform/http/HttpClientProvider.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"

namespace Korvid {
namespace {

class TransportTest : public testing::Test {
protected:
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
    EXPECT_EQ(request.Method + ' ' + request.Target, "DELETE /items?tag=a");
    EXPECT_EQ(request.Headers["x-tag"], "a, b");
    EXPECT_EQ(request.Headers["x-tenant"], "north");
    EXPECT_EQ(response.Data, Value(ValueList{1}));
    EXPECT_EQ(response.Headers.Get("X-Page"), "2");
}

TEST_F(TransportTest, RefusesWhatItCannotSendBeforeAnyTraffic) {
    RequestOptions xml{.Data = "<a/>"};
    xml.HeaderParameters.Add("content-type", "text/xml");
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
    configuration.ClientCertificates = {"certificate"};
    EXPECT_THROWS(send(HttpMethod::Get, {}), NotSupportedException, "client certificates");
    EXPECT_TRUE(server.Requests.isEmpty());
}

TEST_F(TransportTest, QueriesHubDataAndSendsModificationsAsTheApiDescribesThem) {
    server.On("/api/v1/hubdata", StubHttpServer::Answer(200, R"({"records":[{"uid":"a"}]})"));
    server.On("/api/v1/modification", StubHttpServer::Answer(400, "No"));
    const BusinessObjectsApi objects(client, configuration);
    const ModificationApi modifications(client, configuration);

    const auto answer = Await(objects.QueryHubDataAsync("hash", {}, {}, {}, {{}, "7"}));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(Await(answer->ReadAllAsync({})), R"({"records":[{"uid":"a"}]})");
    EXPECT_EQ(server.Requests.at(0).Method + ' ' + server.Requests.at(0).Target,
              "POST /api/v1/hubdata?user_info_hash=hash");

    EXPECT_THROWS(Await(modifications.SendModificationsAsync({}, "hash", {}, {}, {})), ApiException,
                  "Error calling SendModifications: No");
    EXPECT_THROWS(Await(modifications.SendModificationsAsync({}, {}, {}, {}, {})), ApiException,
                  "Missing required parameter 'userInfoHash' when calling ModificationApi->SendModifications");
}

} // namespace
} // namespace Korvid
