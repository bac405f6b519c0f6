#pragma once

#include "framework/tasks/Task.h"
#include "platform/files/FileInfo.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {

/// A file that was taken into the local attachment store.
struct AttachmentBaseInfo {
    QString Uid;
    /// Without its dot, such as "pdf".
    QString FileExtension;
    qint64 ContentSize = 0;
    QString PathOnClient;
};

/// The local attachment store, as far as scripts hand files to it and views follow its transfers. Any thread, but for
/// the queues.
class IAttachmentManager {
public:
    virtual ~IAttachmentManager() = default;

    /// Copies the file into the store under a new uid, packed into a ".zip" with `asZip`. The source stays.
    virtual Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) = 0;

    /// The handlers of the file-download queue and of the upload queue, in queue order. UI thread; observable.
    virtual AttachmentHandlerList DownloadItems() const = 0;
    virtual AttachmentHandlerList UploadItems() const = 0;
};

} // namespace Korvid
