#pragma once

#include "attachments/backends/IBackendSession.h"
#include "attachments/backends/IDownloadManagerBackend.h"
#include "attachments/backends/TransferCancellation.h"
#include "platform/http/IHttpClient.h"

#include <memory>

namespace Korvid {

class IFileManager;
class IHttpClientProvider;
class ITelemetryManager;

/// What a transfer backend works with.
struct TransferServices {
    std::shared_ptr<IHttpClientProvider> Http;
    std::shared_ptr<IFileManager> Files;
    std::shared_ptr<ITelemetryManager> Telemetry;
    std::shared_ptr<IBackendSession> Session;
};

/// What both transfer backends share: one HTTP client, the stops of both directions and the download of a file.
/// Transfers are started on the UI thread; the body is written on the pool, and progress comes back to the starter.
class DownloadManagerBackendBase : public IDownloadManagerBackend,
                                   public std::enable_shared_from_this<DownloadManagerBackendBase> {
public:
    void StopUpload() override { uploads_.Stop(); }
    void StopDownload() override { downloads_.Stop(); }
    void AbortDownload() override { downloads_.Abort(); }
    void PauseDownload() override { downloads_.Stop(); }
    Task<std::optional<TransferOutcome>> ResumeDownloadAsync(QUrl url, QString id, QString name, QString folder,
                                                             ProgressHandler progress) override;

protected:
    explicit DownloadManagerBackendBase(TransferServices services);

    /// How a download goes, besides where from.
    struct Download {
        QUrl Url;
        QString Id;
        QString Name;
        QString Folder;
        /// For the diagnostic lines of its cancellation.
        QString Identifier;
        bool SendsBearerToken = false;
        /// Of the sign-in that gave the address.
        std::optional<QString> BearerToken;
        /// The most bytes the body may have; none for no limit.
        std::optional<qint64> MaxSize;
    };

    /// A download of this backend from `url`, with the headers and checks that its files get.
    virtual Download DownloadOf(QUrl url, QString id, QString name, QString folder) const = 0;
    /// Stores the body of a successful answer under the download's name, once it is complete.
    Task<std::optional<TransferOutcome>> DownloadAsync(Download download, ProgressHandler progress);
    /// Whether a successful answer may be a page of the server in place of the file. The start of such a body is read
    /// before anything is stored: one that ends within a page's size is stored only if IsErrorPage() says no, and a
    /// longer one is a file, streamed to disk as any other.
    virtual bool MayBeErrorPage(const HttpResponse&) const { return false; }
    virtual bool IsErrorPage(const QString& id, const QByteArray& body) const;

    /// Sets the client's bearer token; none removes it.
    void UseBearerToken(const std::optional<QString>& token);
    void SendErrorToAppCenter(const QString& id, const QString& direction, Result errorType) const;
    /// The outcome of an upload whose file is not there, which is reported.
    TransferOutcome MissingUpload(const QString& id, const QString& fileName, const QString& folder) const;

    const TransferServices services_;
    const std::shared_ptr<IHttpClient> client_;
    TransferCancellation downloads_;
    TransferCancellation uploads_;
};

} // namespace Korvid
