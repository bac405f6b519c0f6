#pragma once

#include "hub/api/ApiAccessor.h"
#include "hub/models/QueryHubDataRequestBody.h"
#include "hub/models/QueryHubDataResponseBody.h"

namespace Korvid {

/// The hub-data query: the changed records of a type, and the status of modification blocks. Any thread.
class BusinessObjectsApi : public ApiAccessor {
public:
    using ApiAccessor::ApiAccessor;

    /// The answer's body, unread, for a RecordEnumerator.
    Task<Stream> QueryHubDataAsync(QString userInfoHash, QString scope, QString environment, CancellationToken token,
                                   QueryHubDataRequestBody body) const;
    Task<ApiResponse<Stream>> QueryHubDataWithHttpInfoAsync(QString userInfoHash, QString scope, QString environment,
                                                            CancellationToken token,
                                                            QueryHubDataRequestBody body) const;
};

} // namespace Korvid
