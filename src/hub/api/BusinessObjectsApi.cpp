#include "hub/api/BusinessObjectsApi.h"

#include "hub/reader/RecordEnumerator.h"

namespace Korvid {
namespace {

Task<ApiResponse<QueryHubDataResponseBody>> ReadWholeAsync(Task<ApiResponse<AsynchronousApiClient::Stream>> call,
                                                           CancellationToken token) {
    const auto response = co_await call;
    if (!response.Data)
        co_return {response, {}};
    QByteArray text = co_await response.Data->ReadAllAsync(token);
    co_return {response, RecordEnumerator([&text] { return std::exchange(text, {}); }).ReadToEnd()};
}

} // namespace

Task<ApiAccessor::Stream> BusinessObjectsApi::QueryHubDataAsync(QString userInfoHash, QString scope,
                                                                QString environment, CancellationToken token,
                                                                QueryHubDataRequestBody body) const {
    co_return (co_await QueryHubDataWithHttpInfoAsync(userInfoHash, scope, environment, token, body)).Data;
}

Task<ApiResponse<ApiAccessor::Stream>>
BusinessObjectsApi::QueryHubDataWithHttpInfoAsync(QString userInfoHash, QString scope, QString environment,
                                                  CancellationToken token, QueryHubDataRequestBody body) const {
    constexpr Operation Query{.Api = "BusinessObjectsApi", .Name = "QueryHubData", .Path = "api/v1/hubdata"};
    return PostAsync(Query, userInfoHash, scope, environment, body.ToValue(), token);
}

QueryHubDataResponseBody BusinessObjectsApi::QueryHubData(const QString& userInfoHash, const QString& scope,
                                                          const QString& environment,
                                                          const QueryHubDataRequestBody& body) const {
    return QueryHubDataWithHttpInfo(userInfoHash, scope, environment, body).Data;
}

ApiResponse<QueryHubDataResponseBody>
BusinessObjectsApi::QueryHubDataWithHttpInfo(const QString& userInfoHash, const QString& scope,
                                             const QString& environment, const QueryHubDataRequestBody& body) const {
    return Block(*this, [&](const BusinessObjectsApi& api, const CancellationToken& token) {
        return ReadWholeAsync(api.QueryHubDataWithHttpInfoAsync(userInfoHash, scope, environment, token, body), token);
    });
}

} // namespace Korvid
