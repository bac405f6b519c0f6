#pragma once

#include "attachments/backends/DownloadManagerBackendBase.h"

namespace Korvid {

/// The transfers of Tambrel's own backend, through its document service: an upload creates a document entity with
/// the file's key and name and then stores the content; a download reads the content by the attachment's id. Every
/// request carries the session's bearer token of the moment. Started on the UI thread.
class DownloadManagerBackendTambrel final : public DownloadManagerBackendBase {
public:
    explicit DownloadManagerBackendTambrel(TransferServices services)
        : DownloadManagerBackendBase(std::move(services)) {}

    Task<std::optional<TransferOutcome>> StartUploadAsync(QString id, QString fileName, QString folder,
                                                          ProgressHandler progress) override;
    /// The document service makes no thumbnails.
    Task<std::optional<TransferOutcome>> StartThumbnailDownloadAsync(QString, QString, QString) override {
        return TaskFromResult(std::optional<TransferOutcome>());
    }
    Task<std::optional<TransferOutcome>> StartFileDownloadAsync(QString id, QString name, QString folder,
                                                                ProgressHandler progress,
                                                                std::optional<qint64> maxSize) override;

    /// "<custom base>/document/api/odata/document/Document".
    static QUrl DocumentServiceUrl(const QUrl& customBaseUrl);
    /// The content of the document `id`, which is escaped: taken as it is, an id holding ")", "/", "?" or "#" would
    /// address another document or resource of the service.
    static QUrl ContentUrl(const QUrl& documentServiceUrl, const QString& id);

private:
    Download DownloadOf(QUrl url, QString id, QString name, QString folder) const override;
};

} // namespace Korvid
