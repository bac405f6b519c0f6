#pragma once

#include "attachments/handlers/IAttachmentManagerInternal.h"
#include "attachments/manager/AttachmentContext.h"
#include "attachments/manager/AttachmentTransfers.h"
#include "attachments/planning/ICustomizingAttachmentsInternal.h"
#include "data/facades/IDataAttachments.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/lifecycle/ILoadOnStartUp.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/errors/Exception.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Executor.h"
#include "platform/images/IImageService.h"
#include "script_api/files/IAttachmentManager.h"
#include "sync/facades/ISyncAttachments.h"

#include <atomic>

namespace Korvid {

class AdoptionRun;
class AttachmentInitialization;
class DownloadWorker;
class HandlerPersistence;
class ISynchronizationManager;
class LogoutRequestedArgs;
class OnDemandDownloads;

/// The one attachment service: it keeps the transfer queues of the signed-in user's attachments, plans downloads at
/// each adoption of synchronized data, runs the workers, stops them when the application closes, and stops and forgets
/// everything at logout. UI thread; a task may be started on another thread, such as the scripts', and is carried out
/// here.
class AttachmentManager final : public Quillmark::ObservableObject,
                                public IAttachmentManager,
                                public IDataAttachments,
                                public ISyncAttachments,
                                public IAttachmentManagerInternal,
                                public ILoadOnStartUp,
                                public IApplicationEventReceiver {
    Q_OBJECT

public:
    struct Options {
        /// Asked anew at each planning, since the script service is made after this one. Null: every file comes
        /// offline.
        std::function<std::shared_ptr<ICustomizingAttachmentsInternal>()> GetCustomizingAttachments;
        /// The upload side and the clean-up, made over the manager's shared state.
        std::function<std::shared_ptr<IAttachmentUploads>(std::shared_ptr<AttachmentContext>,
                                                          std::shared_ptr<HandlerPersistence>,
                                                          std::shared_ptr<AttachmentInitialization>)>
            CreateUploads;
        std::function<std::shared_ptr<IAttachmentCleanUp>(std::shared_ptr<AttachmentContext>,
                                                          std::shared_ptr<HandlerPersistence>)>
            CreateCleanUp;
    };

    /// The script service is asked anew at each planning, since it is made after this one; without it every file
    /// comes offline. The pictures and the long-running declarations are asked for when first needed.
    AttachmentManager(std::shared_ptr<IDatabaseManagerLocal> database,
                      std::shared_ptr<ISynchronizationManager> synchronization,
                      std::shared_ptr<IDownloadManager> downloads,
                      std::shared_ptr<IAuthenticationManager> authentication, Quillmark::Deferred<IImageService> images,
                      Quillmark::Deferred<ILongRunningTasks> longRunning,
                      Quillmark::DeferredAll<ICustomizingAttachmentsInternal> customizingAttachments,
                      Options options = {});
    ~AttachmentManager() override;

    // IAttachmentManager
    // DownloadItems and UploadItems follow their queues; see below.
    bool IsDiskShort() const override { return context_->IsDiskShort.Get(); }
    AttachmentHandlerList DownloadThumbnailItems() const override;
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const override;
    AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const override;
    Task<std::shared_ptr<IAttachmentHandler>> GetAttachmentHandlerAsync(QString uid) override;
    Task<AttachmentHandlerList> GetAttachmentHandlersAsync(QStringList uids) override;
    Task<std::vector<std::optional<AttachmentBaseInfo>>> GetAttachmentDataAsync(QStringList uids) override;
    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) override;
    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override;
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) override;

    // IDataAttachments, called on the script thread.
    Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList uids) override;
    Task<AttachmentUpload> AddUploadAsync(QString fileName) override;
    void WithdrawUpload(const QString& uid) override;
    Task<bool> IdentifiesLinksByTheirEndsAsync() override;

    // IAttachmentManagerInternal
    Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler> handler) override;
    void StopDownload(AttachmentHandler& handler) override;
    Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler> handler) override;

    /// Ends the running transfers and starts no more, so that no body is left being written on the pool, which the
    /// process waits for at its end. What was under way stays queued for the next start.
    void NotifyApplicationClosed() override;

    int LastAdoption() const override { return adoptions_; }

    /// The adoption run that the last adoption, or the sign-in, started.
    Task<> LastAdoptionRun() const { return lastAdoptionRun_; }

private:
    Task<> RegisterAttachmentManagerAsync();
    /// The run at sign-in takes the number of the last adoption, which its transfers follow.
    void StartAdoptionRun(Task<> afterCommit, int adoption);
    void OnDataSynchronizationStarted();
    void OnLogoutRequested(LogoutRequestedArgs& args) const;
    /// Ends the running transfers, also while a file comes in, and lets no worker take its next item.
    void StopTransfers();
    Task<> AuthenticationManagerOnUnauthenticatedAsync();
    IAttachmentUploads& Uploads() const;
    Task<std::shared_ptr<IAttachmentHandler>> HandlerAsync(QString uid);
    Task<AttachmentHandlerList> HandlersAsync(QStringList uids);
    /// Runs `function` on the UI thread while this lives, for the callers on other threads.
    template <class Function>
    auto OnUiThreadAsync(Function function) const {
        return Quillmark::Executor::Ui()->InvokeAsync(
            [lifetime = Lifetime(), function = std::move(function)]() mutable {
                if (lifetime.expired())
                    throw Quillmark::OperationCanceledException();
                return function();
            });
    }

    DERIVED_VALUE(AttachmentHandlerList, DownloadItems, AttachmentHandlerList(Items(*context_->DownloadQueue)))
    DERIVED_VALUE(AttachmentHandlerList, UploadItems, AttachmentHandlerList(Items(*context_->UploadQueue)))
    static AttachmentHandlerList Items(const HandlerQueue& queue);

    const std::shared_ptr<ISynchronizationManager> synchronization_;
    const std::shared_ptr<AttachmentContext> context_ = std::make_shared<AttachmentContext>();
    std::shared_ptr<HandlerPersistence> persistence_;
    std::shared_ptr<AttachmentInitialization> initialization_;
    std::shared_ptr<DownloadWorker> downloadWorker_;
    std::shared_ptr<OnDemandDownloads> onDemand_;
    std::shared_ptr<AdoptionRun> adoption_;
    std::shared_ptr<IAttachmentUploads> uploads_;
    Task<> lastAdoptionRun_;
    /// One registration at a time, so that a sign-in during the one at start makes no second backend.
    Quillmark::AsyncMutex registering_;
    bool isListening_ = false;
    /// Ends at logout, and is made anew at the next sign-in.
    Quillmark::Subscription adoptingData_;
    /// Counted on the synchronization's thread, inside the raise of `AdoptingData`.
    std::atomic_int adoptions_ = 0;
    Quillmark::Subscriptions subscriptions_;
};

} // namespace Korvid
