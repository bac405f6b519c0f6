#pragma once

#include "hub/client/ApiResponse.h"
#include "hub/client/Configuration.h"
#include "hub/client/RequestOptions.h"
#include "platform/files/ReadLimit.h"
#include "platform/http/HttpBody.h"

namespace Korvid {

class IBackgroundDownloadProvider;

/// The one transport of all calls to the hub server. It has no state of its own: any thread may use or copy it, and a
/// call outlives it.
///
/// An error status is an answer, not a failure, and 204 counts as 503: it is how the hub server says that it is busy.
/// What the transport cannot send fails with NotSupportedException before any traffic; the other failures are those of
/// IHttpClient.
///
/// The bodies that it reads whole, a failure's text and the JSON of a success, are held to `WholeAnswerLimit`: the hub
/// server, or whatever stands in its place, can make them as large as it likes. The answers to queries are handed over
/// unread, for the streaming reader.
class AsynchronousApiClient {
public:
    /// A body that has not been read yet. Dropping it ends the transfer.
    using Stream = std::shared_ptr<HttpBody>;

    /// Throws InvalidOperationException without a provider.
    explicit AsynchronousApiClient(std::shared_ptr<IBackgroundDownloadProvider> backgroundDownloadProvider);

    /// Completes as soon as the headers of a success are in. `path` is relative to the configuration's base path.
    Task<ApiResponse<Stream>> SendAsync(HttpMethod method, QString path, RequestOptions options,
                                        Configuration configuration, CancellationToken token = {}) const;

    /// Reads the body of a success as JSON, an empty one as null. Anything else in it fails with JsonException, and
    /// one above `WholeAnswerLimit` with TooLargeException before it is held whole.
    static Task<ApiResponse<Value>> ReadJsonAsync(Task<ApiResponse<Stream>> call, CancellationToken token = {});

    /// Far above any error body or receipt of the hub server, and above a proxy's error page; a device holds it with
    /// ease. The text of a failure above it is replaced by the refusal, so that the status still decides.
    static ReadLimit WholeAnswerLimit() { return {.Bytes = qint64(4) << 20}; }

private:
    std::shared_ptr<IBackgroundDownloadProvider> backgroundDownloadProvider_;
};

} // namespace Korvid
