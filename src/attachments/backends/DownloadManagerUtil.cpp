/*
 * Turns HTTP answers into transfer outcomes and reports failures through telemetry. The upload
 * path sends its request itself, while the download path is handed an answer that brought no file.
 * Both settle what the address or status alone decides before they read the body, and share one
 * bounded reader for the error text. A cancellation becomes `Canceled` only if the given token
 * asked for it; another one leaves as an exception.
 */
#include "attachments/backends/DownloadManagerUtil.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpBody.h"

namespace Korvid::DownloadManagerUtil {
namespace {

using enum IDownloadManagerBackend::Result;

const QString LoginPagePath = u"/content/session"_s;
const QString ODataJson = u"application/json; odata.metadata=minimal"_s;

/// The media type and its parameters, in lower case but for the values, sorted.
QStringList MediaTypeParts(const QString& contentType) {
    // `Application/JSON; Charset="UTF-8"` gives "application/json" and "charset=utf-8": names are
    // lowered, quotes around a value are dropped, and only a charset's value is lowered too. Empty
    // parts, as after a trailing semicolon, are skipped.
    QStringList parts;
    for (const QString& part : contentType.split(u';', Qt::SkipEmptyParts)) {
        const QString name = part.section(u'=', 0, 0).trimmed().toLower();
        QString value = part.contains(u'=') ? part.section(u'=', 1).trimmed() : QString();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        // A charset is named without regard to case.
        parts << (part.contains(u'=') ? name + u'=' + (name == u"charset" ? value.toLower() : value) : name);
    }
    // The media type stays first and only the parameters are sorted, so their order does not
    // matter in a comparison. An empty list has no first element to step over.
    if (!parts.isEmpty())
        std::sort(parts.begin() + 1, parts.end());
    return parts;
}

/// The start of a failed answer's body, read with `token`: neither a slow body nor an endless one holds the transfer.
Task<QString> ReadErrorTextAsync(std::shared_ptr<HttpBody> body, CancellationToken token) {
    QByteArray text;
    // The last piece may overshoot the limit: after 16,000 bytes, a piece of 1,000 makes 17,000,
    // which ends the loop, and the cut below leaves 16,384. An empty piece marks the end of the
    // body.
    while (text.size() < ErrorTextLimit) {
        const QByteArray piece = co_await body->ReadAsync(token);
        if (piece.isEmpty())
            break;
        text += piece;
    }
    text.truncate(ErrorTextLimit);
    co_return DecodeText(text);
}

} // namespace

// Two empty values do not count as the same type.
bool IsSameMediaType(const QString& left, const QString& right) {
    const QStringList parts = MediaTypeParts(left);
    return !parts.isEmpty() && parts == MediaTypeParts(right);
}

bool EndedAtLoginPage(const HttpResponse& response) {
    return response.RequestUri.toString().contains(LoginPagePath);
}

Task<TransferOutcome> HandleDownloadErrorAsync(QString id, HttpResponse response,
                                               std::shared_ptr<ITelemetryManager> telemetry, CancellationToken body) {
    // Comes before the status checks, because the login page can arrive with a success status,
    // which would otherwise fall through to `Error`.
    if (EndedAtLoginPage(response)) {
        SendErrorToAppCenter(telemetry, id, u"Download"_s, Unauthorized);
        co_return TransferOutcome(Unauthorized, response.StatusCode, u"the session ended at the login page"_s);
    }
    if (response.StatusCode == 401) {
        SendErrorToAppCenter(telemetry, id, u"Download"_s, Unauthorized);
        co_return TransferOutcome(Unauthorized, response.StatusCode, {});
    }
    if (response.StatusCode == 404) {
        SendErrorToAppCenter(telemetry, id, u"Download"_s, FileNotFound);
        co_return TransferOutcome(FileNotFound, response.StatusCode, {});
    }
    // Sent before the body is read, so the event goes out even if the reading is then canceled. An
    // upload reports only after its reading.
    SendErrorToAppCenter(telemetry, id, u"Download"_s, Error);
    QString text;
    try {
        text = co_await ReadErrorTextAsync(response.Content, body);
    } catch (const OperationCanceledException&) {
        // A time-out of the client is no stop that anybody asked for.
        if (!body.IsCancellationRequested())
            throw;
        co_return Canceled;
    }
    co_return TransferOutcome(Error, response.StatusCode, text);
}

Task<TransferOutcome> ExecuteUploadAndHandleErrorsAsync(QString id, bool awaitContent,
                                                        std::shared_ptr<IHttpClient> client, HttpRequest request,
                                                        CancellationToken token,
                                                        std::shared_ptr<ITelemetryManager> telemetry) {
    std::optional<HttpResponse> response;
    try {
        response = co_await client->SendAsync(std::move(request),
                                              awaitContent ? HttpCompletionOption::ResponseContentRead
                                                           : HttpCompletionOption::ResponseHeadersRead,
                                              token);
    } catch (const std::bad_alloc& error) {
        // The event names the lack of memory, while the outcome is a plain `Error`.
        SendErrorToAppCenter(telemetry, id, u"Upload"_s, MemoryException);
        // Handled as any other failure, and therefore retried.
        co_return TransferOutcome(Error, std::nullopt, u"out of memory: "_s + QString::fromUtf8(error.what()));
    } catch (const OperationCanceledException& error) {
        // A time-out of the client is no stop that anybody asked for.
        if (!token.IsCancellationRequested())
            throw;
        // A stop that was asked for, as at every close of the client, is no failure: the upload runs again later.
        Log::LogInfo("Upload was canceled: {}", error.Message());
        co_return Canceled;
    }

    if (response->IsSuccessStatusCode())
        co_return Success;
    // Decided without the body, so a slow answer cannot delay it.
    if (response->StatusCode == 401) {
        SendErrorToAppCenter(telemetry, id, u"Upload"_s, Unauthorized);
        co_return TransferOutcome(Unauthorized, response->StatusCode, {});
    }
    QString body;
    try {
        body = co_await ReadErrorTextAsync(response->Content, token);
    } catch (const OperationCanceledException& error) {
        if (!token.IsCancellationRequested())
            throw;
        Log::LogInfo("Upload was canceled: {}", error.Message());
        co_return Canceled;
    }
    // The text can turn this status into a success, so the body has to be read first. The
    // parameters of the content type count too: a further "charset=utf-8" gives three parts
    // against two, and the outcome is then `BadRequest`.
    if (response->StatusCode == 400) {
        const std::optional<QString> contentType = response->Headers.Get(u"Content-Type"_s);
        if (contentType && IsSameMediaType(*contentType, ODataJson) && body.contains(u"Entity already exists")) {
            Log::LogInfo("Entity already exists: Considers as success");
            co_return Success;
        }
        SendErrorToAppCenter(telemetry, id, u"Upload"_s, BadRequest);
        co_return TransferOutcome(BadRequest, response->StatusCode, body);
    }
    SendErrorToAppCenter(telemetry, id, u"Upload"_s, Error);
    co_return TransferOutcome(Error, response->StatusCode, body.isNull() ? u"Unknown Error"_s : body);
}

void SendErrorToAppCenter(const std::shared_ptr<ITelemetryManager>& telemetry, const QString& id,
                          const QString& direction, IDownloadManagerBackend::Result errorType) {
    const std::shared_ptr<ITelemetryManager> reports = telemetry ? telemetry : Service::Telemetry.Get();
    // The direction serves as a property name: a download that was not found sends "id" with the
    // given id and "Download" with "FileNotFound".
    reports->TrackEvent(u"Attachment Transfer Errors"_s, {{u"id"_s, id}, {direction, ToString(errorType)}});
}

} // namespace Korvid::DownloadManagerUtil
