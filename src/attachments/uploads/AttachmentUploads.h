#pragma once

#include "attachments/manager/AttachmentTransfers.h"
#include "attachments/uploads/UploadWorker.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class AttachmentInitialization;
class Thumbprints;

/// Takes files into the attachment store under new uids, queues them for upload and runs the upload worker; also the
/// local database, zipped, for the diagnostic report. UI thread.
class AttachmentUploads final : public IAttachmentUploads, public std::enable_shared_from_this<AttachmentUploads> {
public:
    AttachmentUploads(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                      std::shared_ptr<AttachmentInitialization> initialization);

    /// For the manager's options.
    static std::shared_ptr<IAttachmentUploads> Create(std::shared_ptr<AttachmentContext> context,
                                                      std::shared_ptr<HandlerPersistence> persistence,
                                                      std::shared_ptr<AttachmentInitialization> initialization) {
        return std::make_shared<AttachmentUploads>(std::move(context), std::move(persistence),
                                                   std::move(initialization));
    }

    void StartUploadQueue() override { worker_->Start(); }
    /// Copies or zips the file into the attachments folder and makes its handler, which lies in no queue yet.
    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) override;
    /// Queues a saved file in front of the failed uploads, and starts the worker; one that is queued or sent already
    /// stays as it is.
    Task<AttachmentUpload> AddUploadAsync(QString fileName) override;
    /// Takes the upload out of its queue and its row, and leaves the file as it was saved.
    void WithdrawUpload(const QString& uid) override;
    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override;
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) override;

    /// Where a new upload goes: in front of the first failed one that knows its place, else last.
    static qsizetype InsertionIndex(const QList<HandlerPtr>& queue);

private:
    /// The steps of a save that nothing else may see halfway.
    Task<> StoreAsync(FileInfo file, bool asZip, QString uid, QString storedName, AttachmentHandlers::Map& map,
                      std::shared_ptr<std::optional<FileInfo>> stored);
    Task<> WithdrawAsync(QString uid);
    /// A handler of the withdrawn one's file as `SaveFileAsync` makes it.
    HandlerPtr SavedAgain(const AttachmentHandler& withdrawn) const;

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<AttachmentInitialization> initialization_;
    const std::shared_ptr<Thumbprints> thumbprints_;
    const std::shared_ptr<UploadWorker> worker_;
    ThreadAffinity thread_;
};

} // namespace Korvid
