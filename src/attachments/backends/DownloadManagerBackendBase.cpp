#include "attachments/backends/DownloadManagerBackendBase.h"

#include "attachments/backends/DownloadManagerUtil.h"
#include "attachments/backends/FileNames.h"
#include "attachments/backends/ResponseBodyDevice.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/uris/UriUtils.h"
#include "platform/files/IFileManager.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

using enum IDownloadManagerBackend::Result;

namespace {

/// The most of a body that may be the server's page in place of the file. Such a page is a few hundred bytes; a body
/// that goes on beyond this is a file, and streams to disk as any other.
constexpr qsizetype ErrorPageLimit = 64 * 1024;

/// A body whose first bytes were read already: they come first, then the rest as it arrives.
class ResumedBody final : public HttpBody {
public:
    ResumedBody(QByteArray head, std::shared_ptr<HttpBody> rest) : head_(std::move(head)), rest_(std::move(rest)) {}

    Task<QByteArray> ReadAsync(CancellationToken token) override {
        const auto self = shared_from_this();
        if (!head_.isEmpty())
            co_return std::exchange(head_, {});
        co_return co_await rest_->ReadAsync(std::move(token));
    }

private:
    QByteArray head_;
    const std::shared_ptr<HttpBody> rest_;
};

} // namespace

namespace {

/// The file manager comes from the services when none was given, so that a start without one fails here, with its
/// name, and not at the first transfer.
TransferServices WithFiles(TransferServices services) {
    if (!services.Files)
        services.Files = Service::FileManager.Get();
    return services;
}

} // namespace

DownloadManagerBackendBase::DownloadManagerBackendBase(TransferServices services)
    : services_(WithFiles(std::move(services))), client_(services_.Http->GetHttpClient()) {}

Task<std::optional<TransferOutcome>> DownloadManagerBackendBase::DownloadAsync(Download download,
                                                                               ProgressHandler progress) {
    const auto self = shared_from_this();
    if (!IsSingleFileName(download.Name))
        throw ArgumentException(Format("'{}' is no name of a file in a folder.", download.Name));
    const TransferCancellation::Transfer transfer = downloads_.Begin(download.Identifier);
    co_await services_.Files->CreateDirectoryAsync(download.Folder);
    if (download.SendsBearerToken)
        UseBearerToken(download.BearerToken);

    std::optional<HttpResponse> response;
    try {
        response = co_await client_->GetAsync(download.Url, HttpCompletionOption::ResponseHeadersRead, transfer.Send);
    } catch (const OperationCanceledException&) {
        // A time-out of the client is no stop that anybody asked for.
        if (!transfer.Send.IsCancellationRequested())
            throw;
        co_return Canceled;
    }
    // The login page that an ended session leads to is a success of its own, but no file.
    if (!response->IsSuccessStatusCode() || DownloadManagerUtil::EndedAtLoginPage(*response))
        co_return co_await DownloadManagerUtil::HandleDownloadErrorAsync(download.Id, *response, services_.Telemetry,
                                                                         transfer.Body);

    const QString path = JoinPath(download.Folder, download.Name);
    const auto tooLarge = [&download](qint64 size) {
        return FileTooLargeException(Format("The file of {} has {} bytes or more, but may have no more than the {} "
                                            "that its record declares. Nothing of it is stored.",
                                            download.Id, size, *download.MaxSize));
    };
    // An announced length says so before a byte is read.
    if (const std::optional<qint64> announced = response->ContentLength();
        announced && download.MaxSize && *announced > *download.MaxSize)
        throw tooLarge(*announced);
    const auto brokeOff = [&response](std::exception_ptr cause) {
        return TransferBrokeOffException(
            Format("The hub answered with status {} and then broke the body off.", response->StatusCode),
            std::move(cause));
    };
    std::shared_ptr<HttpBody> body = response->Content;
    if (MayBeErrorPage(*response)) {
        QByteArray head;
        bool hasEnded = false;
        std::exception_ptr broken;
        try {
            while (!hasEnded && head.size() <= ErrorPageLimit) {
                const QByteArray piece = co_await body->ReadAsync(transfer.Body);
                hasEnded = piece.isEmpty();
                head += piece;
            }
        } catch (const OperationCanceledException&) {
            throw;
        } catch (...) {
            broken = std::current_exception();
        }
        if (broken)
            throw brokeOff(broken);
        if (hasEnded && IsErrorPage(download.Id, head))
            co_return TransferOutcome(Error, response->StatusCode,
                                      u"Data Not Available: the server sent its error page"_s);
        body = hasEnded ? HttpBody::FromBytes(std::move(head)) : std::make_shared<ResumedBody>(std::move(head), body);
    }

    const auto relay = std::make_shared<ProgressRelay>(std::move(progress));
    const auto content = std::make_shared<ResponseBodyDevice>(
        body, transfer.Body, [relay](qint64 total) { relay->Report(total); }, download.MaxSize);
    std::exception_ptr failure;
    try {
        // Written beside the file and put in its place when complete, so that a broken body leaves no file that
        // looks whole.
        co_await services_.Files->WriteToFileAsync(path, content, transfer.Body);
    } catch (...) {
        failure = content->Failure() ? content->Failure() : std::current_exception();
    }
    if (failure) {
        if (transfer.Body.IsCancellationRequested())
            co_return Canceled;
        if (content->IsOverLimit())
            throw tooLarge(content->BytesRead() + 1);
        // A failure of the disk is the device's; only one of the body's reading is a break.
        if (content->Failure() && !ExceptionAs<OperationCanceledException>(failure))
            throw brokeOff(failure);
        std::rethrow_exception(failure);
    }
    relay->Report(content->BytesRead());
    co_return Success;
}

Task<std::optional<TransferOutcome>> DownloadManagerBackendBase::ResumeDownloadAsync(QUrl url, QString id, QString name,
                                                                                     QString folder,
                                                                                     ProgressHandler progress) {
    const auto self = shared_from_this();
    if (!url.isValid() || url.isRelative())
        throw ArgumentException(Format("'{}' is no absolute address to download from.", url.toString()));
    Download download = DownloadOf(url, std::move(id), std::move(name), std::move(folder));
    if (download.SendsBearerToken) {
        // Only the document service's downloads take the token, and only to the backend of the sign-in it belongs to.
        const std::optional<SignedInEndpoint> documents =
            co_await services_.Session->EndpointAsync(SignedInService::BackendCustomWebService);
        if (documents && UriUtils::HaveOneOrigin(documents->Address, url))
            download.BearerToken = documents->Token;
    }
    co_return co_await DownloadAsync(std::move(download), std::move(progress));
}

bool DownloadManagerBackendBase::IsErrorPage(const QString&, const QByteArray&) const {
    return false;
}

void DownloadManagerBackendBase::UseBearerToken(const std::optional<QString>& token) {
    HttpHeaders headers = client_->DefaultRequestHeaders();
    if (token)
        headers.SetBearerToken(*token);
    else
        headers.Remove(u"Authorization"_s);
    client_->SetDefaultRequestHeaders(headers);
}

void DownloadManagerBackendBase::SendErrorToAppCenter(const QString& id, const QString& direction,
                                                      Result errorType) const {
    DownloadManagerUtil::SendErrorToAppCenter(services_.Telemetry, id, direction, errorType);
}

TransferOutcome DownloadManagerBackendBase::MissingUpload(const QString& id, const QString& fileName,
                                                          const QString& folder) const {
    SendErrorToAppCenter(id, u"Upload"_s, FileNotFound);
    return {FileNotFound, std::nullopt,
            Format("File: {} does not exist in {} and therefore cannot be uploaded.", fileName, folder)};
}

} // namespace Korvid
