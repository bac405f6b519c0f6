/*
 * Builds the addresses and the upload form for attachments kept in Salesforce, and leaves the
 * transfer itself to the base class and DownloadManagerUtil. Each start asks the session for the
 * instance address: without one a download ends with no outcome, while an upload throws. An upload
 * first settles the uid field and checks that its file exists, and only then sets the token on the
 * client. Downloaded answers that are labelled as JSON are searched for the server's error page
 * before they are stored.
 */
#include "attachments/backends/DownloadManagerBackendSalesForce.h"

#include "attachments/backends/DownloadManagerUtil.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/values/Json.h"
#include "platform/files/IFileManager.h"

#include <QFileInfo>

namespace Korvid {
namespace {

using enum IDownloadManagerBackend::Result;

const QString DownloadIdentifier = u"DownloadManagerSalesforce.download"_s;

// A content version id goes into the path or the query escaped: taken as it is, one holding "/", "&" or "#" would ask
// the servlet for another file or rendition.
QString Escaped(const QString& id) {
    // Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing: "a/b&c"
    // becomes "a%2Fb%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

// Joins the JSON by hand, with names and values passed through ToJsonString() so that a quote in a
// file name cannot end the string early. The file "ab12.jpg" with the field "Uid" gives
// {"PathOnClient" : "ab12.jpg", "Uid" : "upload-ab12"}; without a field only the first pair is
// written.
QByteArray DownloadManagerBackendSalesForce::EntityContent(const QString& fileName,
                                                           const std::optional<QString>& uidFieldName) {
    QString json = u"{\"PathOnClient\" : "_s + ToJsonString(Value(fileName));
    if (uidFieldName) {
        // completeBaseName() cuts at the last dot only, so "a.b.jpg" gives "upload-a.b".
        json += u", "_s + ToJsonString(Value(*uidFieldName)) + u" : "_s +
                ToJsonString(Value(u"upload-"_s + QFileInfo(fileName).completeBaseName()));
    }
    return (json + u'}').toUtf8();
}

Task<std::optional<TransferOutcome>>
DownloadManagerBackendSalesForce::StartFileDownloadAsync(QString id, QString name, QString folder,
                                                         ProgressHandler progress, std::optional<qint64> maxSize) {
    // Keeps the backend alive while the coroutine is suspended, as DownloadManager may replace it
    // in the meantime.
    const auto self = shared_from_this();
    const std::optional<QUrl> base = co_await InstanceUrlAsync();
    if (!base)
        co_return std::nullopt;
    // Only the address takes the escaped id; the download keeps the id as given, for its messages
    // and reports.
    Download download = DownloadOf(UriUtils::GetUri(*base, u"sfc/servlet.shepherd/version/download/"_s + Escaped(id)),
                                   id, name, folder);
    // DownloadOf() sets no limit, so it is added here. DownloadAsync() then refuses an announced
    // length above it, and also a body that grows beyond it.
    download.MaxSize = maxSize;
    co_return co_await DownloadAsync(std::move(download), std::move(progress));
}

Task<std::optional<TransferOutcome>>
DownloadManagerBackendSalesForce::StartThumbnailDownloadAsync(QString id, QString name, QString folder) {
    const auto self = shared_from_this();
    const std::optional<QUrl> base = co_await InstanceUrlAsync();
    if (!base)
        co_return std::nullopt;
    const QString path =
        u"sfc/servlet.shepherd/version/renditionDownload?rendition=THUMB240BY180&versionId="_s + Escaped(id);
    co_return co_await DownloadAsync(DownloadOf(UriUtils::GetUri(*base, path), id, name, folder), {});
}

Task<std::optional<QUrl>> DownloadManagerBackendSalesForce::InstanceUrlAsync() const {
    const std::optional<SignedInEndpoint> instance =
        co_await services_.Session->EndpointAsync(SignedInService::BackendWebService);
    co_return instance ? std::optional(instance->Address) : std::nullopt;
}

// A download carries only what the client has: its cookies, and the bearer header that an upload may have set.
DownloadManagerBackendBase::Download DownloadManagerBackendSalesForce::DownloadOf(QUrl url, QString id, QString name,
                                                                                  QString folder) const {
    // SendsBearerToken stays false, so DownloadAsync() leaves the client's header as it is, and a
    // resumed download does not ask the session for a token.
    return {.Url = std::move(url),
            .Id = std::move(id),
            .Name = std::move(name),
            .Folder = std::move(folder),
            .Identifier = DownloadIdentifier};
}

// Decides whether the base class reads the start of a successful answer before storing it. An
// answer without a Content-Type is not held up and is written to disk directly.
bool DownloadManagerBackendSalesForce::MayBeErrorPage(const HttpResponse& response) const {
    const std::optional<QString> contentType = response.Headers.Get(u"Content-Type"_s);
    return contentType && DownloadManagerUtil::IsSameMediaType(*contentType, u"application/json; charset=UTF-8"_s);
}

bool DownloadManagerBackendSalesForce::IsErrorPage(const QString& id, const QByteArray& body) const {
    const QString text = QString::fromUtf8(body);
    // Both marks must be there, so a real JSON file that mentions just one of them is still
    // stored.
    if (!text.contains(u"top.location") || !text.contains(u"errorduringprocessing.jsp"))
        return false;
    SendErrorToAppCenter(id, u"Download"_s, Error);
    return true;
}

// Has three results for StartUploadAsync(): a name puts the uid field into the form, monostate
// lets the upload go on without it, and an outcome refuses the upload.
Task<std::variant<std::monostate, QString, TransferOutcome>> DownloadManagerBackendSalesForce::UidFieldNameAsync() {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        const std::shared_ptr<const BusinessModel> model = co_await databaseManager_->GetBusinessModelDefinitionAsync();
        // A missing model is thrown so that it takes the same path as a failed lookup.
        if (!model)
            throw InvalidOperationException(u"There is no business model."_s);
        co_return model->GetFlatDefinition(u"_attachment"_s).UidFieldName;
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the exception is kept and the table
        // check follows after it.
        failure = std::current_exception();
    }
    const QString cause = u"Could not extract the UID field name for binary upload."_s;
    // The upload's queue logs a refusal with its cause; going on without the field is logged here, where it is decided.
    if (co_await databaseManager_->DoAttachmentTablesExistAsync())
        co_return TransferOutcome(Error, std::nullopt, cause + u' ' + Describe(failure));
    Log::LogErrorException(failure, cause);
    Log::LogInfo("Attachment table '_attachment' does not exist, this could be the case when the database file gets "
                 "sent with the diagnostic report => continue.");
    co_return std::monostate();
}

Task<std::optional<TransferOutcome>> DownloadManagerBackendSalesForce::StartUploadAsync(QString id, QString fileName,
                                                                                        QString folder,
                                                                                        ProgressHandler progress) {
    const auto self = shared_from_this();
    // Begun before the first wait, so that the upload is already registered with uploads_ while
    // the field name and the file are looked up.
    const TransferCancellation::Transfer upload = uploads_.Begin(u"DownloadManagerSalesforce.Upload"_s);
    const CancellationToken token = upload.Send;
    const auto uidField = co_await UidFieldNameAsync();
    if (const auto* refused = std::get_if<TransferOutcome>(&uidField))
        co_return *refused;
    if (!co_await services_.Files->FileExistsAsync(folder, fileName))
        co_return MissingUpload(id, fileName, folder);
    const std::optional<SignedInEndpoint> instance =
        co_await services_.Session->EndpointAsync(SignedInService::BackendWebService);
    if (!instance)
        throw InvalidOperationException(u"There is no instance address to upload to."_s);

    // Null for monostate, which leaves the uid field out of the form; a refusal has returned
    // above.
    const auto* uidFieldName = std::get_if<QString>(&uidField);
    std::vector<HttpFormPart> parts;
    parts.push_back(
        {u"entity_content"_s,
         HttpContent::FromBytes(EntityContent(fileName, uidFieldName ? std::optional(*uidFieldName) : std::nullopt),
                                u"application/json"_s)});
    // The progress handler goes with this part alone, so the JSON part before it reports none.
    parts.push_back(
        {u"VersionData"_s,
         HttpContent::FromFile(JoinPath(folder, fileName), u"application/octet-stream"_s, std::move(progress)),
         fileName});
    const HttpRequest insert{.Method = "POST",
                             .Uri =
                                 UriUtils::GetUri(instance->Address, u"services/data/v50.0/sobjects/ContentVersion"_s),
                             .Content = HttpContent::FromParts(parts)};
    // The header belongs to the client that downloads share, and stays there after the upload. It
    // is set with no wait between it and the request's start; an endpoint without a token removes
    // an older one.
    UseBearerToken(instance->Token);
    co_return co_await DownloadManagerUtil::ExecuteUploadAndHandleErrorsAsync(id, false, client_, insert, token,
                                                                              services_.Telemetry);
}

} // namespace Korvid
