/*
 * Uploads modification blocks and counts the upload as done only after the answer has been read as
 * JSON. SendModificationsAsync starts the detailed method and hands back its task without the
 * parsed value.
 */
#include "hub/api/ModificationApi.h"

namespace Korvid {

Task<> ModificationApi::SendModificationsAsync(SendModificationsRequestBody body, QString userInfoHash, QString scope,
                                               QString environment, CancellationToken token) const {
    return SendModificationsWithHttpInfoAsync(body, userInfoHash, scope, environment, token);
}

Task<ApiResponse<Value>> ModificationApi::SendModificationsWithHttpInfoAsync(SendModificationsRequestBody body,
                                                                             QString userInfoHash, QString scope,
                                                                             QString environment,
                                                                             CancellationToken token) const {
    // Only Path goes into the request. Api and Name appear in the error for a missing user hash,
    // and Name is also given to the exception factory.
    constexpr Operation Send{.Api = "ModificationApi", .Name = "SendModifications", .Path = "api/v1/modification"};
    // Nobody needs the answer's content, but reading it keeps a captive portal's page from passing for a receipt.
    co_return co_await AsynchronousApiClient::ReadJsonAsync(
        PostAsync(Send, userInfoHash, scope, environment, body.ToValue(), token), token);
}

} // namespace Korvid
