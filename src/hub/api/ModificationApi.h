#pragma once

#include "hub/api/ApiAccessor.h"
#include "hub/models/SendModificationsRequestBody.h"

namespace Korvid {

/// The upload of modification blocks. Any thread.
class ModificationApi : public ApiAccessor {
public:
    using ApiAccessor::ApiAccessor;

    /// Completes when the hub server has accepted the blocks. What became of them is told by later hub-data queries.
    Task<> SendModificationsAsync(SendModificationsRequestBody body, QString userInfoHash, QString scope,
                                  QString environment, CancellationToken token) const;
    Task<ApiResponse<Value>> SendModificationsWithHttpInfoAsync(SendModificationsRequestBody body, QString userInfoHash,
                                                                QString scope, QString environment,
                                                                CancellationToken token) const;
};

} // namespace Korvid
