/*
 * Sends hub-data queries as JSON through ApiAccessor; one method returns the whole response, the
 * other only its unread body.
 */
#include "hub/api/BusinessObjectsApi.h"

namespace Korvid {

Task<ApiAccessor::Stream> BusinessObjectsApi::QueryHubDataAsync(QString userInfoHash, QString scope,
                                                                QString environment, CancellationToken token,
                                                                QueryHubDataRequestBody body) const {
    co_return (co_await QueryHubDataWithHttpInfoAsync(userInfoHash, scope, environment, token, body)).Data;
}

Task<ApiResponse<ApiAccessor::Stream>>
BusinessObjectsApi::QueryHubDataWithHttpInfoAsync(QString userInfoHash, QString scope, QString environment,
                                                  CancellationToken token, QueryHubDataRequestBody body) const {
    constexpr Operation Query{.Api = "BusinessObjectsApi", .Name = "QueryHubData", .Path = "api/v1/hubdata"};
    // The body becomes a Value before PostAsync is called, and its task is handed on directly, so
    // errors arrive through that task unchanged.
    return PostAsync(Query, userInfoHash, scope, environment, body.ToValue(), token);
}

} // namespace Korvid
