#pragma once

#include "attachments/backends/DownloadManagerBackendBase.h"

namespace Korvid {

class IDatabaseManagerLocal;

/// The transfers of a CRM org: files and their thumbnails come from its file servlet with the browser's session
/// cookie, and an upload inserts a content version through its REST interface with the session's token. Started on
/// the UI thread.
class DownloadManagerBackendSalesForce final : public DownloadManagerBackendBase {
public:
    DownloadManagerBackendSalesForce(std::shared_ptr<IDatabaseManagerLocal> databaseManager, TransferServices services)
        : DownloadManagerBackendBase(std::move(services)), databaseManager_(std::move(databaseManager)) {}

    Task<std::optional<TransferOutcome>> StartUploadAsync(QString id, QString fileName, QString folder,
                                                          ProgressHandler progress) override;
    Task<std::optional<TransferOutcome>> StartThumbnailDownloadAsync(QString id, QString name, QString folder) override;
    Task<std::optional<TransferOutcome>> StartFileDownloadAsync(QString id, QString name, QString folder,
                                                                ProgressHandler progress,
                                                                std::optional<qint64> maxSize) override;

    /// The JSON part of an upload: the client path, and the uid field's "upload-<key>" where the model names one. Each
    /// goes in as a JSON string, so that a quote in a name cannot end the text early or add a member of its own.
    static QByteArray EntityContent(const QString& fileName, const std::optional<QString>& uidFieldName);

private:
    Download DownloadOf(QUrl url, QString id, QString name, QString folder) const override;
    bool MayBeErrorPage(const HttpResponse& response) const override;
    bool IsErrorPage(const QString& id, const QByteArray& body) const override;
    /// Where the files of the signed-in user's org are; downloads take no token.
    Task<std::optional<QUrl>> InstanceUrlAsync() const;
    /// Nothing where the model has no attachments; an error where it should have them but cannot be read.
    Task<std::variant<std::monostate, QString, TransferOutcome>> UidFieldNameAsync();

    const std::shared_ptr<IDatabaseManagerLocal> databaseManager_;
};

} // namespace Korvid
