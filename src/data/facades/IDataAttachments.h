#pragma once

#include "framework/tasks/Task.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace Korvid {

/// What an attachment's handler knows about its file.
struct AttachmentFile {
    /// The local path; null while there is none.
    QString File;
    /// In bytes.
    std::optional<qint64> TotalSize;
};
using AttachmentFiles = QHash<QString, AttachmentFile>;

/// A file that has been registered for upload.
struct AttachmentUpload {
    /// Also the uid of its attachment record.
    QString Uid;
    /// With its dot, such as ".jpg".
    QString FileExtension;
    /// Whether this call queued the file, so that the write that made it owns the upload and withdraws it when rolled
    /// back. A file that an earlier write added stays that write's.
    bool IsQueued = false;
    /// The bytes of the stored file.
    qint64 ContentSize = 0;
    /// The name of the stored file that was given.
    QString PathOnClient;
};

/// What the data manager needs of the attachment manager. Called on the script thread.
class IDataAttachments {
public:
    virtual ~IDataAttachments() = default;

    /// By uid, for those of the attachments that have a handler. A query is waiting for this, perhaps inside a save, so
    /// it must not wait for a transaction.
    virtual Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList uids) = 0;

    /// Fails for a file that does not exist. A write is waiting for this, so it must not wait for a transaction either.
    /// A file that is already queued, or that is no saved one, keeps its transfer as it is.
    virtual Task<AttachmentUpload> AddUploadAsync(QString fileName) = 0;
    /// Stops an upload whose attachment record was rolled back, and leaves its file to be added again.
    virtual void WithdrawUpload(const QString& uid) = 0;

    /// Whether the signed-in user's backend knows the link between a record and an attachment by the uids of its two
    /// ends, rather than by a uid of its own.
    virtual Task<bool> IdentifiesLinksByTheirEndsAsync() = 0;
};

} // namespace Korvid
