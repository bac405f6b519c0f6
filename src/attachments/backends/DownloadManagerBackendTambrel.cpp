/*
 * Moves attachments through the document service, asking the session for its address and token
 * anew at each transfer. A download builds one request and hands it to the base class. An upload
 * sends two in a fixed order: it creates an entity under the file's key, and only after that
 * succeeded stores the bytes at the entity's content address. Both directions build that address
 * with the same helpers.
 */
#include "attachments/backends/DownloadManagerBackendTambrel.h"

#include "attachments/backends/DownloadManagerUtil.h"
#include "foundation/logging/Log.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/values/Json.h"
#include "platform/files/IFileManager.h"

#include <QFileInfo>

namespace Korvid {

using enum IDownloadManagerBackend::Result;

QUrl DownloadManagerBackendTambrel::DocumentServiceUrl(const QUrl& customBaseUrl) {
    return UriUtils::GetUri(customBaseUrl, u"document/api/odata/document/Document"_s);
}

// Joins encoded bytes, so the escapes of the id survive: the id "a/b" gives
// "Document(a%2Fb)/content". Strict mode keeps the parser from repairing a malformed address into
// a different one.
QUrl DownloadManagerBackendTambrel::ContentUrl(const QUrl& documentServiceUrl, const QString& id) {
    return QUrl::fromEncoded(documentServiceUrl.toEncoded() + '(' + QUrl::toPercentEncoding(id) + ")/content",
                             QUrl::StrictMode);
}

Task<std::optional<TransferOutcome>>
DownloadManagerBackendTambrel::StartFileDownloadAsync(QString id, QString name, QString folder,
                                                      ProgressHandler progress, std::optional<qint64> maxSize) {
    // Holds the backend while the coroutine is suspended, since its members are used again after
    // the wait.
    const auto self = shared_from_this();
    const std::optional<SignedInEndpoint> backend =
        co_await services_.Session->EndpointAsync(SignedInService::BackendCustomWebService);
    if (!backend)
        co_return std::nullopt;
    Download download = DownloadOf(ContentUrl(DocumentServiceUrl(backend->Address), id), id, name, folder);
    // Token and address come from one answer of the session and so belong together; DownloadOf
    // leaves the token unset.
    download.BearerToken = backend->Token;
    download.MaxSize = maxSize;
    co_return co_await DownloadAsync(std::move(download), std::move(progress));
}

DownloadManagerBackendBase::Download DownloadManagerBackendTambrel::DownloadOf(QUrl url, QString id, QString name,
                                                                               QString folder) const {
    return {.Url = std::move(url),
            .Id = std::move(id),
            .Name = std::move(name),
            .Folder = std::move(folder),
            .Identifier = u"DownloadManagerTambrel.download"_s,
            .SendsBearerToken = true};
}

Task<std::optional<TransferOutcome>> DownloadManagerBackendTambrel::StartUploadAsync(QString id, QString fileName,
                                                                                     QString folder,
                                                                                     ProgressHandler progress) {
    const auto self = shared_from_this();
    // Begun before the first wait. Its token goes to both requests, so one cancellation covers the
    // creation and the storing.
    const TransferCancellation::Transfer upload = uploads_.Begin(u"DownloadManagerTambrel.upload"_s);
    const CancellationToken token = upload.Send;
    const std::optional<SignedInEndpoint> backend =
        co_await services_.Session->EndpointAsync(SignedInService::BackendCustomWebService);
    // Unlike a download, which gives no outcome here, an upload without an address ends in an
    // exception.
    if (!backend)
        throw InvalidOperationException(u"There is no address of the document service to upload to."_s);
    const QUrl documents = DocumentServiceUrl(backend->Address);
    // Checked before anything is sent, so a missing file leaves no entity without content behind.
    if (!co_await services_.Files->FileExistsAsync(folder, fileName))
        co_return MissingUpload(id, fileName, folder);

    // The file's name without its extension is the key under which the service keeps it. Both go in as JSON strings,
    // so that a quote in a name cannot end the text early or add a member of its own.
    const QString documentId = QFileInfo(fileName).completeBaseName();
    // "report.v2.pdf" gives the ID "report.v2", as only the last extension is dropped. One call
    // fills both places, so a "%2" inside the first value is not taken for the second place.
    const QString entity =
        u"{\"ID\" : %1, \"fileName\" : %2}"_s.arg(ToJsonString(Value(documentId)), ToJsonString(Value(fileName)));
    const HttpRequest create{
        .Method = "POST", .Uri = documents, .Content = HttpContent::FromBytes(entity.toUtf8(), u"application/json"_s)};
    HttpContent file =
        HttpContent::FromFile(JoinPath(folder, fileName), u"application/octet-stream"_s, std::move(progress));
    file.Headers.Set(u"Content-Disposition"_s, u"form-data"_s);
    // The content address uses the key that the entity was created with, not `id`.
    const HttpRequest store{.Method = "PUT", .Uri = ContentUrl(documents, documentId), .Content = std::move(file)};
    UseBearerToken(backend->Token);

    // A second attempt finds the entity there already, which counts as a success.
    const TransferOutcome created = co_await DownloadManagerUtil::ExecuteUploadAndHandleErrorsAsync(
        id, true, client_, create, token, services_.Telemetry);
    if (created != Success)
        co_return created;
    std::optional<TransferOutcome> stored;
    std::exception_ptr broken;
    try {
        stored = co_await DownloadManagerUtil::ExecuteUploadAndHandleErrorsAsync(id, false, client_, store, token,
                                                                                 services_.Telemetry);
    } catch (const OperationCanceledException&) {
        // A stop asked for through `token` comes back as `Canceled`, so this is another
        // cancellation, which keeps its type instead of being wrapped below.
        throw;
    } catch (...) {
        broken = std::current_exception();
    }
    // The hub has just answered the first request: a file that breaks off now is no sign of a network that is away.
    if (broken)
        throw TransferBrokeOffException(u"The hub answered the upload's first request, and its file then broke off."_s,
                                        broken);
    co_return stored;
}

} // namespace Korvid
