#pragma once

#include "framework/tasks/Task.h"
#include "platform/files/FileInfo.h"

namespace Korvid {

/// A file that was taken into the local attachment store.
struct AttachmentBaseInfo {
    QString Uid;
    /// Without its dot, such as "pdf".
    QString FileExtension;
    qint64 ContentSize = 0;
    QString PathOnClient;
};

/// The local attachment store, as far as scripts hand files to it. Any thread.
class IAttachmentManager {
public:
    virtual ~IAttachmentManager() = default;

    /// Copies the file into the store under a new uid, packed into a ".zip" with `asZip`. The source stays.
    virtual Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool asZip) = 0;
};

} // namespace Korvid
