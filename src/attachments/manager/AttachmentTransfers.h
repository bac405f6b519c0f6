#pragma once

#include "data/facades/IDataAttachments.h"
#include "script_api/files/IAttachmentManager.h"

namespace Korvid {

/// The upload side, which the manager starts after each adoption and to which it hands the files that scripts and
/// the data manager add. UI thread.
class IAttachmentUploads {
public:
    virtual ~IAttachmentUploads() = default;

    /// Does not wait for the worker; `RunningUploadQueueTask` is its task.
    virtual void StartUploadQueue() = 0;
    virtual Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) = 0;
    virtual Task<AttachmentUpload> AddUploadAsync(QString fileName) = 0;
    virtual void WithdrawUpload(const QString& uid) = 0;
    virtual Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() = 0;
    virtual Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) = 0;
};

/// Frees the device of what no attachment record needs any more, and of files when the disk runs short. UI thread.
class IAttachmentCleanUp {
public:
    virtual ~IAttachmentCleanUp() = default;

    /// Whether it changed the download queue.
    virtual Task<bool> CleanUpUnlinkedAttachmentHandlersAsync() = 0;
    virtual Task<> CleanUpUnlinkedFilesAsync() = 0;
    virtual Task<> CleanUpSpaceAsync() = 0;
};

} // namespace Korvid
