#pragma once

#include "attachments/backends/IDownloadManagerBackend.h"
#include "platform/http/IHttpClient.h"

#include <memory>

namespace Korvid {

class ITelemetryManager;

/// Turns the answers of the transfer backends into outcomes and error reports. Any thread.
namespace DownloadManagerUtil {

/// Whether two content types name the same media type with the same parameters, as header values compare.
bool IsSameMediaType(const QString& left, const QString& right);

/// How much of a failed answer's body an outcome carries: what a server says about a failure fits, and a body that
/// goes on without end cannot hold the transfer.
inline constexpr qsizetype ErrorTextLimit = 16 * 1024;

/// The outcome of a download that got no file: the login page that an ended session leads to, a missing file, or
/// another failure, which carries the answer's status and the start of its body. A cancellation through `body` while
/// that is read is `Canceled`.
Task<TransferOutcome> HandleDownloadErrorAsync(QString id, HttpResponse response,
                                               std::shared_ptr<ITelemetryManager> telemetry, CancellationToken body);

/// Whether a download was sent to the login page, which a backend answers with a success of its own.
bool EndedAtLoginPage(const HttpResponse& response);

/// Sends one request of an upload, to its whole answer with `awaitContent`, and classifies the outcome, with the
/// answer's status and the start of its body for a failure. Failures other than a cancellation through `token` and a
/// lack of memory escape.
Task<TransferOutcome> ExecuteUploadAndHandleErrorsAsync(QString id, bool awaitContent,
                                                        std::shared_ptr<IHttpClient> client, HttpRequest request,
                                                        CancellationToken token,
                                                        std::shared_ptr<ITelemetryManager> telemetry);

/// Reports a failed transfer as "Attachment Transfer Errors"; without `telemetry`, to the services' one, which fails
/// with its name when there is none.
void SendErrorToAppCenter(const std::shared_ptr<ITelemetryManager>& telemetry, const QString& id,
                          const QString& direction, IDownloadManagerBackend::Result errorType);

} // namespace DownloadManagerUtil
} // namespace Korvid
