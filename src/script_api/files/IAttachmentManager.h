#pragma once

#include "framework/tasks/Task.h"
#include "platform/files/FileInfo.h"
#include "script_api/files/IAttachmentHandler.h"

#include <QStringList>

namespace Korvid {

/// A file that was taken into the local attachment store.
struct AttachmentBaseInfo {
    QString Uid;
    /// Without its dot, such as "pdf".
    QString FileExtension;
    qint64 ContentSize = 0;
    QString PathOnClient;

    /// The name of the file in the store, and what a record's "$binaryData" holds: the uid, and a dot and the
    /// extension if there is one.
    QString FileName() const { return FileExtension.isEmpty() ? Uid : Uid + u'.' + FileExtension; }

    friend bool operator==(const AttachmentBaseInfo&, const AttachmentBaseInfo&) = default;
};

/// The local attachment store: its transfer queues, the handler of each known attachment, and the files that scripts
/// and reports hand to it. UI thread, but for its tasks, which may be started on any thread.
class IAttachmentManager {
public:
    virtual ~IAttachmentManager() = default;

    /// The handlers of the file-download queue and of the upload queue, in queue order; observable.
    virtual AttachmentHandlerList DownloadItems() const = 0;
    virtual AttachmentHandlerList UploadItems() const = 0;
    /// Whether the last clean-up left the disk short of space after deleting all it may; observable.
    virtual bool IsDiskShort() const = 0;
    /// A fresh copy of the thumbnail queue at each call; not observable.
    virtual AttachmentHandlerList DownloadThumbnailItems() const = 0;

    /// Null for an unknown uid. A file name made of the uid and an extension, or a full path to it, finds the same.
    virtual std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const = 0;
    /// As many as given, in their order, null for the unknown ones.
    virtual AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const = 0;
    /// The same, after a change of the handlers that is under way.
    virtual Task<std::shared_ptr<IAttachmentHandler>> GetAttachmentHandlerAsync(QString uid) = 0;
    virtual Task<AttachmentHandlerList> GetAttachmentHandlersAsync(QStringList uids) = 0;

    /// One per uid, in their order, from the attachment records; absent where there is no record.
    virtual Task<std::vector<std::optional<AttachmentBaseInfo>>> GetAttachmentDataAsync(QStringList uids) = 0;

    /// Copies the file into the store under a new uid, packed into a ".zip" with `asZip`. The source stays.
    virtual Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) = 0;

    /// A zipped copy of the local database, stored to be sent along with a diagnostic report; absent when it could not
    /// be made. It is sent once `StartUploadDatabaseAsAttachmentAsync` has queued it.
    virtual Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() = 0;
    virtual Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo attachment) = 0;
};

} // namespace Korvid
