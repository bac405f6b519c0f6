#pragma once

#include "attachments/manager/AttachmentManager.h"
#include "attachments/planning/ICustomizingAttachmentsInternal.h"
#include "auth/facades/IAuthenticationManager.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "sync/facades/ISynchronizationManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace Korvid {

/// A backend that records each transfer and stores each file it is asked for, unless a test scripts the answer.
class ScriptedBackend final : public IDownloadManagerBackend {
public:
    struct Transfer {
        QString Kind;
        QString Id;
        QString Name;
        QString Folder;
    };
    using Answer = std::function<Task<std::optional<TransferOutcome>>(const Transfer&)>;

    Task<std::optional<TransferOutcome>> StartUploadAsync(QString id, QString fileName, QString folder,
                                                          ProgressHandler) override;
    void StopUpload() override { ++UploadStops; }
    void StopDownload() override;
    void AbortDownload() override;
    void PauseDownload() override { StopDownload(); }
    Task<std::optional<TransferOutcome>> ResumeDownloadAsync(QUrl, QString id, QString name, QString folder,
                                                             ProgressHandler progress) override {
        return StartFileDownloadAsync(std::move(id), std::move(name), std::move(folder), std::move(progress), {});
    }
    Task<std::optional<TransferOutcome>> StartThumbnailDownloadAsync(QString id, QString name, QString folder) override;
    Task<std::optional<TransferOutcome>> StartFileDownloadAsync(QString id, QString name, QString folder,
                                                                ProgressHandler progress,
                                                                std::optional<qint64> maxSize) override;

    /// Answers the next transfers in turn; then they succeed.
    std::deque<Answer> Answers;
    /// What a successful download writes, by backend id.
    QHash<QString, QByteArray> Contents;
    std::vector<Transfer> Transfers;
    int DownloadStops = 0;
    int DownloadAborts = 0;
    int UploadStops = 0;
    /// Completed by a stop, for a transfer that waits for one.
    Quillmark::TaskCompletionSource<> Stopped;

    QStringList Ids(const QString& kind) const;

private:
    Task<std::optional<TransferOutcome>> TransferAsync(Transfer transfer);
};

/// Holds one `ScriptedBackend`, which it makes at most as often as it is asked to.
class ScriptedDownloadManager final : public IDownloadManager {
public:
    std::shared_ptr<IDownloadManagerBackend> DownloadManagerBackend() const override { return current_; }
    void SetDownloadManagerBackend(std::shared_ptr<IDownloadManagerBackend> backend) override {
        current_ = std::move(backend);
    }
    Task<> CreateDownloadManagerAsync(BackendProviderType) override {
        ++Created;
        current_ = Backend;
        co_return;
    }

    std::shared_ptr<ScriptedBackend> Backend = std::make_shared<ScriptedBackend>();
    int Created = 0;

private:
    std::shared_ptr<IDownloadManagerBackend> current_;
};

class SignInForAttachments final : public IAuthenticationManager {
public:
    std::optional<AuthenticationUser> User;
    bool IsSalesforce = false;
    bool BackendQuestionFails = false;
    RefreshStatus Refresh = RefreshStatus::LoggedIn;
    int Refreshes = 0;

    Task<std::optional<AuthenticationUser>> GetUserAsync() override { co_return User; }
    Task<bool> IsSpecificBackendAsync(BackendProviderType type) override {
        if (BackendQuestionFails)
            throw IOException(u"The stored user cannot be read."_s);
        co_return (type == BackendProviderType::Salesforce) == IsSalesforce;
    }
    Task<RefreshStatus> RefreshTokenAsync() override {
        ++Refreshes;
        co_return Refresh;
    }
    Task<> PerformLogoutAsync() override { co_return; }
    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QString>> GetBackendAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString) override { co_return std::nullopt; }
    Task<> HandleWebSessionExpiredAsync(std::function<void()>) override { co_return; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override { co_return std::nullopt; }
    QUrl AuthServerBaseUrl() const override { return {}; }
    Task<bool> IsOnlineLoginUrlAsync(QUrl) override { co_return false; }
};

class AdoptingSynchronization final : public ISynchronizationManager {
public:
    void RunVersionErrorCallback() override {}
    void RunSyncIssueCallback(bool) override {}
    Task<> LogOpenModificationsAsync() override { co_return; }
    std::optional<LastSyncInfo> LastSuccessfulSync() const override { return std::nullopt; }
    std::optional<DateTime> NextScheduledSync() const override { return std::nullopt; }
    bool IsStorageFull() const override { return false; }
    QString UnstorableHubValue() const override { return {}; }
    bool IsSyncRunning() const override { return false; }
    Task<> StartManualSyncAsync() override { co_return; }
};

/// A signed-in document-service user over a real database of the sample model, a real data folder and a fake
/// backend; the manager starts when a test calls `Start`.
class AttachmentsFixture : public testing::Test {
protected:
    using Status = AttachmentHandler::StatusTypes;
    using Direction = AttachmentHandler::DirectionTypes;
    using Result = IDownloadManagerBackend::Result;

    AttachmentsFixture();
    ~AttachmentsFixture() override;

    /// Creates the manager, which registers for the stored user, and waits for its first adoption run to end, or, with
    /// `untilTransfers`, for that many transfers to have begun.
    void Start(std::optional<int> untilTransfers = std::nullopt);
    void MakeManager();
    /// An answer that waits until the backend is told to stop, as a transfer does that awaits its response.
    ScriptedBackend::Answer UntilStopped() const;
    /// Raises the synchronization's adoption inside a transaction, as the synchronization does, and waits for the run.
    void Adopt();
    void WaitForRuns(int runs);

    /// An attachment record of an order, linked to it.
    void AddRecord(const QString& uid, const QString& id, std::optional<qint64> size, const QString& extension = "pdf");
    void StoreHandler(AttachmentHandlerRecord record);
    HandlerPtr Handler(const QString& uid) const;
    QStringList Uids(const AttachmentHandlerList& handlers) const;
    QStringList DownloadQueue() const { return Uids(Manager->DownloadItems()); }
    QStringList ThumbnailQueue() const { return Uids(Manager->DownloadThumbnailItems()); }
    QString AttachmentPath(const QString& name) const;

    QTemporaryDir DataFolder;
    ScopedService Files;
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();
    ScopedService ClockService{Service::DateTimeService, Clock};
    TestDatabase Database;
    std::shared_ptr<SignInForAttachments> SignIn = std::make_shared<SignInForAttachments>();
    std::shared_ptr<AdoptingSynchronization> Synchronization = std::make_shared<AdoptingSynchronization>();
    std::shared_ptr<ScriptedDownloadManager> Downloads = std::make_shared<ScriptedDownloadManager>();
    std::shared_ptr<ScriptedBackend> Backend = Downloads->Backend;
    AttachmentManager::Options Options;
    /// The scripts' download handlers; none unless a test adds them.
    std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>> Scripts;
    std::shared_ptr<AttachmentManager> Manager;
    int Runs = 0;

private:
    Quillmark::Subscription finished_;
};

} // namespace Korvid
