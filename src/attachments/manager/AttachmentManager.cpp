#include "attachments/manager/AttachmentManager.h"

#include "attachments/downloads/DownloadResults.h"
#include "attachments/downloads/DownloadWorker.h"
#include "attachments/downloads/OnDemandDownloads.h"
#include "attachments/downloads/Thumbprints.h"
#include "attachments/manager/AttachmentInitialization.h"
#include "attachments/manager/HandlerPersistence.h"
#include "attachments/planning/AdoptionRun.h"
#include "attachments/planning/DownloadPlanning.h"
#include "auth/facades/IAuthenticationManager.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "platform/files/IFileManager.h"
#include "script_api/files/AttachmentFolders.h"
#include "sync/facades/ISynchronizationManager.h"

namespace Korvid {

namespace {

// Until the upload side is there, adding a file fails rather than claim a file that would never be sent.
constexpr auto NotAvailable = "Attachments are not available in this version.";

QString UploadsWait() {
    return Texts::General("LoggedInUserInfo_UploadQueue_Not_Empty");
}

/// The stored uploads that an adoption run has not yet restored to the queue, or could not: a logout would delete
/// them. A store that cannot answer is an objection too, since the user can still log off.
Task<std::optional<QString>> ObjectionToStoredUploadsAsync(std::shared_ptr<IDatabaseManagerLocal> database) {
    using Record = AttachmentHandlerRecord;
    try {
        if (!co_await database->DoAttachmentTablesExistAsync())
            co_return std::nullopt;
        for (const Record& record : co_await database->QueryAttachmentHandlerAsync()) {
            if (record.Direction == Record::DirectionTypes::Upload && record.Status != Record::StatusTypes::Finished)
                co_return UploadsWait();
        }
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               u"Could not read the stored uploads; the logout is objected to all the same."_s);
        co_return UploadsWait();
    }
    co_return std::nullopt;
}

} // namespace

AttachmentManager::AttachmentManager(
    std::shared_ptr<IDatabaseManagerLocal> database, std::shared_ptr<ISynchronizationManager> synchronization,
    std::shared_ptr<IDownloadManager> downloads, std::shared_ptr<IAuthenticationManager> authentication,
    Quillmark::Deferred<IImageService> images, Quillmark::Deferred<ILongRunningTasks> longRunning,
    Quillmark::DeferredAll<ICustomizingAttachmentsInternal> customizingAttachments, Options options)
    : synchronization_(std::move(synchronization)) {
    AttachmentContext& context = *context_;
    context.Database = std::move(database);
    context.Downloads = std::move(downloads);
    context.Authentication = std::move(authentication);
    context.Images = std::move(images);
    context.LongRunning = std::move(longRunning);
    context.Files = Service::FileManager.Get();
    context.AttachmentDirectoryPath = AttachmentFolders::Attachments(*context.Files);
    context.ThumbnailDirectoryPath = AttachmentFolders::Thumbnails(*context.Files);

    persistence_ = std::make_shared<HandlerPersistence>(context_);
    initialization_ = std::make_shared<AttachmentInitialization>(context_);
    const auto thumbprints = std::make_shared<Thumbprints>(context_);
    const auto results = std::make_shared<DownloadResults>(context_, persistence_, thumbprints);
    downloadWorker_ = std::make_shared<DownloadWorker>(context_, persistence_, results);
    onDemand_ = std::make_shared<OnDemandDownloads>(context_, persistence_, downloadWorker_);
    if (options.CreateUploads)
        uploads_ = options.CreateUploads(context_, persistence_, initialization_);
    const std::shared_ptr<IAttachmentCleanUp> cleanUp =
        options.CreateCleanUp ? options.CreateCleanUp(context_, persistence_) : nullptr;
    const auto planning =
        std::make_shared<DownloadPlanning>(context_, persistence_, cleanUp, std::move(customizingAttachments));
    adoption_ = std::make_shared<AdoptionRun>(context_, initialization_, planning, cleanUp, uploads_, downloadWorker_,
                                              [this](int adoption) { AttachmentsFinished.Raise(adoption); });

    // Every sign-in, and a user who is known already at start, as after an offline start, which signs in silently.
    // From the start, and whatever becomes of the registration: files saved in an earlier session wait in the store.
    subscriptions_ += context.Authentication->LogoutRequested.Subscribe(
        [this](LogoutRequestedArgs& args) { OnLogoutRequested(args); });
    subscriptions_ += context.Authentication->LoggedIn.Subscribe([this] { Detach(RegisterAttachmentManagerAsync()); });
    Detach(Quillmark::Executor::Ui()->RunAsync([this, lifetime = Lifetime()]() -> Task<> {
        return lifetime.expired() ? Task<>() : RegisterAttachmentManagerAsync();
    }));
}

AttachmentManager::~AttachmentManager() {
    // No worker outlives the manager: one that pauses would go on with what it shares with it.
    context_->IsUploadQueueRunning = false;
    context_->DownloadCancellation.Cancel();
    context_->UploadCancellation.Cancel();
}

Task<> AttachmentManager::RegisterAttachmentManagerAsync() {
    const auto self = Shared(this);
    context_->Owner = std::static_pointer_cast<IAttachmentManagerInternal>(self);
    const auto registering = co_await registering_.LockAsync();
    const std::optional<AuthenticationUser> user = co_await context_->Authentication->GetUserAsync();
    const bool supported = user && (user->BackendProviderType == BackendProviderType::Salesforce ||
                                    user->BackendProviderType == BackendProviderType::Tambrel);
    if (!supported) {
        Log::LogInfo("Attachments are not supported with provider '{}'. AttachmentManager will ignore all events and "
                     "therefore not trying to download anything.",
                     user ? QString::number(int(user->BackendProviderType)) : QString());
        co_return;
    }
    // A repeated sign-in of the same user, as after each token refresh, keeps the backend and its running transfer.
    if (!context_->Backend())
        co_await context_->Downloads->CreateDownloadManagerAsync(user->BackendProviderType);

    adoptingData_ = synchronization_->AdoptingData.Subscribe([this] {
        // Raised inside the adoption's transaction, on the synchronization's thread: the run waits for the commit.
        const int adoption = ++adoptions_;
        Task<> afterCommit = context_->Database->WithSettledRowReaderAsync([](const RowReader&) {});
        Detach(OnUiThreadAsync([this, afterCommit, adoption] { StartAdoptionRun(afterCommit, adoption); }));
    });
    if (!isListening_) {
        isListening_ = true;
        subscriptions_ += synchronization_->SynchronizationStarted.Subscribe(
            [this] { Detach(OnUiThreadAsync([this] { OnDataSynchronizationStarted(); })); });
        subscriptions_ += context_->Authentication->Unauthenticated.Subscribe(
            [this] { return AuthenticationManagerOnUnauthenticatedAsync(); });
    }
    StartAdoptionRun(Task<>(), adoptions_);
}

void AttachmentManager::StartAdoptionRun(Task<> afterCommit, int adoption) {
    lastAdoptionRun_ = AdoptionRun::RunAsync(adoption_, std::move(afterCommit), adoption);
    Detach(lastAdoptionRun_);
}

void AttachmentManager::OnDataSynchronizationStarted() {
    if (!context_->IsDownloadQueueRunning)
        return;
    context_->IsDownloadQueueRunning = false;
    try {
        if (const auto backend = context_->Backend())
            backend->StopDownload();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Failed to stop the download queue."_s);
    }
}

void AttachmentManager::OnLogoutRequested(LogoutRequestedArgs& args) const {
    if (!context_->UploadQueue->Items().isEmpty())
        args.RequestCancel(UploadsWait());
    else if (!context_->IsInitialized)
        args.PossiblyRequestCancel(ObjectionToStoredUploadsAsync(context_->Database));
}

void AttachmentManager::StopTransfers() {
    AttachmentContext& context = *context_;
    context.IsDownloadQueueRunning = false;
    context.IsUploadQueueRunning = false;
    adoptingData_.Reset();
    if (const auto backend = context.Backend()) {
        backend->AbortDownload();
        backend->StopUpload();
    }
    context.DownloadCancellation.Cancel();
    context.UploadCancellation.Cancel();
}

void AttachmentManager::NotifyApplicationClosed() {
    context_->IsClosed = true;
    StopTransfers();
    Log::LogInfo("Stopped the transfers of attachments, since the application closes.");
}

Task<> AttachmentManager::AuthenticationManagerOnUnauthenticatedAsync() {
    const auto self = Shared(this);
    AttachmentContext& context = *context_;
    context.IsInitialized = false;
    ++context.Session;
    StopTransfers();
    context.Downloads->SetDownloadManagerBackend(nullptr);
    // A run that plans leaves off at its next record; what it added by then goes with the rest.
    const auto run = co_await context.SyncFinished.LockAsync();
    // Until every worker has left its loop.
    const auto downloads = co_await context.DownloadQueueRunning.LockAsync();
    const auto thumbnails = co_await context.DownloadThumbnailsQueueRunning.LockAsync();
    const auto uploads = co_await context.UploadQueueRunning.LockAsync();
    const auto results = co_await context.SyncQueue.LockAsync();
    Log::LogInfo("Stopped synchronization process of attachments due to logout.");
    // The next user must see nothing of this one's files, thumbnails included.
    context.DownloadQueue->Clear();
    context.UploadQueue->Clear();
    context.DownloadThumbnailsQueue->Clear();
    // A file being saved goes with the rest: its handler joins the map, and its file the folder, before either is
    // emptied.
    co_await context.Handlers.ClearAsync();
    co_await initialization_->ClearAttachmentFolderAsync();
}

AttachmentHandlerList AttachmentManager::Items(const HandlerQueue& queue) {
    const QList<HandlerPtr> items = queue.Items();
    return {items.cbegin(), items.cend()};
}

AttachmentHandlerList AttachmentManager::DownloadThumbnailItems() const {
    return Items(*context_->DownloadThumbnailsQueue);
}

std::shared_ptr<IAttachmentHandler> AttachmentManager::GetAttachmentHandler(const QString& uid) const {
    return context_->Handlers.GetAttachmentHandler(uid);
}

AttachmentHandlerList AttachmentManager::GetAttachmentHandlers(const QStringList& uids) const {
    const auto handlers = context_->Handlers.GetAttachmentHandlers(uids);
    return {handlers.cbegin(), handlers.cend()};
}

Task<std::shared_ptr<IAttachmentHandler>> AttachmentManager::GetAttachmentHandlerAsync(QString uid) {
    return OnUiThreadAsync([this, uid]() -> Task<std::shared_ptr<IAttachmentHandler>> { return HandlerAsync(uid); });
}

Task<std::shared_ptr<IAttachmentHandler>> AttachmentManager::HandlerAsync(QString uid) {
    co_return co_await context_->Handlers.GetAttachmentHandlerAsync(std::move(uid));
}

Task<AttachmentHandlerList> AttachmentManager::GetAttachmentHandlersAsync(QStringList uids) {
    return OnUiThreadAsync([this, uids] { return HandlersAsync(uids); });
}

Task<AttachmentHandlerList> AttachmentManager::HandlersAsync(QStringList uids) {
    const auto handlers = co_await context_->Handlers.GetAttachmentHandlersAsync(std::move(uids));
    co_return AttachmentHandlerList(handlers.cbegin(), handlers.cend());
}

Task<std::vector<std::optional<AttachmentBaseInfo>>> AttachmentManager::GetAttachmentDataAsync(QStringList uids) {
    const std::vector<DatabaseRecord> records =
        co_await context_->Database->QueryAsync(u"_attachment"_s, uids, DatabaseConstants::UidColumnName);
    QHash<QString, const DatabaseRecord*> byUid;
    for (const DatabaseRecord& record : records) {
        if (byUid.contains(record.Uid))
            throw ArgumentException(u"Two attachment records have the uid "_s + record.Uid + u'.');
        byUid.insert(record.Uid, &record);
    }
    std::vector<std::optional<AttachmentBaseInfo>> data;
    for (const QString& uid : uids) {
        const DatabaseRecord* record = byUid.value(uid);
        if (!record) {
            data.emplace_back();
            continue;
        }
        const Value* size = record->DatabaseFields.Find(u"ContentSize");
        if (!size || !size->IsInteger())
            throw ArgumentException(u"The attachment record "_s + uid + u" has no ContentSize."_s);
        const Value* extension = record->DatabaseFields.Find(u"FileExtension");
        const Value* path = record->DatabaseFields.Find(u"PathOnClient");
        data.push_back(AttachmentBaseInfo{.Uid = uid,
                                          .FileExtension = extension ? extension->StringOr() : QString(),
                                          .ContentSize = size->AsInt64(),
                                          .PathOnClient = path ? path->StringOr() : QString()});
    }
    co_return data;
}

IAttachmentUploads& AttachmentManager::Uploads() const {
    if (!uploads_)
        throw NotSupportedException(QString::fromLatin1(NotAvailable));
    return *uploads_;
}

Task<AttachmentBaseInfo> AttachmentManager::SaveFileAsync(FileInfo file, bool asZip) {
    return OnUiThreadAsync([this, file, asZip] { return Uploads().SaveFileAsync(file, asZip); });
}

Task<std::optional<AttachmentBaseInfo>> AttachmentManager::PrepareUploadDatabaseAsAttachmentAsync() {
    return OnUiThreadAsync([this] { return Uploads().PrepareUploadDatabaseAsAttachmentAsync(); });
}

Task<> AttachmentManager::StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) {
    return OnUiThreadAsync([this, attachment] { return Uploads().StartUploadDatabaseAsAttachmentAsync(attachment); });
}

Task<AttachmentFiles> AttachmentManager::GetAttachmentFilesAsync(QStringList uids) {
    return OnUiThreadAsync([this, uids] {
        AttachmentFiles files;
        for (const QString& uid : uids) {
            if (const HandlerPtr handler = context_->Handlers.GetAttachmentHandler(uid))
                files.insert(uid, AttachmentFile{handler->File(), handler->TotalSize()});
        }
        return files;
    });
}

Task<AttachmentUpload> AttachmentManager::AddUploadAsync(QString fileName) {
    return OnUiThreadAsync([this, fileName] { return Uploads().AddUploadAsync(fileName); });
}

void AttachmentManager::WithdrawUpload(const QString& uid) {
    Detach(OnUiThreadAsync([this, uid] {
        if (uploads_)
            uploads_->WithdrawUpload(uid);
    }));
}

Task<bool> AttachmentManager::IdentifiesLinksByTheirEndsAsync() {
    return OnUiThreadAsync(
        [this] { return context_->Authentication->IsSpecificBackendAsync(BackendProviderType::Salesforce); });
}

Task<> AttachmentManager::StartDownloadAsync(std::shared_ptr<AttachmentHandler> handler) {
    return onDemand_->StartDownloadAsync(std::move(handler));
}

void AttachmentManager::StopDownload(AttachmentHandler&) {
    throw NotSupportedException(u"A download is stopped only through its transfer."_s);
}

Task<> AttachmentManager::UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler> handler) {
    return persistence_->UpdateAttachmentHandlerAsync(std::move(handler));
}

} // namespace Korvid
